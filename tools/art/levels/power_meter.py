#!/usr/bin/env python3
"""Draws level 21's play art: the pumpkin with a cheeky face, the wooden
ruler it jumps along, and the power meter under it: a bar that warms from
green to orange towards the gold max zone at its right end, red past it, and
the white marker line that sweeps along it.

The meter is 610 x 76 centred on (320, bottom + 298), so its left end is at
x 15 and its right end at 625; the max zone's 88 x 56 starts at x 453 and
the game shrinks it towards the left. The ruler is 1700 x 136 at scale 0.81
with its top edge under the pumpkin (bottom + 530); the game lays two copies
end to end, so its ticks repeat every 100 of its own points and the seam is
invisible.

    python3 tools/art/levels/power_meter.py

writes plain SVG into assets/images/; commit both.
"""
from svgfiles import HIGHLIGHT, INK, svg, write_image

METER_W, METER_H = 610, 76
ZONE_LEFT = 453 - 15  # the zone's left edge in the meter's own columns


def meter():
    body = (
        '<defs><linearGradient id="power" x1="0" y1="0" x2="1" y2="0">'
        '<stop offset="0" stop-color="#7ED957"/><stop offset="0.45" stop-color="#FFD23F"/>'
        '<stop offset="1" stop-color="#FF9F43"/></linearGradient></defs>'
        f'<rect x="3" y="3" width="{METER_W - 6}" height="{METER_H - 6}" rx="20" fill="#3A3550" stroke="{INK}" stroke-width="4"/>'
        f'<rect x="14" y="14" width="{ZONE_LEFT - 14}" height="{METER_H - 28}" rx="10" fill="url(#power)"/>'
        f'<rect x="{ZONE_LEFT}" y="14" width="{METER_W - 14 - ZONE_LEFT}" height="{METER_H - 28}" rx="10" fill="#E53935"/>'
        f'<path d="M{ZONE_LEFT + 100} 14 l 20 24 -20 24 M{ZONE_LEFT + 122} 14 l 20 24 -20 24" fill="none" stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
        f'<rect x="20" y="17" width="{METER_W - 40}" height="9" rx="4" {HIGHLIGHT}/>'
        + "".join(f'<path d="M{x} {METER_H - 14} v-10" stroke="{INK}" stroke-opacity="0.35" stroke-width="3"/>'
                  for x in range(60, ZONE_LEFT, 50)))
    return svg(METER_W, METER_H, body, "The power meter: green to orange up to the max zone, red past it.")


def zone():
    body = ('<defs><linearGradient id="gold" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#FFF1A8"/><stop offset="1" stop-color="#F5A623"/></linearGradient></defs>'
            f'<rect x="1.5" y="1.5" width="85" height="53" rx="6" fill="url(#gold)" stroke="{INK}" stroke-width="3"/>'
            '<path d="M44 10 l7 13 15 2 -11 10 3 15 -14 -7 -14 7 3 -15 -11 -10 15 -2 z" fill="#FFFFFF" stroke="#F5A623" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<rect x="6" y="6" width="76" height="8" rx="4" {HIGHLIGHT}/>')
    return svg(88, 56, body, "The max zone: gold with a star; the game narrows it from the right.")


def line():
    body = (f'<path d="M4 4 L22 4 L13 18 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<rect x="9" y="16" width="8" height="82" rx="4" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M4 108 L22 108 L13 94 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    return svg(26, 112, body, "The sweeping marker line.")


def ruler():
    w, h = 1700, 136
    ticks = []
    for x in range(0, w, 20):
        major = x % 100 == 0
        length = 44 if major else 22
        ticks.append(f'<path d="M{x + 10} 18 v{length}" stroke="{INK}" stroke-width="{5 if major else 3}" stroke-linecap="round"/>')
        if major:
            ticks.append(f'<circle cx="{x + 10}" cy="86" r="8" fill="#F5A623" stroke="{INK}" stroke-width="3"/>')
    body = (f'<rect x="0" y="8" width="{w}" height="{h - 26}" fill="#F3DFC1"/>'
            f'<rect x="0" y="{h - 38}" width="{w}" height="20" fill="#D9BE95"/>'
            f'<path d="M0 8 H{w}" stroke="{INK}" stroke-width="6"/><path d="M0 {h - 18} H{w}" stroke="{INK}" stroke-width="6"/>'
            f'<rect x="0" y="{h - 15}" width="{w}" height="15" fill="#000000" fill-opacity="0.15"/>'
            + "".join(ticks))
    return svg(w, h, body, "The wooden ruler's tile; two lie end to end.")


def pumpkin():
    body = (
        '<path d="M60 18 C 58 8, 64 2, 72 4" fill="none" stroke="#4CAF50" stroke-width="7" stroke-linecap="round"/>'
        f'<path d="M60 18 C 58 8, 64 2, 72 4" fill="none" stroke="{INK}" stroke-width="2" stroke-linecap="round" stroke-opacity="0.4"/>'
        f'<path d="M66 16 C 78 4, 92 10, 90 18 C 84 20, 74 20, 66 16 Z" fill="#7ED957" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
        f'<ellipse cx="30" cy="58" rx="24" ry="38" fill="#FF9F43" stroke="{INK}" stroke-width="4"/>'
        f'<ellipse cx="90" cy="58" rx="24" ry="38" fill="#FF9F43" stroke="{INK}" stroke-width="4"/>'
        f'<ellipse cx="60" cy="58" rx="30" ry="42" fill="#FFA95C" stroke="{INK}" stroke-width="4"/>'
        '<path d="M96 30 C 118 50, 116 82, 90 94 C 104 76, 104 50, 96 30 Z" fill="#E0801F"/>'
        f'<ellipse cx="40" cy="34" rx="10" ry="6" {HIGHLIGHT}/>'
        f'<ellipse cx="48" cy="54" rx="7" ry="8" fill="#FFFFFF" stroke="{INK}" stroke-width="2.5"/><circle cx="50" cy="55" r="3.5" fill="{INK}"/><circle cx="49" cy="53" r="1.2" fill="#FFFFFF"/>'
        f'<ellipse cx="74" cy="54" rx="7" ry="8" fill="#FFFFFF" stroke="{INK}" stroke-width="2.5"/><circle cx="76" cy="55" r="3.5" fill="{INK}"/><circle cx="75" cy="53" r="1.2" fill="#FFFFFF"/>'
        f'<path d="M46 72 Q 62 88 78 70 Q 62 78 46 72 Z" fill="#C0392B" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
        '<circle cx="38" cy="70" r="5" fill="#FF7EB6" fill-opacity="0.6"/><circle cx="86" cy="70" r="5" fill="#FF7EB6" fill-opacity="0.6"/>')
    # Room above the stem puts the centre (where it spins) 56 above its base,
    # so it sits on the ruler's top edge.
    return svg(120, 112, f'<g transform="translate(0 12)">{body}</g>', "The pumpkin; it spins once on every jump.")


def main():
    write_image("level_21_move_bg", meter())
    write_image("level_21_max", zone())
    write_image("level_21_move_line", line())
    write_image("level_21_ruler", ruler())
    write_image("level_21_nangua", pumpkin())


if __name__ == "__main__":
    main()
