#!/usr/bin/env python3
"""Draws the play art of the two heel-stack levels, 7 (three heels 98 high)
and 15 (five thin heels 54 high): the heel block with a gold strap over its
middle third (where a blow knocks it out), the bare foot with its leg, the
mallet, the spark, the landing puff, the skirt hem the leg comes from and the
red flash of a blow on the foot.

Where things stand (design points above the visible bottom, from the levels):
heel k centred at (370, 282 + 98 k) in level 7 and (320, 254 + 54 k) in 15;
the foot's sole-left corner at (182, 525) / (140, 496); the mallet hangs from
its grip at the picture's top centre, (93, 345) / (180, 345) at rest, and its
head's face sits at the grip + (168, -112) / (+52, -118), at the heels' edge;
the spark shows at the grip + (100, -100).

    python3 tools/art/levels/heels.py

writes plain SVG into assets/images/; commit both.
"""
import math

from svgfiles import HIGHLIGHT, INK, svg, write_image

SKIN, SKIN_SHADE, SKIN_DEEP = "#F8C9A0", "#E0A877", "#A86B4A"


def heel(level, width, height, fill, shade):
    # A block heel: wider at the top where it meets the sole, a strap over the
    # middle third.
    inset = width * 0.12
    third = height / 3
    body = f'''  <path d="M4 4 H{width - 4} L{width - 4 - inset} {height - 4} H{4 + inset} Z"
        fill="{fill}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M{width * 0.62} 6 H{width - 8} L{width - 6 - inset} {height - 6} H{width * 0.7} Z" fill="{shade}"/>
  <rect x="{4 + inset * 0.5}" y="{third}" width="{width - 8 - inset}" height="{third}" fill="#FFD23F"
        stroke="{INK}" stroke-width="3"/>
  <rect x="{4 + inset * 0.5 + 4}" y="{third + 3}" width="{width * 0.35}" height="{third * 0.3}" {HIGHLIGHT}/>
  <rect x="12" y="8" width="{width * 0.4}" height="{max(4, third * 0.35)}" rx="3" {HIGHLIGHT}/>'''
    write_image(f"level_{level}_heel", svg(width, height, body,
                f"level {level} heel, {width} x {height}; the gold strap marks the middle third"))


def foot(level, width, leg_height):
    # Sole along the bottom row (the anchor is the bottom-left corner), toes
    # to the left, the heel of the foot over the stack, the leg going up.
    h = leg_height
    ankle = width * 0.62
    body = f'''  <path d="M{ankle - 55} 0 V{h - 150} C{ankle - 60} {h - 110} {width * 0.28} {h - 110} {width * 0.14} {h - 80}
           C18 {h - 66} 8 {h - 40} 10 {h - 20} C12 {h - 6} 30 {h - 4} 60 {h - 4} H{width - 40}
           C{width - 10} {h - 4} {width - 6} {h - 40} {ankle + 55} {h - 120} V0 Z"
        fill="{SKIN}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M{ankle + 20} 0 V{h - 130} C{width - 30} {h - 50} {width - 20} {h - 12} {width - 44} {h - 8}
           C{width - 20} {h - 30} {width - 40} {h - 80} {ankle + 50} {h - 122} V0 Z" fill="{SKIN_SHADE}"/>
  <rect x="{ankle - 45}" y="0" width="24" height="{h - 170}" rx="10" {HIGHLIGHT}/>
  <g fill="#FF7EB6" stroke="{INK}" stroke-width="2">
    <ellipse cx="24" cy="{h - 28}" rx="11" ry="8"/>
    <ellipse cx="52" cy="{h - 44}" rx="8" ry="6"/>
    <ellipse cx="74" cy="{h - 54}" rx="7" ry="5"/>
  </g>
  <path d="M{ankle - 40} {h - 100} q 20 12 42 0" fill="none" stroke="{SKIN_DEEP}" stroke-width="3" stroke-linecap="round"/>'''
    write_image(f"level_{level}_foot", svg(width, h, body,
                f"level {level} foot: sole on the bottom row, toes left, leg up to the hem"))


