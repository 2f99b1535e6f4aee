#!/usr/bin/env python3
"""Draws level 8's play art: the turning wooden board, the child standing on
it (the crying face under the smiling head, shown when an arrow hits), the
bullseye target, the three points pictures and the arrow's frames.

Where things stand (from the level, in the board's own space, origin at its
bottom-left): the board is 640 x 640 and centred on (320, 468) on screen; the
child's picture is centred on (320, 365) and the head on (320, 520); targets
at (104, 406), (536, 406), (138, 258), (508, 258), (320, 86). A target takes
an arrow within 70 points: its rings are drawn at 14 (600), 28 (300) and 70
(100). The arrow's tip is at its left edge (anchor (0, 0.5)).

    python3 tools/art/levels/board.py

writes plain SVG into assets/images/ and assets/sheets/level_8_arrow/; commit both.
"""
from svgfiles import HIGHLIGHT, INK, svg, write_image, write_sheet

SKIN, SKIN_SHADE = "#F8C9A0", "#E0A877"


def dish():
    body = f'''  <circle cx="320" cy="320" r="312" fill="#C98A4B" stroke="{INK}" stroke-width="4"/>
  <circle cx="320" cy="320" r="290" fill="#E0A56A"/>
  <g fill="none" stroke="#B8783E" stroke-width="3">
    <circle cx="320" cy="320" r="240"/><circle cx="320" cy="320" r="180"/><circle cx="320" cy="320" r="110"/>
  </g>
  <path d="M320 30 V610 M30 320 H610" stroke="#B8783E" stroke-width="2" stroke-dasharray="10 14"/>
  <path d="M120 140 A 250 250 0 0 1 300 60" fill="none" stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="18"
        stroke-linecap="round"/>
  <g fill="#8B5E3C">
    <circle cx="320" cy="22" r="7"/><circle cx="320" cy="618" r="7"/><circle cx="22" cy="320" r="7"/>
    <circle cx="618" cy="320" r="7"/>
  </g>'''
    write_image("level_8_dish", svg(640, 640, body, "level 8 board, 640 x 640, turning about its centre"))


def face(cx, cy, r, crying):
    eyes = (f'''<path d="M{cx - 22} {cy - 6} q 8 -8 16 0 M{cx + 6} {cy - 6} q 8 -8 16 0" fill="none"
        stroke="{INK}" stroke-width="4" stroke-linecap="round"/>
  <path d="M{cx - 20} {cy} q -4 22 2 34 M{cx + 20} {cy} q 4 22 -2 34" fill="none" stroke="#6EC6F5" stroke-width="6"
        stroke-linecap="round"/>
  <ellipse cx="{cx}" cy="{cy + 24}" rx="14" ry="12" fill="{INK}"/>''' if crying else
            f'''<circle cx="{cx - 16}" cy="{cy - 6}" r="10" fill="#FFFFFF" stroke="{INK}" stroke-width="2"/>
  <circle cx="{cx + 16}" cy="{cy - 6}" r="10" fill="#FFFFFF" stroke="{INK}" stroke-width="2"/>
  <circle cx="{cx - 14}" cy="{cy - 5}" r="5" fill="{INK}"/><circle cx="{cx + 18}" cy="{cy - 5}" r="5" fill="{INK}"/>
  <circle cx="{cx - 12}" cy="{cy - 8}" r="1.8" fill="#FFFFFF"/><circle cx="{cx + 20}" cy="{cy - 8}" r="1.8" fill="#FFFFFF"/>
  <path d="M{cx - 16} {cy + 16} q 16 14 32 0" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>''')
    return f'''  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{SKIN}" stroke="{INK}" stroke-width="4"/>
  <path d="M{cx - r + 6} {cy - 14} C{cx - r} {cy - r - 20} {cx + r} {cy - r - 20} {cx + r - 6} {cy - 14}
           C{cx + 20} {cy - r + 8} {cx - 20} {cy - r + 8} {cx - r + 6} {cy - 14} Z" fill="#8B5E3C" stroke="{INK}"
        stroke-width="3"/>
  <circle cx="{cx - 30}" cy="{cy + 14}" r="8" fill="#FF7EB6" fill-opacity="0.5"/>
  <circle cx="{cx + 30}" cy="{cy + 14}" r="8" fill="#FF7EB6" fill-opacity="0.5"/>
  {eyes}'''


