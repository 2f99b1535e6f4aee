#!/usr/bin/env python3
"""Draws level 9's art: the country road, the player's bear running up it
(seen from behind, honey-coloured with a red cap and scarf), the big brown
bears that come up from behind, the house at the road's far end and the
roadside tree.

The road follows the lanes the bears run in: at the player's depth (bottom +
520, row 616) the lanes are at x 100, 320 and 540; towards the horizon (row
513) they close in to 270, 320 and 370, and towards the bottom edge they
spread far past the screen's sides, so the road swings up over a rise. The
coming bears are drawn 1 / 0.6 as big as the player's bear, since they shrink
to 0.6 by the time they draw level with it.

    python3 tools/art/levels/bear_road.py

writes plain SVG into assets/images/ and assets/sheets/level_9_*/; commit both.
"""
import math

from svgfiles import HIGHLIGHT, INK, svg, write_image, write_sheet

HONEY, HONEY_DARK = "#F5A623", "#D18A12"
BROWN, BROWN_DARK = "#8B5E3C", "#6B4529"


def row(y):
    return 1136 - y


def road_background():
    # Road edges and lane dividers as one cubic each from below the bottom
    # edge to the crest at the horizon, mirrored about the middle.
    def curve(points):
        (x0, y0), (x1, y1), (x2, y2), (x3, y3) = points
        return f"M{x0} {row(y0)} C {x1} {row(y1)}, {x2} {row(y2)}, {x3} {row(y3)}"

    def mirrored(points):
        return [(640 - x, y) for x, y in points]

    left_edge = [(-520, -60), (-300, 450), (60, 580), (246, 623)]
    divider = [(8, -60), (100, 300), (220, 560), (296, 623)]
    right_edge = list(reversed(mirrored(left_edge)))
    road = (f'<path d="{curve(left_edge)} L {right_edge[0][0]} {row(right_edge[0][1])} '
            f'C {right_edge[1][0]} {row(right_edge[1][1])}, {right_edge[2][0]} {row(right_edge[2][1])}, '
            f'{right_edge[3][0]} {row(right_edge[3][1])} Z" fill="url(#road)"/>')
    edges = "".join(f'<path d="{curve(points)}" fill="none" stroke="#FFF4E0" stroke-width="8"/>'
                    for points in (left_edge, mirrored(left_edge)))
    dividers = (f'<g fill="none" stroke="#FFF4E0" stroke-width="9" stroke-dasharray="46 40">'
                f'<path d="{curve(divider)}"/><path d="{curve(mirrored(divider))}"/></g>')
    body = f'''  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6EC6F5"/><stop offset="1" stop-color="#D6F0FF"/></linearGradient>
    <linearGradient id="grass" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#B9E0A8"/><stop offset="1" stop-color="#7ED957"/></linearGradient>
    <linearGradient id="road" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#C9C2B8"/><stop offset="1" stop-color="#9E968C"/></linearGradient>
  </defs>
  <rect width="640" height="{row(623)}" fill="url(#sky)"/>
  <path d="M0 {row(623)} C80 {row(673)} 170 {row(663)} 240 {row(630)} C300 {row(657)} 380 {row(673)} 460 {row(643)} C540 {row(667)} 600 {row(663)} 640 {row(647)} V{row(623)} Z" fill="#A9D49A"/>
  <rect y="{row(623)}" width="640" height="623" fill="url(#grass)"/>
  {road}
  {edges}
  {dividers}
  <g fill="#FFFFFF" fill-opacity="0.8">
    <path d="M70 300 a26 26 0 0 1 46 -12 a32 32 0 0 1 60 6 a22 22 0 0 1 16 36 h-112 a20 20 0 0 1 -10 -30 z"/>
    <path d="M450 200 a20 20 0 0 1 36 -10 a26 26 0 0 1 48 4 a18 18 0 0 1 12 30 h-88 a16 16 0 0 1 -8 -24 z"/>
  </g>'''
    return svg(640, 1136, body, "Country road of three lanes, swinging up over a rise to the horizon at row 513.")


