#!/usr/bin/env python3
"""Draws level 23's play art, seen from above: the mouse (sitting, then a run
cycle up the kitchen floor), the snap trap that lands on a caught mouse, the
caught mouse itself, the three scuff marks left under it and the snap's flash.

A mouse's canvas is 90 x 140 with its nose at the top; it sits at
(106 / 320 / 530, bottom + 120) and bolts straight up. The trap is drawn so
that its anchor (0.6, 1), the middle of its jaw, lands on the caught mouse.

    python3 tools/art/levels/mice.py

writes plain SVG into assets/images/ and assets/sheets/level_23_mouse/.
"""
import math

from svgfiles import HIGHLIGHT, INK, svg, write_image, write_sheet

FUR, FUR_SHADE, BELLY = "#A8A2B8", "#7E7896", "#D9D4E4"
PINK = "#FF7EB6"
M_W, M_H = 90, 140


def mouse_body(stride=0.0, tail_wave=0.0, squash=1.0, ears_back=0.0):
    # Nose up at (45, 14); body an egg from 30 to 110; tail trailing down.
    legs = []
    for side, phase in ((-1, stride), (1, -stride)):
        fy = 50 + 10 * phase
        hy = 92 - 10 * phase
        legs.append(f'<ellipse cx="{45 + side * 24}" cy="{fy:.1f}" rx="7" ry="5" fill="{PINK}" stroke="{INK}" stroke-width="2.5"/>')
        legs.append(f'<ellipse cx="{45 + side * 26}" cy="{hy:.1f}" rx="8" ry="6" fill="{PINK}" stroke="{INK}" stroke-width="2.5"/>')
    tail = (f'<path d="M45 104 C {45 + 14 * tail_wave:.1f} 116, {45 - 14 * tail_wave:.1f} 126, {45 + 8 * tail_wave:.1f} 138" '
            f'fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M45 104 C {45 + 14 * tail_wave:.1f} 116, {45 - 14 * tail_wave:.1f} 126, {45 + 8 * tail_wave:.1f} 138" '
            f'fill="none" stroke="{PINK}" stroke-width="3" stroke-linecap="round"/>')
    body = (f'<g transform="translate(45 70) scale(1 {squash:.2f}) translate(-45 -70)">'
            f'<path d="M45 20 C 70 24, 74 70, 66 96 C 60 110, 30 110, 24 96 C 16 70, 20 24, 45 20 Z" fill="{FUR}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M60 40 C 70 64, 68 90, 60 102 C 56 106, 52 106, 50 104 C 60 90, 62 66, 60 40 Z" fill="{FUR_SHADE}"/>'
            f'<ellipse cx="36" cy="48" rx="7" ry="14" {HIGHLIGHT}/>'
            f'<circle cx="{28 - 4 * ears_back:.1f}" cy="{30 + 6 * ears_back:.1f}" r="11" fill="{FUR}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="{28 - 4 * ears_back:.1f}" cy="{30 + 6 * ears_back:.1f}" r="6" fill="{PINK}"/>'
            f'<circle cx="{62 + 4 * ears_back:.1f}" cy="{30 + 6 * ears_back:.1f}" r="11" fill="{FUR}" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="{62 + 4 * ears_back:.1f}" cy="{30 + 6 * ears_back:.1f}" r="6" fill="{PINK}"/>'
            f'<path d="M45 6 C 54 12, 56 22, 45 26 C 34 22, 36 12, 45 6 Z" fill="{FUR}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<circle cx="45" cy="8" r="4" fill="{PINK}" stroke="{INK}" stroke-width="2"/>'
            f'<circle cx="38" cy="20" r="3" fill="{INK}"/><circle cx="52" cy="20" r="3" fill="{INK}"/>'
            f'<path d="M30 14 L14 10 M30 18 L12 20 M60 14 L76 10 M60 18 L78 20" stroke="{INK}" stroke-width="1.5" stroke-linecap="round"/>'
            '</g>')
    return tail + "".join(legs) + body


