#!/usr/bin/env python3
"""Draws level 25's play art: the beach kid seen from behind, the swim
shorts that wiggle (and their struck look), the beach paddle, the strike's
pow, the little puff and the six step numbers over it.

The kid's canvas (180 x 340) has the shorts at its centre, so that the
shorts, drawn alone on a canvas centred on the same point, wiggle about
themselves where the game turns them; the kid stands at (106 / 320 / 533,
bottom + 460). The paddle's grip end is its anchor (0.9, 0.2): swung about it
from beside and below the kid, its blade sweeps through the shorts.

    python3 tools/art/levels/beach_beat.py

writes plain SVG into assets/images/.
"""
import math

from svgfiles import HIGHLIGHT, INK, svg, write_image

SKIN, SKIN_SHADE = "#E0A877", "#C98A5A"
SHORTS, SHORTS_SHADE = "#26C6DA", "#1A9AAB"
SHIRT = "#FF9F43"


def kid():
    body = f'''  <path d="M64 210 L58 318 M116 210 L122 318" stroke="{INK}" stroke-width="26" stroke-linecap="round"/>
  <path d="M64 210 L58 318 M116 210 L122 318" stroke="{SKIN}" stroke-width="19" stroke-linecap="round"/>
  <ellipse cx="54" cy="326" rx="18" ry="9" fill="#FF7EB6" stroke="{INK}" stroke-width="3"/>
  <ellipse cx="126" cy="326" rx="18" ry="9" fill="#FF7EB6" stroke="{INK}" stroke-width="3"/>
  <path d="M44 100 C 40 76, 60 68, 90 68 C 120 68, 140 76, 136 100 L140 160 L40 160 Z" fill="{SHIRT}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M112 74 C 132 80, 138 120, 140 160 L118 160 Z" fill="#E07B1A" fill-opacity="0.7"/>
  <path d="M44 96 L22 150 M136 96 L158 150" stroke="{INK}" stroke-width="22" stroke-linecap="round"/>
  <path d="M44 96 L22 150 M136 96 L158 150" stroke="{SKIN}" stroke-width="15" stroke-linecap="round"/>
  <circle cx="90" cy="40" r="36" fill="#8B5E3C" stroke="{INK}" stroke-width="4"/>
  <path d="M60 30 C 70 14, 110 12, 120 30" fill="none" stroke="#A86B4A" stroke-width="6" stroke-linecap="round"/>
  <ellipse cx="54" cy="46" rx="7" ry="10" fill="{SKIN}" stroke="{INK}" stroke-width="3"/>
  <ellipse cx="126" cy="46" rx="7" ry="10" fill="{SKIN}" stroke="{INK}" stroke-width="3"/>
  <ellipse cx="76" cy="26" rx="10" ry="6" {HIGHLIGHT}/>'''
    return svg(180, 340, body, "A beach kid seen from behind; the shorts are drawn on their own, over it.")


def shorts(struck=False):
    # 140 x 90 centred on the kid's middle (90, 170 in the kid's canvas).
    fill = "#FF6B6B" if struck else SHORTS
    shade = "#E53935" if struck else SHORTS_SHADE
    extra = ""
    if struck:
        extra = (f'<path d="M36 30 l8 -10 M70 20 v-12 M104 30 l8 -10" stroke="#FFD23F" stroke-width="5" stroke-linecap="round"/>'
                 f'<ellipse cx="52" cy="50" rx="14" ry="10" fill="#FFFFFF" fill-opacity="0.35"/>'
                 f'<ellipse cx="92" cy="52" rx="14" ry="10" fill="#FFFFFF" fill-opacity="0.35"/>')
    body = f'''  <path d="M20 14 H120 C 128 40, 128 66, 122 80 L76 80 L70 62 L64 80 L18 80 C 12 66, 12 40, 20 14 Z" fill="{fill}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M100 18 C 118 34, 122 60, 120 78 L96 78 Z" fill="{shade}"/>
  <path d="M20 14 H120" stroke="#FFFFFF" stroke-width="6"/>
  <path d="M70 22 V56" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>
  <circle cx="40" cy="40" r="5" fill="#FFFFFF" fill-opacity="0.7"/><circle cx="100" cy="50" r="5" fill="#FFFFFF" fill-opacity="0.7"/>
  {extra}'''
    return svg(140, 90, body, "The struck shorts, glowing red." if struck else "The swim shorts that wiggle.")


def paddle():
    # 230 x 80: the blade on the left, the grip ending at (207, 64), the anchor (0.9, 0.2).
    body = f'''  <ellipse cx="70" cy="40" rx="62" ry="34" fill="#D9A066" stroke="{INK}" stroke-width="4"/>
  <ellipse cx="70" cy="40" rx="48" ry="22" fill="#E8B87E"/>
  <ellipse cx="52" cy="28" rx="20" ry="8" {HIGHLIGHT}/>
  <path d="M126 48 L212 64" stroke="{INK}" stroke-width="18" stroke-linecap="round"/>
  <path d="M126 48 L212 64" stroke="#8B5E3C" stroke-width="11" stroke-linecap="round"/>'''
    return svg(230, 80, body, "The beach paddle; its grip end is the anchor (0.9, 0.2).")


def pow_mark():
    points = []
    for k in range(14):
        a = math.radians(k * 360 / 14)
        r = 56 if k % 2 == 0 else 30
        points.append(f"{60 + r * math.cos(a):.1f},{60 + r * math.sin(a):.1f}")
    body = (f'<polygon points="{" ".join(points)}" fill="#FFFFFF" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<circle cx="60" cy="60" r="18" fill="#FFD23F"/>')
    return svg(120, 120, body, "The strike's pow.")


def puff():
    body = f'''  <path d="M26 72 C 8 72, 6 48, 24 44 C 22 22, 50 12, 62 28 C 74 10, 106 16, 104 40 C 120 42, 120 72, 100 72 Z"
        fill="#FFFFFF" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M30 66 C 50 70, 80 70, 98 64" fill="none" stroke="#BDE8FF" stroke-width="5" stroke-linecap="round"/>
  <circle cx="10" cy="20" r="5" fill="#FFFFFF" stroke="{INK}" stroke-width="2"/>
  <circle cx="112" cy="14" r="4" fill="#FFFFFF" stroke="{INK}" stroke-width="2"/>'''
    return svg(124, 86, body, "A little puff that marks the kid whose step it is.")


def step_number(n):
    body = f'''  <text x="34" y="58" font-family="League Spartan" font-weight="bold" font-size="62" text-anchor="middle"
        fill="#FFD23F" stroke="{INK}" stroke-width="5" paint-order="stroke">{n}</text>'''
    return svg(68, 72, body, f"Step number {n}, shown in its puff.")


def main():
    write_image("level_25_player_0", kid())
    write_image("level_25_pigu", shorts())
    write_image("level_25_hit_pigu", shorts(struck=True))
    write_image("level_25_ban", paddle())
    write_image("level_25_hit", pow_mark())
    write_image("level_25_pi", puff())
    for n in range(1, 7):
        write_image(f"level_25_{n}", step_number(n))


if __name__ == "__main__":
    main()
