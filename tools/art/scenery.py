"""Full-screen backdrops: soft vertical gradients with a few flat, low-contrast
shapes of scenery (hills, clouds, rays, stars)."""

import math

from kit import Art, WHITE, path, circle, rect

W, H = 640, 1136


def backdrop(stops, width=W, height=H):
    art = Art(width, height)
    art.add(rect(0, 0, width, height, 0, art.vgrad(stops)))
    return art


def cloud(cx, cy, s, fill=WHITE, opacity=0.35):
    puffs = [(-0.55, 0.1, 0.35), (-0.15, -0.15, 0.45), (0.3, -0.05, 0.38), (0.6, 0.15, 0.28)]
    body = "".join(circle(cx + dx * s, cy + dy * s, r * s, fill) for dx, dy, r in puffs)
    body += rect(cx - 0.8 * s, cy + 0.05 * s, 1.6 * s, 0.38 * s, 0.19 * s, fill)
    return '<g fill-opacity="%g">%s</g>' % (opacity, body)


def hills(y, amplitude, fill, width=W, height=H, phase=0.0, waves=1.5, opacity=1.0):
    """A rolling hill line across the width, filled down to the bottom edge."""
    pts = []
    steps = 32
    for i in range(steps + 1):
        x = width * i / steps
        pts.append("%g %g" % (x, y - amplitude * math.sin(phase + waves * math.pi * i / steps)))
    return path("M0 %g L%s L%g %g L0 %g Z" % (height, " L".join(pts), width, height, height), fill,
                'fill-opacity="%g"' % opacity)


def rays(cx, cy, count, length, fill=WHITE, opacity=0.12, spread=0.5):
    out = []
    for i in range(count):
        a0 = 2 * math.pi * i / count
        a1 = a0 + 2 * math.pi / count * spread
        out.append("M%g %g L%g %g L%g %g Z" % (cx, cy, cx + length * math.cos(a0), cy + length * math.sin(a0),
                                              cx + length * math.cos(a1), cy + length * math.sin(a1)))
    return path(" ".join(out), fill, 'fill-opacity="%g"' % opacity)


def sparkles(points, fill=WHITE, opacity=0.5):
    out = []
    for x, y, r in points:
        out.append("M%g %g L%g %g L%g %g L%g %g L%g %g L%g %g L%g %g L%g %g Z" % (
            x, y - r, x + r * 0.25, y - r * 0.25, x + r, y, x + r * 0.25, y + r * 0.25,
            x, y + r, x - r * 0.25, y + r * 0.25, x - r, y, x - r * 0.25, y - r * 0.25))
    return path(" ".join(out), fill, 'fill-opacity="%g"' % opacity)


def dots(points, fill=WHITE, opacity=0.2):
    return '<g fill-opacity="%g">%s</g>' % (opacity, "".join(circle(x, y, r, fill) for x, y, r in points))


def scatter(seed, count, x0, y0, x1, y1, r0, r1):
    """Deterministic pseudo-random points so a rerun writes the same file."""
    out = []
    v = seed
    for _ in range(count):
        v = (v * 1103515245 + 12345) % (1 << 31)
        x = x0 + (x1 - x0) * (v % 10007) / 10007
        v = (v * 1103515245 + 12345) % (1 << 31)
        y = y0 + (y1 - y0) * (v % 10009) / 10009
        v = (v * 1103515245 + 12345) % (1 << 31)
        r = r0 + (r1 - r0) * (v % 101) / 101
        out.append((round(x, 1), round(y, 1), round(r, 1)))
    return out