def hammer(level, width, height, face_x, head_y, head_w, head_h):
    # The grip at the top centre (the anchor), the handle running down to the
    # head, whose right face meets the heels.
    grip = width / 2
    left = face_x - head_w
    body = f'''  <path d="M{grip} 10 L{left + head_w / 2} {head_y - head_h / 2 + 4}" stroke="{INK}" stroke-width="22"
        stroke-linecap="round"/>
  <path d="M{grip} 10 L{left + head_w / 2} {head_y - head_h / 2 + 4}" stroke="#C98A4B" stroke-width="14"
        stroke-linecap="round"/>
  <circle cx="{grip}" cy="14" r="12" fill="#8B5E3C" stroke="{INK}" stroke-width="3"/>
  <rect x="{left}" y="{head_y - head_h / 2}" width="{head_w}" height="{head_h}" rx="{head_h * 0.2}"
        fill="#9AA5B8" stroke="{INK}" stroke-width="4"/>
  <rect x="{left + head_w * 0.55}" y="{head_y - head_h / 2 + 4}" width="{head_w * 0.4}" height="{head_h - 8}"
        rx="{head_h * 0.15}" fill="#6F7A8E"/>
  <rect x="{face_x - 14}" y="{head_y - head_h / 2}" width="14" height="{head_h}" rx="4" fill="#C7CFDB"
        stroke="{INK}" stroke-width="3"/>
  <rect x="{left + 8}" y="{head_y - head_h / 2 + 6}" width="{head_w * 0.4}" height="{head_h * 0.22}" rx="4" {HIGHLIGHT}/>'''
    write_image(f"level_{level}_hammer", svg(width, height, body,
                f"level {level} mallet: grip at the top centre, face at x {face_x}"))


def star(level, size):
    c = size / 2
    points = []
    for i in range(16):
        r = c - 4 if i % 2 == 0 else c * 0.45
        a = math.pi * i / 8
        points.append(f"{c + r * math.cos(a):.1f},{c + r * math.sin(a):.1f}")
    body = f'''  <polygon points="{' '.join(points)}" fill="#FFD23F" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>
  <circle cx="{c}" cy="{c}" r="{c * 0.28}" fill="#FFFFFF"/>'''
    write_image(f"level_{level}_star", svg(size, size, body, f"level {level} spark of a blow"))


def air(level, width, height):
    body = f'''  <g fill="#FFFFFF" stroke="{INK}" stroke-width="3">
    <circle cx="{width * 0.2}" cy="{height * 0.62}" r="{height * 0.3}"/>
    <circle cx="{width * 0.45}" cy="{height * 0.45}" r="{height * 0.38}"/>
    <circle cx="{width * 0.72}" cy="{height * 0.6}" r="{height * 0.3}"/>
  </g>
  <g fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round">
    <path d="M{width * 0.9} {height * 0.3} l10 -8"/><path d="M{width * 0.92} {height * 0.55} l14 0"/>
  </g>'''
    write_image(f"level_{level}_air", svg(width, height, body, f"level {level} puff where the foot lands"))


def skirt(level, width, height, fill, shade):
    frills = " ".join(f"a {width / 16:.1f} 18 0 0 1 {-width / 8:.1f} 0" for _ in range(8))
    body = f'''  <path d="M{width * 0.18} 0 H{width * 0.82} L{width - 6} {height - 30} {frills} Z"
        fill="{fill}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M{width * 0.6} 0 H{width * 0.82} L{width - 6} {height - 30} H{width * 0.75} Z" fill="{shade}"/>
  <path d="M{width * 0.08} {height - 50} H{width * 0.92}" stroke="#FFD23F" stroke-width="8"/>
  <path d="M{width * 0.25} 8 L{width * 0.16} {height - 60}" stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="16"
        stroke-linecap="round"/>'''
    write_image(f"level_{level}_top_bg", svg(width, height, body, f"level {level} skirt hem the leg comes out of"))


def foot_flash():
    body = f'''  <polygon points="60,4 72,40 112,28 84,58 116,86 74,80 64,116 50,82 8,96 36,62 6,30 48,40"
        fill="#E53935" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>
  <polygon points="60,30 66,48 88,44 72,60 86,78 64,70 58,90 50,70 30,76 44,60 30,42 52,48" fill="#FFD23F"/>'''
    write_image("level_7_hit_foot", svg(120, 120, body, "a blow on the foot: a red flash"))


# Per level (colours from its icon): heel, foot (width, height), mallet (width, height, face x, head
# y, head width and height), spark, puff and hem sizes.
LEVELS = {
    7: dict(heel=(220, 98, "#FF7EB6", "#D9659A"), foot=(380, 570), hammer=(370, 170, 185 + 168, 112, 120, 86), star=96,
            air=(130, 70), skirt=(470, 460, "#A55EEA", "#8449BB")),
    15: dict(heel=(180, 54, "#26C6DA", "#1E9EAE"), foot=(360, 560), hammer=(260, 160, 130 + 52, 118, 92, 56), star=80,
             air=(110, 60), skirt=(440, 460, "#FF9F43", "#D98236")),
}

for level, sizes in LEVELS.items():
    heel(level, *sizes["heel"])
    foot(level, *sizes["foot"])
    hammer(level, *sizes["hammer"])
    star(level, sizes["star"])
    air(level, *sizes["air"])
    skirt(level, *sizes["skirt"])
foot_flash()
