"""Pictograms drawn in the game's style (white or coloured fill, ink outline,
round joins). Each takes a centre (cx, cy) and a box size s and returns SVG."""

import math

from kit import INK, WHITE, stroke, circle, path, rect, shade, group


def _t(cx, cy, s, content):
    """Draw content authored on a 100 x 100 box centred on 50,50."""
    k = s / 100.0
    return group(content, "translate(%g %g) scale(%g) translate(-50 -50)" % (cx, cy, k))


def _w(s, px):
    """Outline width in the 100-unit box that renders as px at size s."""
    return px * 100.0 / s


def home(cx, cy, s, fill=WHITE):
    w = _w(s, 4)
    return _t(cx, cy, s, [
        path("M50 12 L90 48 L78 48 L78 88 L22 88 L22 48 L10 48 Z", fill, stroke(w)),
        rect(42, 62, 16, 26, 3, shade("#FF9F43"), stroke(w * 0.75)),
        rect(60, 18, 10, 18, 2, fill, stroke(w * 0.75)),
    ])


def list_lines(cx, cy, s, fill=WHITE):
    w = _w(s, 4)
    out = []
    for i, y in enumerate((22, 50, 78)):
        out.append(rect(8, y - 9, 18, 18, 5, fill, stroke(w)))
        out.append(rect(34, y - 8, 58, 16, 8, fill, stroke(w)))
    return _t(cx, cy, s, out)


def play(cx, cy, s, fill=WHITE):
    w = _w(s, 4)
    return _t(cx, cy, s, [path("M28 12 Q24 10 24 16 L24 84 Q24 90 30 87 L86 55 Q92 50 86 45 Z", fill, stroke(w))])


def pause(cx, cy, s, fill=WHITE):
    w = _w(s, 4)
    return _t(cx, cy, s, [rect(18, 12, 24, 76, 8, fill, stroke(w)), rect(58, 12, 24, 76, 8, fill, stroke(w))])


def restart(cx, cy, s, fill=WHITE):
    """Circular arrow: a ring open at the upper right, head turning clockwise."""
    w = _w(s, 4)
    ro, ri, a0, a1 = 40, 23, math.radians(-20), math.radians(-100)

    def pt(r, a):
        return 50 + r * math.cos(a), 50 + r * math.sin(a)

    ring = "M%g %g A%g %g 0 1 1 %g %g L%g %g A%g %g 0 1 0 %g %g Z" % (
        pt(ro, a0) + (ro, ro) + pt(ro, a1) + pt(ri, a1) + (ri, ri) + pt(ri, a0))
    mx, my = pt((ro + ri) / 2, a1)
    tx, ty = -math.sin(a1), math.cos(a1)
    nx, ny = math.cos(a1), math.sin(a1)
    head = "M%g %g L%g %g L%g %g Z" % (mx + tx * 26, my + ty * 26, mx + nx * 21 - tx * 2, my + ny * 21 - ty * 2,
                                       mx - nx * 21 - tx * 2, my - ny * 21 - ty * 2)
    return _t(cx, cy, s, [path(ring, fill, stroke(w)), path(head, fill, stroke(w))])


def speaker(cx, cy, s, fill=WHITE, waves=True, muted=False):
    w = _w(s, 4)
    out = [path("M10 38 L28 38 L52 16 L52 84 L28 62 L10 62 Z", fill, stroke(w))]
    if waves:
        for r in (16, 30):
            out.append(path("M%g %g A%g %g 0 0 1 %g %g" % (56 + r * 0.2, 50 - r, r, r, 56 + r * 0.2, 50 + r),
                            "none", stroke(w * 1.6, INK)))
            out.append(path("M%g %g A%g %g 0 0 1 %g %g" % (56 + r * 0.2, 50 - r, r, r, 56 + r * 0.2, 50 + r),
                            "none", stroke(w * 0.7, fill)))
    if muted:
        out.append(path("M62 34 L90 66 M90 34 L62 66", "none", stroke(w * 3.2, INK)))
        out.append(path("M62 34 L90 66 M90 34 L62 66", "none", stroke(w * 1.6, "#FF6B6B")))
    return _t(cx, cy, s, out)


