#!/usr/bin/env python3
"""Draws level 26's play art: eight heads, eight pairs of eyes, eight mouths
and eight noses that combine into distinct faces, the criminal's walking
body, the wanted poster, the cage, the candidates' board and the verdict
stamps (a tick and a cross, no words).

A head's canvas is 124 x 150; the eyes sit at (62, 80), the nose at (62, 50)
and the mouth at (62, 20) from its bottom left, so every head leaves its
lower part free for them. The body's canvas (140 x 200) is shown at scale
1.5 under the head, its neck at the top middle.

    python3 tools/art/levels/police_sketch.py

writes plain SVG into assets/images/ and assets/sheets/level_26_*/.
"""
import math

from svgfiles import HIGHLIGHT, INK, svg, write_image, write_sheet

SKINS = ("#F8C9A0", "#E0A877", "#A86B4A", "#F8C9A0", "#C98A5A", "#E0A877", "#F8C9A0", "#A86B4A")
HAIRS = ("#2B2B3A", "#8B5E3C", "#FFD23F", "#D9DDE8", "#E53935", "#2B2B3A", "#A55EEA", "#5E4E6E")
HEAD_W, HEAD_H = 124, 150


def head(n):
    skin, hair = SKINS[n], HAIRS[n]
    # Face outlines (y down, canvas 124 x 150): round, long, square, pear, wide, egg, heart, flat top.
    faces = (
        "M62 40 C 104 40, 112 80, 108 108 C 104 136, 84 146, 62 146 C 40 146, 20 136, 16 108 C 12 80, 20 40, 62 40 Z",
        "M62 30 C 96 30, 104 70, 102 104 C 100 136, 84 148, 62 148 C 40 148, 24 136, 22 104 C 20 70, 28 30, 62 30 Z",
        "M22 48 H102 C 108 48, 110 54, 110 60 V128 C 110 140, 100 146, 88 146 H36 C 24 146, 14 140, 14 128 V60 C 14 54, 16 48, 22 48 Z",
        "M62 40 C 92 40, 98 64, 104 96 C 112 130, 92 148, 62 148 C 32 148, 12 130, 20 96 C 26 64, 32 40, 62 40 Z",
        "M62 46 C 112 46, 120 80, 116 108 C 112 136, 90 146, 62 146 C 34 146, 12 136, 8 108 C 4 80, 12 46, 62 46 Z",
        "M62 36 C 100 36, 108 76, 104 108 C 100 140, 82 148, 62 148 C 42 148, 24 140, 20 108 C 16 76, 24 36, 62 36 Z",
        "M62 40 C 102 36, 114 70, 104 104 C 96 128, 80 146, 62 148 C 44 146, 28 128, 20 104 C 10 70, 22 36, 62 40 Z",
        "M16 44 H108 V100 C 108 132, 90 148, 62 148 C 34 148, 16 132, 16 100 Z",
    )
    hairs = (
        "M18 70 C 14 30, 40 14, 62 14 C 88 14, 112 30, 106 70 C 96 52, 80 46, 62 50 C 44 46, 28 52, 18 70 Z",
        "M30 40 C 40 10, 86 10, 94 40 C 80 30, 44 30, 30 40 Z",
        "M10 60 C 10 24, 114 24, 114 60 L104 56 L94 66 L84 54 L74 66 L62 54 L50 66 L40 54 L30 66 L20 56 Z",
        "M30 44 C 20 20, 60 4, 62 20 C 66 4, 106 20, 94 44 C 84 36, 40 36, 30 44 Z",
        "M6 70 C 0 24, 124 24, 118 70 C 114 60, 100 48, 62 50 C 24 48, 10 60, 6 70 Z M6 70 L4 110 L14 100 Z M118 70 L120 110 L110 100 Z",
        "M36 40 C 40 20, 84 20, 88 40 Z M54 24 C 58 4, 70 4, 72 24 Z",
        "M16 72 C 6 10, 118 10, 108 72 C 100 40, 24 40, 16 72 Z M16 72 C 8 100, 10 130, 16 140 C 20 110, 20 90, 22 76 Z M108 72 C 116 100, 114 130, 108 140 C 104 110, 104 90, 102 76 Z",
        "M10 44 H114 V36 C 100 18, 24 18, 10 36 Z",
    )
    body = (f'<path d="{faces[n]}" fill="{skin}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<ellipse cx="14" cy="96" rx="7" ry="12" fill="{skin}" stroke="{INK}" stroke-width="3"/>'
            f'<ellipse cx="110" cy="96" rx="7" ry="12" fill="{skin}" stroke="{INK}" stroke-width="3"/>'
            f'<path d="{faces[n]}" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M96 110 C 94 130, 80 142, 66 144" fill="none" stroke="#000000" stroke-opacity="0.12" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="{hairs[n]}" fill="{hair}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    return svg(HEAD_W, HEAD_H, body, f"Head {n}: its outline and hair; the face's parts go in its lower part.")


def eyes(n):
    w, h = 90, 40
    cx, cy = 45, 22

    def pair(draw):
        return "".join(draw(cx + s * 20, cy) for s in (-1, 1))

    kinds = (
        lambda x, y: f'<circle cx="{x}" cy="{y}" r="9" fill="#FFFFFF" stroke="{INK}" stroke-width="2.5"/><circle cx="{x + 2}" cy="{y + 1}" r="4" fill="{INK}"/>',
        lambda x, y: f'<ellipse cx="{x}" cy="{y}" rx="10" ry="5" fill="#FFFFFF" stroke="{INK}" stroke-width="2.5"/><circle cx="{x}" cy="{y}" r="3" fill="{INK}"/>',
        lambda x, y: f'<circle cx="{x}" cy="{y + 2}" r="4" fill="{INK}"/>',
        lambda x, y: f'<circle cx="{x}" cy="{y}" r="11" fill="#FFFFFF" stroke="{INK}" stroke-width="2.5"/><circle cx="{x}" cy="{y + 2}" r="6" fill="#3FA7E0"/><circle cx="{x}" cy="{y + 2}" r="3" fill="{INK}"/>',
        lambda x, y: f'<path d="M{x - 10} {y} Q {x} {y + 8} {x + 10} {y}" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>',
        lambda x, y: f'<rect x="{x - 12}" y="{y - 8}" width="24" height="16" rx="5" fill="{INK}"/><rect x="{x - 8}" y="{y - 5}" width="7" height="4" rx="2" fill="#FFFFFF" fill-opacity="0.6"/>',
        lambda x, y: f'<ellipse cx="{x}" cy="{y + 2}" rx="9" ry="6" fill="#FFFFFF" stroke="{INK}" stroke-width="2.5"/><path d="M{x - 10} {y} H{x + 10}" stroke="{INK}" stroke-width="4"/><circle cx="{x}" cy="{y + 4}" r="3" fill="{INK}"/>',
        lambda x, y: f'<circle cx="{x}" cy="{y}" r="8" fill="#FFFFFF" stroke="{INK}" stroke-width="2.5"/><circle cx="{x - 2}" cy="{y}" r="4" fill="#4CAF50"/><circle cx="{x - 2}" cy="{y}" r="2" fill="{INK}"/>',
    )
    brows = (
        "", f'<path d="M13 8 L35 12 M55 12 L77 8" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>',
        f'<path d="M15 10 L35 4 M55 4 L75 10" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>',
        "", f'<path d="M15 6 Q 25 0 35 6 M55 6 Q 65 0 75 6" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>',
        f'<path d="M33 22 H57" stroke="{INK}" stroke-width="3"/>',
        f'<path d="M14 6 H36 M54 6 H76" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>',
        f'<path d="M13 12 L35 6 M55 6 L77 12" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>',
    )
    return svg(w, h, pair(kinds[n]) + brows[n], f"Eyes {n}.")


def mouth(n):
    w, h = 64, 30
    shapes = (
        f'<path d="M14 10 Q 32 26 50 10" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>',
        f'<path d="M14 20 Q 32 6 50 20" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>',
        f'<path d="M16 12 H48" stroke="{INK}" stroke-width="4" stroke-linecap="round"/><path d="M8 6 C 20 -2, 44 -2, 56 6 C 46 10, 18 10, 8 6 Z" fill="#8B5E3C" stroke="{INK}" stroke-width="2.5"/>',
        f'<path d="M12 8 Q 32 30 52 8 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/><path d="M22 10 V16 M32 10 V18 M42 10 V16" stroke="{INK}" stroke-width="2"/>',
        f'<ellipse cx="32" cy="15" rx="8" ry="10" fill="#C0392B" stroke="{INK}" stroke-width="3"/>',
        f'<path d="M14 16 Q 36 22 50 8" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>',
        f'<path d="M18 10 H46" stroke="{INK}" stroke-width="4" stroke-linecap="round"/><path d="M10 14 C 14 30, 50 30, 54 14" fill="#2B2B3A" fill-opacity="0.8"/>',
        f'<path d="M14 12 Q 32 24 50 12" fill="#C0392B" stroke="{INK}" stroke-width="3"/><path d="M26 20 Q 32 28 38 20" fill="#FF7EB6"/>',
    )
    return svg(w, h, shapes[n], f"Mouth {n}.")


def nose(n):
    w, h = 40, 40
    shapes = (
        f'<circle cx="20" cy="22" r="8" fill="#000000" fill-opacity="0.12" stroke="{INK}" stroke-width="3"/>',
        f'<path d="M20 6 L12 30 H26" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round" stroke-linecap="round"/>',
        f'<ellipse cx="20" cy="22" rx="14" ry="11" fill="#FF6B6B" stroke="{INK}" stroke-width="3"/><ellipse cx="15" cy="18" rx="4" ry="3" fill="#FFFFFF" fill-opacity="0.6"/>',
        f'<path d="M14 28 Q 20 34 26 28" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>',
        f'<path d="M22 4 C 34 20, 34 30, 18 32 L14 28" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>',
        f'<circle cx="14" cy="26" r="3" fill="{INK}"/><circle cx="26" cy="26" r="3" fill="{INK}"/>',
        f'<path d="M20 4 V28 M8 30 Q 20 38 32 30" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>',
        f'<path d="M12 12 L20 34 L28 12" fill="#000000" fill-opacity="0.1" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>',
    )
    return svg(w, h, shapes[n], f"Nose {n}.")


def body_frame(i, count):
    t = i / count * math.pi * 2
    swing = math.sin(t)
    legs = "".join(
        f'<path d="M{70 + s * 16} 150 L{70 + s * 16 + 18 * swing * s:.1f} 192" stroke="{INK}" stroke-width="22" stroke-linecap="round"/>'
        f'<path d="M{70 + s * 16} 150 L{70 + s * 16 + 18 * swing * s:.1f} 192" stroke="#3F5A8C" stroke-width="15" stroke-linecap="round"/>'
        for s in (-1, 1))
    arms = "".join(
        f'<path d="M{70 + s * 40} 40 L{70 + s * 50 - 14 * swing * s:.1f} 112" stroke="{INK}" stroke-width="18" stroke-linecap="round"/>'
        f'<path d="M{70 + s * 40} 40 L{70 + s * 50 - 14 * swing * s:.1f} 112" stroke="#FFFFFF" stroke-width="11" stroke-linecap="round"/>'
        for s in (-1, 1))
    stripes = "".join(f'<rect x="26" y="{34 + k * 22}" width="88" height="10" fill="{INK}"/>' for k in range(5))
    bob = abs(swing) * 3
    body = (f'<g transform="translate(0 {bob:.1f})">{legs}{arms}'
            f'<clipPath id="shirt"><path d="M28 30 C 40 18, 100 18, 112 30 L116 152 H24 Z"/></clipPath>'
            f'<path d="M28 30 C 40 18, 100 18, 112 30 L116 152 H24 Z" fill="#FFFFFF"/>'
            f'<g clip-path="url(#shirt)">{stripes}</g>'
            f'<path d="M28 30 C 40 18, 100 18, 112 30 L116 152 H24 Z" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<rect x="58" y="12" width="24" height="16" rx="6" fill="#E0A877" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="90" y="60" width="18" height="20" rx="3" fill="#FFD23F" stroke="{INK}" stroke-width="2"/></g>')
    return svg(140, 200, body, f"The criminal's striped body walking, frame {i}.")


def poster():
    body = f'''  <rect x="8" y="12" width="280" height="276" rx="6" fill="#00000040"/>
  <path d="M4 6 H286 L282 30 L288 60 L282 120 L288 200 L282 284 H8 L12 220 L4 140 L10 70 Z" fill="#FFF4E0" stroke="#8B5E3C" stroke-width="5" stroke-linejoin="round"/>
  <rect x="50" y="40" width="190" height="210" rx="10" fill="#F3DFC1" stroke="#8B5E3C" stroke-width="3" stroke-dasharray="10 6"/>
  <path d="M145 10 l6 12 13 2 -9 9 2 13 -12 -6 -12 6 2 -13 -9 -9 13 -2 z" fill="#FFD23F" stroke="{INK}" stroke-width="2.5"/>
  <circle cx="24" cy="22" r="7" fill="#E53935" stroke="{INK}" stroke-width="2"/>
  <circle cx="266" cy="22" r="7" fill="#E53935" stroke="{INK}" stroke-width="2"/>'''
    return svg(290, 290, body, "The wanted poster; the sketch goes in its middle, the stamp at its lower right.")


def cage():
    bars = "".join(f'<rect x="{24 + k * 36}" y="30" width="12" height="250" rx="6" fill="#9AA3B8" stroke="{INK}" stroke-width="3"/>' for k in range(7))
    body = f'''  {bars}
  <rect x="8" y="14" width="264" height="28" rx="10" fill="#6A7390" stroke="{INK}" stroke-width="4"/>
  <rect x="8" y="266" width="264" height="24" rx="10" fill="#6A7390" stroke="{INK}" stroke-width="4"/>
  <rect x="18" y="18" width="90" height="6" rx="3" {HIGHLIGHT}/>
  <path d="M140 14 V0" stroke="{INK}" stroke-width="5"/>'''
    return svg(280, 300, body, "The cage that drops over a caught criminal.")


def board():
    # The candidates' board: the visible origin is its lower left; the column
    # stands around x 494, its slots at 672, 510 and 346.
    body = f'''  <rect x="404" y="88" width="180" height="510" rx="24" fill="#00000040"/>
  <rect x="398" y="80" width="180" height="510" rx="24" fill="#FFF4E0" stroke="#8B5E3C" stroke-width="5"/>
  {''.join(f'<rect x="418" y="{y}" width="140" height="140" rx="16" fill="#F3DFC1" stroke="#8B5E3C" stroke-width="3"/>' for y in (92, 254, 418))}
  {''.join(f'<circle cx="434" cy="{y}" r="13" fill="#FFD23F" stroke="{INK}" stroke-width="3"/><text x="434" y="{y + 7}" font-family="League Spartan" font-weight="bold" font-size="19" text-anchor="middle" fill="{INK}">{n}</text>' for n, y in ((1, 108), (2, 270), (3, 434)))}'''
    return svg(640, 800, body, "The candidates' board, three numbered slots down the right.")


def stamp_frames(right):
    frames = []
    for i, (scale, alpha) in enumerate(((1.3, 0.3), (1.2, 0.6), (1.1, 0.9), (0.95, 1.0), (1.05, 1.0), (1.0, 1.0))):
        colour = "#4CAF50" if right else "#E53935"
        mark = ('<path d="M-26 2 L-8 20 L28 -18" fill="none" stroke="{c}" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>'
                if right else
                '<path d="M-22 -22 L22 22 M22 -22 L-22 22" stroke="{c}" stroke-width="14" stroke-linecap="round"/>').format(c=colour)
        body = (f'<g transform="translate(60 60) scale({scale}) rotate(-12)" opacity="{alpha}">'
                f'<circle r="44" fill="none" stroke="{colour}" stroke-width="8"/>'
                f'<circle r="34" fill="none" stroke="{colour}" stroke-width="3"/>{mark}</g>')
        frames.append(svg(120, 120, body, f"The {'right' if right else 'wrong'} stamp landing, frame {i}."))
    return frames


def main():
    write_sheet("level_26_head", [])
    write_sheet("level_26_eye", [])
    write_sheet("level_26_mouth", [])
    write_sheet("level_26_nose", [])
    from svgfiles import SHEETS
    for family, draw in (("head", head), ("eye", eyes), ("mouth", mouth), ("nose", nose)):
        for n in range(8):
            (SHEETS / f"level_26_{family}" / f"level_26_{family}_{n}.svg").write_text(draw(n))
    write_sheet("level_26_bady", [body_frame(i, 15) for i in range(15)])
    write_sheet("level_26_true", stamp_frames(True))
    write_sheet("level_26_wrong", stamp_frames(False))
    write_image("level_26_wall", poster())
    write_image("level_26_longzi", cage())
    write_image("level_26_bg1", board())


if __name__ == "__main__":
    main()