def kid():
    # 240 x 420, centred on the board's (320, 365): its head sits at picture
    # (120, 55), under the head sprite at the board's (320, 520).
    body = f'''  <path d="M120 100 L20 150 M120 100 L220 150" stroke="{INK}" stroke-width="26" stroke-linecap="round"/>
  <path d="M120 100 L20 150 M120 100 L220 150" stroke="{SKIN}" stroke-width="18" stroke-linecap="round"/>
  <circle cx="18" cy="151" r="14" fill="{SKIN}" stroke="{INK}" stroke-width="3"/>
  <circle cx="222" cy="151" r="14" fill="{SKIN}" stroke="{INK}" stroke-width="3"/>
  <path d="M96 300 L86 400 M144 300 L154 400" stroke="{INK}" stroke-width="28" stroke-linecap="round"/>
  <path d="M96 300 L86 400 M144 300 L154 400" stroke="#3FA7E0" stroke-width="20" stroke-linecap="round"/>
  <ellipse cx="80" cy="406" rx="22" ry="11" fill="#E53935" stroke="{INK}" stroke-width="3"/>
  <ellipse cx="160" cy="406" rx="22" ry="11" fill="#E53935" stroke="{INK}" stroke-width="3"/>
  <path d="M82 96 H158 L176 310 H64 Z" fill="#FFD23F" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M132 100 H158 L176 310 H140 Z" fill="#F5A623"/>
  <path d="M72 200 H168" stroke="#FF6B6B" stroke-width="12"/>
  <rect x="90" y="110" width="18" height="90" rx="8" {HIGHLIGHT}/>
{face(120, 55, 48, crying=True)}'''
    write_image("level_8_kid", svg(240, 420, body, "level 8 child: every opaque pixel is the forbidden area"))


def head():
    body = face(60, 62, 48, crying=False)
    write_image("level_8_head", svg(120, 120, body, "level 8 child's smiling head, over the crying one"))


def target():
    body = f'''  <circle cx="72" cy="72" r="70" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>
  <circle cx="72" cy="72" r="52" fill="#FF6B6B"/>
  <circle cx="72" cy="72" r="40" fill="#FFFFFF"/>
  <circle cx="72" cy="72" r="28" fill="#E53935" stroke="{INK}" stroke-width="2"/>
  <circle cx="72" cy="72" r="14" fill="#FFD23F" stroke="{INK}" stroke-width="2"/>
  <path d="M30 40 A 52 52 0 0 1 60 22" fill="none" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="6"
        stroke-linecap="round"/>'''
    write_image("level_8_target", svg(144, 144, body, "level 8 target: rings at 14, 28 and 70 points"))


def points(value, fill):
    body = f'''  <text x="60" y="44" text-anchor="middle" font-family="League Spartan" font-weight="bold" font-size="44"
        fill="{INK}" stroke="{INK}" stroke-width="8" stroke-linejoin="round">{value}</text>
  <text x="60" y="42" text-anchor="middle" font-family="League Spartan" font-weight="bold" font-size="44"
        fill="{fill}">{value}</text>'''
    write_image(f"level_8_{value}", svg(120, 56, body, f"level 8 points picture {value}"))


def arrow(frame):
    # 15 flight frames with the fletching fluttering, then the drop frame
    # with the arrow bent and the feathers ruffled. Tip at the left edge.
    if frame < 15:
        flap = (-4, 0, 4, 0)[frame % 4]
        shaft = f'''  <path d="M10 20 H120" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>
  <path d="M10 20 H120" stroke="#C98A4B" stroke-width="4" stroke-linecap="round"/>
  <path d="M2 20 L18 12 L18 28 Z" fill="#9AA5B8" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>
  <path d="M100 20 L124 {6 + flap} L134 {6 + flap} L116 20 L134 {34 - flap} L124 {34 - flap} Z" fill="#FF6B6B"
        stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'''
        if frame % 3 == 1:
            shaft += f'\n  <path d="M130 14 h6 M132 26 h6" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>'
    else:
        shaft = f'''  <path d="M10 22 L66 18 L120 26" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"
        stroke-linejoin="round"/>
  <path d="M10 22 L66 18 L120 26" fill="none" stroke="#C98A4B" stroke-width="4" stroke-linecap="round"
        stroke-linejoin="round"/>
  <path d="M2 22 L18 14 L18 30 Z" fill="#9AA5B8" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>
  <path d="M104 24 L120 10 L130 12 L118 26 L128 38 L118 38 Z" fill="#FF6B6B" stroke="{INK}" stroke-width="2"
        stroke-linejoin="round"/>'''
    return svg(140, 40, shaft, f"level 8 arrow frame {frame}")


dish()
kid()
head()
target()
for value, fill in ((100, "#FFFFFF"), (300, "#7ED957"), (600, "#FFD23F")):
    points(value, fill)
write_sheet("level_8_arrow", [arrow(frame) for frame in range(16)])