def arrow(cx, cy, s, fill=WHITE, direction="left"):
    w = _w(s, 4)
    rot = {"left": 0, "up": 90, "right": 180, "down": 270}[direction]
    return _t(cx, cy, s, [group(path("M8 50 L46 14 L46 34 L90 34 Q94 34 94 38 L94 62 Q94 66 90 66 L46 66 L46 86 Z",
                                     fill, stroke(w)), "rotate(%d 50 50)" % rot)])


def long_arrow(cx, cy, w, h, fill=WHITE):
    """A wide left-pointing arrow for swipe hints, w x h, with a 4 px outline."""
    x0, x1, y0, y1 = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    head = h * 0.9
    d = "M%g %g L%g %g L%g %g L%g %g L%g %g L%g %g L%g %g Z" % (
        x0, cy, x0 + head, y0, x0 + head, cy - h * 0.22, x1, cy - h * 0.22, x1, cy + h * 0.22,
        x0 + head, cy + h * 0.22, x0 + head, y1)
    return (path(d, "#000000", 'fill-opacity="0.25" transform="translate(0 5)"') + path(d, fill, stroke(4))
            + path("M%g %g L%g %g" % (x0 + head + 10, cy - h * 0.1, x1 - 16, cy - h * 0.1), "none",
                   'stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="6" stroke-linecap="round"'))


def check(cx, cy, s, fill=WHITE):
    w = _w(s, 4)
    d = "M14 52 L40 78 L88 26"
    return _t(cx, cy, s, [path(d, "none", stroke(22 + 2 * w, INK)), path(d, "none", stroke(22, fill))])


def cross(cx, cy, s, fill=WHITE):
    w = _w(s, 4)
    d = "M20 20 L80 80 M80 20 L20 80"
    return _t(cx, cy, s, [path(d, "none", stroke(22 + 2 * w, INK)), path(d, "none", stroke(22, fill))])


def coin(cx, cy, s, px=4):
    w = _w(s, px)
    return _t(cx, cy, s, [
        circle(50, 54, 44, shade("#F5A623", 0.85), stroke(w)),
        circle(50, 48, 44, "#FFD23F", stroke(w)),
        path("M84 40 A36 36 0 0 1 50 84 A40 40 0 0 0 84 40 Z", "#F5A623"),
        circle(50, 48, 30, "none", 'stroke="#F5A623" stroke-width="%g"' % (w * 0.9)),
        star_path(50, 48, 17, 8, "#FFF4C0", stroke(w * 0.5, "#C98512")),
        path("M22 34 A32 32 0 0 1 40 18", "none", 'stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="7" stroke-linecap="round"'),
    ])