def bear_back(phase, fur, fur_dark, cap=False, w=150, h=170, s=1.0):
    """A bear seen from behind, running: phase 0..1 swings the legs and arms."""
    def p(v):
        return v * s
    cx = w / 2
    swing = math.sin(phase * 2 * math.pi)
    bob = -abs(swing) * p(5)
    out = [f'<ellipse cx="{cx}" cy="{h - p(8)}" rx="{p(46)}" ry="{p(8)}" fill="#000000" fill-opacity="0.18"/>']
    # Legs: the one pushing back shows its sole.
    for side, amount in ((-1, swing), (1, -swing)):
        lx = cx + side * p(22)
        ly = h - p(30) + bob - max(0.0, amount) * p(14)
        out.append(f'<ellipse cx="{lx:.1f}" cy="{ly:.1f}" rx="{p(17)}" ry="{p(21)}" fill="{fur_dark}" stroke="{INK}" stroke-width="4"/>')
        if amount > 0.2:
            out.append(f'<ellipse cx="{lx:.1f}" cy="{ly + p(8):.1f}" rx="{p(10)}" ry="{p(8)}" fill="#F3DFC1" stroke="{INK}" stroke-width="2.5"/>')
    body_y = h - p(70) + bob
    out.append(f'<ellipse cx="{cx}" cy="{body_y:.1f}" rx="{p(44)}" ry="{p(40)}" fill="{fur}" stroke="{INK}" stroke-width="4"/>')
    out.append(f'<path d="M{cx + p(30):.1f} {body_y - p(24):.1f} A {p(44)} {p(40)} 0 0 1 {cx - p(10):.1f} {body_y + p(40):.1f} A {p(40)} {p(34)} 0 0 0 {cx + p(30):.1f} {body_y - p(24):.1f} Z" fill="{fur_dark}" fill-opacity="0.6"/>')
    out.append(f'<circle cx="{cx}" cy="{body_y + p(26):.1f}" r="{p(9)}" fill="{fur_dark}" stroke="{INK}" stroke-width="3"/>')
    # Arms swinging opposite to the legs.
    for side, amount in ((-1, -swing), (1, swing)):
        ax = cx + side * p(44)
        ay = body_y - p(10) + amount * p(12)
        out.append(f'<ellipse cx="{ax:.1f}" cy="{ay:.1f}" rx="{p(13)}" ry="{p(20)}" transform="rotate({side * 20 + amount * 15:.1f} {ax:.1f} {ay:.1f})" fill="{fur}" stroke="{INK}" stroke-width="4"/>')
    head_y = body_y - p(52)
    for side in (-1, 1):
        out.append(f'<circle cx="{cx + side * p(26):.1f}" cy="{head_y - p(26):.1f}" r="{p(13)}" fill="{fur}" stroke="{INK}" stroke-width="4"/>')
        out.append(f'<circle cx="{cx + side * p(26):.1f}" cy="{head_y - p(26):.1f}" r="{p(6)}" fill="{fur_dark}"/>')
    out.append(f'<circle cx="{cx}" cy="{head_y:.1f}" r="{p(34)}" fill="{fur}" stroke="{INK}" stroke-width="4"/>')
    out.append(f'<ellipse cx="{cx - p(12):.1f}" cy="{head_y - p(14):.1f}" rx="{p(10)}" ry="{p(6)}" {HIGHLIGHT}/>')
    if cap:
        out.append(f'<path d="M{cx - p(32):.1f} {head_y - p(4):.1f} C {cx - p(32):.1f} {head_y - p(44):.1f}, {cx + p(32):.1f} {head_y - p(44):.1f}, {cx + p(32):.1f} {head_y - p(4):.1f} Z" fill="#E53935" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
        out.append(f'<circle cx="{cx}" cy="{head_y - p(34):.1f}" r="{p(6)}" fill="#FFF4E0" stroke="{INK}" stroke-width="3"/>')
        flutter = swing * p(6)
        out.append(f'<path d="M{cx - p(30):.1f} {head_y + p(28):.1f} Q {cx} {head_y + p(38):.1f} {cx + p(30):.1f} {head_y + p(28):.1f} L{cx + p(54):.1f} {head_y + p(40) + flutter:.1f} L{cx + p(48):.1f} {head_y + p(54) + flutter:.1f} L{cx + p(24):.1f} {head_y + p(40):.1f} Z" fill="#E53935" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"/>')
    else:
        # Its snout shows past its cheek as it glances ahead.
        out.append(f'<ellipse cx="{cx + p(30):.1f}" cy="{head_y + p(8):.1f}" rx="{p(10)}" ry="{p(8)}" fill="#F3DFC1" stroke="{INK}" stroke-width="3"/>')
        out.append(f'<circle cx="{cx + p(38):.1f}" cy="{head_y + p(5):.1f}" r="{p(4)}" fill="{INK}"/>')
    return svg(w, h, "".join(out), "A bear running up the road, seen from behind.")


def player_frames():
    return [bear_back(i / 4, HONEY, HONEY_DARK, cap=True) for i in range(4)]


def coming_frames():
    # 1 / 0.6 as big, so level with the player's bear they match in size.
    return [bear_back(i / 4 + 0.125, BROWN, BROWN_DARK, w=250, h=284, s=1 / 0.6) for i in range(4)]


def house():
    body = (f'<rect x="24" y="56" width="112" height="70" fill="#FFF4E0" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M12 60 L80 10 L148 60 Z" fill="#FF6B6B" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<rect x="66" y="84" width="28" height="42" rx="4" fill="#8B5E3C" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="34" y="72" width="22" height="22" fill="#BDE8FF" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="104" y="72" width="22" height="22" fill="#BDE8FF" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="104" y="20" width="14" height="26" fill="#C0392B" stroke="{INK}" stroke-width="3"/>')
    return svg(160, 130, body, "The house at the end of the road.")


def tree():
    body = (f'<rect x="78" y="170" width="26" height="100" rx="6" fill="#8B5E3C" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="90" cy="110" r="74" fill="#4CAF50" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="48" cy="150" r="40" fill="#4CAF50" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="134" cy="146" r="40" fill="#4CAF50" stroke="{INK}" stroke-width="4"/>'
            '<circle cx="90" cy="110" r="70" fill="#4CAF50"/><circle cx="48" cy="150" r="36" fill="#4CAF50"/><circle cx="134" cy="146" r="36" fill="#4CAF50"/>'
            '<path d="M150 90 A 74 74 0 0 1 110 178 A 60 60 0 0 0 150 90 Z" fill="#3A8F3E"/>'
            f'<ellipse cx="62" cy="70" rx="22" ry="12" {HIGHLIGHT}/>')
    return svg(180, 272, body, "A roadside tree, its trunk's foot on the bottom edge.")


def main():
    write_image("level_9_bg", road_background())
    frames = player_frames()
    write_sheet("level_9_bear", frames, first=1)
    write_image("level_9_bear_2", frames[1])
    write_sheet("level_9_a_bear", coming_frames(), first=1)
    write_image("level_9_house", house())
    write_image("level_9_tree", tree())


if __name__ == "__main__":
    main()