def run_frames():
    frames = [svg(M_W, M_H, mouse_body(), "The mouse sits, nose up, ready to bolt.")]
    for i in range(6):
        t = i / 6 * math.pi * 2
        lines = "".join(f'<path d="M{x} {118 + 8 * (k % 2)} v14" stroke="#FFFFFF" stroke-width="3" stroke-opacity="0.8" stroke-linecap="round"/>'
                        for k, x in enumerate((14, 76)))
        frames.append(svg(M_W, M_H, lines + mouse_body(math.sin(t), math.sin(t * 2), 1.06, 0.6), f"The mouse running, frame {i + 1}."))
    return frames


def caught_mouse():
    body = (mouse_body(0, 0.3, 0.92, 1.0)
            + f'<path d="M33 16 l10 8 M43 16 l-10 8 M47 16 l10 8 M57 16 l-10 8" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>'
            + f'<path d="M33 16 l10 8 M43 16 l-10 8 M47 16 l10 8 M57 16 l-10 8" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>')
    return svg(M_W, M_H, body, "A caught mouse, dizzy.")


def trap():
    # 110 x 150, hanging from its top edge: the snapped jaw runs along the top,
    # across the caught mouse's middle at the anchor (0.6, 1), and the wooden
    # base below it holds the spring.
    body = f'''  <rect x="8" y="12" width="100" height="132" rx="10" fill="#C98A5A" stroke="{INK}" stroke-width="4"/>
  <rect x="14" y="22" width="30" height="116" rx="6" fill="#FFFFFF" fill-opacity="0.2"/>
  <path d="M8 60 H108" stroke="#A86B4A" stroke-width="3"/>
  <circle cx="24" cy="96" r="7" fill="#D9DDE8" stroke="{INK}" stroke-width="3"/>
  <circle cx="92" cy="96" r="7" fill="#D9DDE8" stroke="{INK}" stroke-width="3"/>
  <path d="M24 96 C 24 60, 40 30, 40 18 M92 96 C 92 60, 76 30, 76 18" fill="none" stroke="#D9DDE8" stroke-width="5"/>
  <rect x="38" y="104" width="40" height="20" rx="4" fill="#FFD23F" stroke="{INK}" stroke-width="3"/>
  <rect x="4" y="4" width="108" height="18" rx="9" fill="#D9DDE8" stroke="{INK}" stroke-width="4"/>
  <rect x="10" y="7" width="40" height="5" rx="2.5" fill="#FFFFFF"/>'''
    return svg(110, 150, body, "The snap trap; the middle of its jaw is the anchor (0.6, 1).")


def spot(variant):
    # Scuffs on the floor around a catch, anchored a little below their middle.
    rng = ((0, -30, 34, 10), (-20, 10, 26, 8), (28, 16, 22, 7))
    marks = "".join(
        f'<ellipse cx="{70 + dx + variant * 5}" cy="{80 + dy - variant * 3}" rx="{rx}" ry="{ry}" transform="rotate({15 * (k - 1) + variant * 10} {70 + dx} {80 + dy})" fill="#8B5E3C" fill-opacity="0.35"/>'
        for k, (dx, dy, rx, ry) in enumerate(rng))
    dust = "".join(f'<circle cx="{70 + 46 * math.cos(a + variant):.1f}" cy="{80 + 30 * math.sin(a + variant):.1f}" r="5" fill="#FFFFFF" fill-opacity="0.7" stroke="{INK}" stroke-width="1.5"/>'
                   for a in (0.3, 1.9, 3.6, 5.0))
    return svg(140, 140, marks + dust, f"Scuff marks under caught mouse {variant}.")


def snap_flash():
    points = []
    for k in range(20):
        a = math.radians(k * 18)
        r = 58 if k % 2 == 0 else 30
        points.append(f"{64 + r * math.cos(a):.1f},{64 + r * math.sin(a):.1f}")
    body = (f'<polygon points="{" ".join(points)}" fill="#FFD23F" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<circle cx="64" cy="64" r="20" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M56 56 L72 72 M72 56 L56 72" stroke="#FF6B6B" stroke-width="6" stroke-linecap="round"/>')
    return svg(128, 128, body, "The snap: a burst where the trap lands.")


def main():
    write_sheet("level_23_mouse", run_frames())
    write_image("level_23_hit_mouse", caught_mouse())
    write_image("level_23_cz", trap())
    for variant in range(3):
        write_image(f"level_23_bg{variant}", spot(variant))
    write_image("level_23_ka", snap_flash())


if __name__ == "__main__":
    main()