def star_path(cx, cy, r_out, r_in, fill, extra="", points=5):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi / points * i - math.pi / 2
        pts.append("%g %g" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return path("M" + " L".join(pts) + " Z", fill, extra)


def star(cx, cy, s, fill="#FFD23F", px=4):
    w = _w(s, px)
    return _t(cx, cy, s, [
        star_path(50, 54, 48, 22, fill, stroke(w)),
        star_path(50, 54, 48, 22, "none"),
        path("M50 14 L40 40 L20 42", "none", 'stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"'),
    ])


def key(cx, cy, s, fill="#FFD23F", px=4):
    w = _w(s, px)
    return _t(cx, cy, s, [
        path("M44 44 L88 44 L88 58 L80 58 L80 68 L70 68 L70 58 L62 58 L62 68 L52 68 L52 58 L44 58 Z", fill, stroke(w)),
        circle(28, 51, 22, fill, stroke(w)),
        circle(28, 51, 8, WHITE, stroke(w * 0.8)),
        path("M14 42 A16 16 0 0 1 26 32", "none", 'stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="5" stroke-linecap="round"'),
    ])


def lock(cx, cy, s, fill="#FFD23F", opened=False, px=4):
    w = _w(s, px)
    shackle = "M32 46 L32 30 A18 18 0 0 1 68 30 L68 %d" % (18 if opened else 46)
    shift = "translate(20 -8)" if opened else ""
    return _t(cx, cy, s, [
        group(path(shackle, "none", stroke(16 + 2 * w, INK)) + path(shackle, "none", stroke(16, "#BFC3CC")), shift),
        rect(18, 44, 64, 48, 10, fill, stroke(w)),
        circle(50, 62, 7, INK), rect(47, 62, 6, 16, 3, INK),
    ])


def heart(cx, cy, s, fill="#FF6B6B", px=4, empty=False):
    w = _w(s, px)
    d = "M50 88 C20 66 6 50 8 32 C10 14 34 8 50 28 C66 8 90 14 92 32 C94 50 80 66 50 88 Z"
    if empty:
        return _t(cx, cy, s, [path(d, "#D9D2C5", stroke(w)),
                              path("M50 76 C30 60 20 50 20 36", "none", 'stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="5" stroke-linecap="round"')])
    return _t(cx, cy, s, [
        path(d, fill, stroke(w)),
        path("M92 32 C94 50 80 66 50 88 C70 66 82 52 84 36 Z", shade(fill)),
        path("M22 30 C24 22 32 20 38 24", "none", 'stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="7" stroke-linecap="round"'),
    ])


def share(cx, cy, s, fill=WHITE):
    """Three joined dots, the usual share mark."""
    w = _w(s, 4)
    a, b, c = (74, 20), (26, 50), (74, 80)
    line = "M%g %g L%g %g L%g %g" % (a + b + c)
    return _t(cx, cy, s, [
        path(line, "none", stroke(12 + 2 * w, INK)), path(line, "none", stroke(12, fill)),
        circle(a[0], a[1], 15, fill, stroke(w)), circle(b[0], b[1], 15, fill, stroke(w)), circle(c[0], c[1], 15, fill, stroke(w)),
    ])


def bag(cx, cy, s, fill=WHITE):
    """Shopping bag: the store."""
    w = _w(s, 4)
    return _t(cx, cy, s, [
        path("M34 36 L34 26 A16 16 0 0 1 66 26 L66 36", "none", stroke(w * 2.4, INK)),
        path("M34 36 L34 26 A16 16 0 0 1 66 26 L66 36", "none", stroke(w * 0.9, fill)),
        path("M16 34 L84 34 L90 90 L10 90 Z", fill, stroke(w)),
        circle(34, 46, 4, INK), circle(66, 46, 4, INK),
    ])


def person(cx, cy, s, fill=WHITE, px=4):
    w = _w(s, px)
    return _t(cx, cy, s, [
        path("M14 94 C14 66 30 58 50 58 C70 58 86 66 86 94 Z", fill, stroke(w)),
        circle(50, 32, 22, "#F8C9A0", stroke(w)),
        path("M28 28 C30 8 70 8 72 28 C62 20 40 20 28 28 Z", INK),
    ])


def globe(cx, cy, s, px=4):
    w = _w(s, px)
    return _t(cx, cy, s, [
        circle(50, 50, 44, "#6EC6F5", stroke(w)),
        path("M22 30 C30 22 42 24 44 34 C46 44 34 46 36 58 C38 70 28 72 20 62 C12 52 14 38 22 30 Z", "#7ED957", stroke(w * 0.6)),
        path("M58 20 C70 18 86 30 88 46 C80 50 72 44 66 52 C60 60 70 70 62 80 C54 74 52 62 54 52 C56 40 50 28 58 20 Z", "#7ED957", stroke(w * 0.6)),
        path("M24 26 A36 36 0 0 1 46 12", "none", 'stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="6" stroke-linecap="round"'),
    ])


def trophy(cx, cy, s, px=4):
    w = _w(s, px)
    return _t(cx, cy, s, [
        path("M26 22 C6 22 8 52 34 52 M74 22 C94 22 92 52 66 52", "none", stroke(w * 2.5, INK)),
        path("M26 22 C6 22 8 52 34 52 M74 22 C94 22 92 52 66 52", "none", stroke(w * 1, "#FFD23F")),
        path("M24 12 L76 12 L74 40 C72 58 60 64 50 64 C40 64 28 58 26 40 Z", "#FFD23F", stroke(w)),
        path("M74 20 L72 40 C70 56 60 62 52 63 C64 56 66 44 68 20 Z", "#F5A623"),
        rect(42, 62, 16, 14, 2, "#F5A623", stroke(w * 0.8)),
        rect(28, 76, 44, 14, 4, "#A86B4A", stroke(w)),
    ])


def finger(cx, cy, s, skin="#F8C9A0", px=4):
    """A hand pointing up with the index finger; the fingertip is at the top centre."""
    w = _w(s, px)
    return _t(cx, cy, s, [
        path("M42 12 C42 4 54 4 54 12 L54 48 C58 42 68 44 68 52 C72 46 82 48 82 56 C86 52 94 56 92 64 "
             "L90 78 C88 92 76 98 62 98 L46 98 C36 98 28 92 24 82 L14 62 C10 54 20 48 26 56 L42 72 Z",
             skin, stroke(w)),
        path("M54 48 L54 64 M68 52 L68 66 M82 56 L82 68", "none", stroke(w * 0.7)),
        path("M44 18 L44 40", "none", 'stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="5" stroke-linecap="round"'),
    ])


def phone(cx, cy, s, px=4):
    w = _w(s, px)
    return _t(cx, cy, s, [
        rect(26, 4, 48, 92, 10, "#3A3A4E", stroke(w)),
        rect(31, 14, 38, 68, 4, "#BDE8FF"),
        path("M31 40 L69 22 L69 34 L31 52 Z", WHITE, 'fill-opacity="0.5"'),
        circle(50, 89, 3.5, "#6A6A80"),
    ])


def notice(cx, cy, s):
    """An exclamation mark on a yellow disc: something worth reading."""
    w = _w(s, 4)
    return _t(cx, cy, s, [
        circle(50, 54, 44, shade("#F5A623", 0.85), stroke(w)),
        circle(50, 50, 44, "#FFD23F", stroke(w)),
        path("M84 42 A36 36 0 0 1 50 86 A40 40 0 0 0 84 42 Z", "#F5A623"),
        rect(41, 18, 18, 44, 9, WHITE, stroke(w)),
        circle(50, 76, 9.5, WHITE, stroke(w)),
        path("M22 36 A32 32 0 0 1 40 20", "none", 'stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="7" stroke-linecap="round"'),
    ])


def gift(cx, cy, s, fill="#FF7EB6"):
    """A wrapped present with a bow."""
    w = _w(s, 4)
    return _t(cx, cy, s, [
        path("M50 30 C34 6 10 14 20 30 Z M50 30 C66 6 90 14 80 30 Z", "#FFD23F", stroke(w)),
        rect(14, 44, 72, 50, 6, fill, stroke(w)),
        rect(70, 48, 12, 42, 4, shade(fill)),
        rect(8, 28, 84, 22, 6, fill, stroke(w)),
        rect(42, 28, 16, 66, 2, "#FFD23F", stroke(w * 0.8)),
        path("M16 34 L36 34", "none", 'stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="5" stroke-linecap="round"'),
    ])


def joystick(cx, cy, s):
    """An arcade stick on its base."""
    w = _w(s, 4)
    return _t(cx, cy, s, [
        rect(8, 66, 84, 30, 12, "#FF6B6B", stroke(w)),
        rect(14, 84, 72, 8, 4, shade("#FF6B6B")),
        path("M50 66 L50 30", "none", stroke(w * 2.6)),
        path("M50 66 L50 30", "none", stroke(w * 1.1, "#BFC3CC")),
        circle(50, 24, 18, "#E53935", stroke(w)),
        circle(44, 18, 5, WHITE, 'fill-opacity="0.55"'),
    ])


def television(cx, cy, s):
    """The level list's television with a play mark."""
    w = _w(s, 4)
    return _t(cx, cy, s, [
        path("M38 8 L48 24 M66 6 L54 24", "none", stroke(w * 1.4)),
        rect(4, 22, 92, 72, 14, "#FFD23F", stroke(w)),
        rect(15, 33, 70, 50, 8, "#1F3F66", stroke(w * 0.75)),
        path("M43 46 L43 70 L64 58 Z", WHITE, stroke(w * 0.6)),
    ])


def flag(cx, cy, s, fill="#FF6B6B"):
    """A pennant on a pole: a stage reached."""
    w = _w(s, 4)
    return _t(cx, cy, s, [
        path("M26 92 L26 10", "none", stroke(w * 2.4)),
        path("M26 92 L26 10", "none", stroke(w * 0.9, "#BFC3CC")),
        path("M30 12 L88 30 L30 50 Z", fill, stroke(w)),
        path("M30 38 L70 30 L88 30 L30 50 Z", shade(fill)),
        circle(26, 8, 7, "#FFD23F", stroke(w * 0.8)),
        rect(10, 88, 32, 8, 4, INK),
    ])


def sparkle(cx, cy, s, fill=WHITE):
    """A four-pointed glint: something new."""
    w = _w(s, 4)
    d = "M50 4 C54 38 62 46 96 50 C62 54 54 62 50 96 C46 62 38 54 4 50 C38 46 46 38 50 4 Z"
    return _t(cx, cy, s, [path(d, fill, stroke(w))])
