#!/usr/bin/env python3
"""Writes assets/sheets/level_11_mahjong/frames.tsv: the pips of every tile
face of level 11, as SVG fragments for the sheet's template.

Each suit draws its number as that many pips in one dice-like layout per
number, so two tiles of the same number look the same at a glance:
bing = coins, feng = wind swirls (1 to 6), wan = diamonds, tiao = bamboo.

    python3 tools/art/levels/mahjong_faces.py
"""
from pathlib import Path

# Pip centres in the 96 x 144 face, by number, and the pip radius.
LAYOUT = {
    1: [(48, 72)],
    2: [(48, 36), (48, 108)],
    3: [(22, 30), (48, 72), (74, 114)],
    4: [(26, 40), (70, 40), (26, 104), (70, 104)],
    5: [(24, 32), (72, 32), (48, 72), (24, 112), (72, 112)],
    6: [(26, 28), (70, 28), (26, 72), (70, 72), (26, 116), (70, 116)],
    7: [(18, 20), (48, 36), (78, 52), (26, 94), (70, 94), (26, 126), (70, 126)],
    8: [(26, 20), (70, 20), (26, 55), (70, 55), (26, 89), (70, 89), (26, 124), (70, 124)],
    9: [(18, 28), (48, 28), (78, 28), (18, 72), (48, 72), (78, 72), (18, 116), (48, 116), (78, 116)],
}
RADIUS = {1: 28, 2: 18, 3: 15, 4: 16, 5: 15, 6: 14, 7: 12, 8: 12, 9: 12}
COIN_COLOURS = ["#E53935", "#3FA7E0", "#4CAF50"]
INK = "#2B2B3A"


def coin(n, i, x, y, r):
    c = COIN_COLOURS[(i + n) % 3]
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" stroke="{INK}" stroke-width="2"/>'
            f'<circle cx="{x}" cy="{y}" r="{r * 0.55:.1f}" fill="#FFF4E0"/>'
            f'<circle cx="{x}" cy="{y}" r="{r * 0.3:.1f}" fill="{c}"/>')


def swirl(n, i, x, y, r):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#26C6DA" stroke="{INK}" stroke-width="2"/>'
            f'<path d="M{x - r * 0.55:.1f} {y} A{r * 0.55:.1f} {r * 0.55:.1f} 0 1 1 {x} {y + r * 0.55:.1f} '
            f'A{r * 0.3:.1f} {r * 0.3:.1f} 0 1 1 {x + r * 0.05:.1f} {y - r * 0.05:.1f}" fill="none" '
            f'stroke="#FFFFFF" stroke-width="{max(2.0, r * 0.18):.1f}" stroke-linecap="round"/>')


def diamond(n, i, x, y, r):
    r *= 1.15
    c = "#E53935" if i % 2 == 0 else "#F5A623"
    return (f'<polygon points="{x},{y - r:.1f} {x + r * 0.62:.1f},{y} {x},{y + r:.1f} {x - r * 0.62:.1f},{y}" '
            f'fill="{c}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
            f'<polygon points="{x},{y - r * 0.5:.1f} {x + r * 0.22:.1f},{y} {x},{y + r * 0.15:.1f} '
            f'{x - r * 0.22:.1f},{y}" fill="#FFFFFF" fill-opacity="0.5"/>')


def bamboo(n, i, x, y, r):
    w, h = (30, 112) if n == 1 else (r * 1.1, r * 2.5)
    c = "#E53935" if (i + n) % 4 == 0 else "#4CAF50"
    return (f'<rect x="{x - w / 2:.1f}" y="{y - h / 2:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{w / 2:.1f}" '
            f'fill="{c}" stroke="{INK}" stroke-width="2"/>'
            f'<rect x="{x - w / 2:.1f}" y="{y - 2}" width="{w:.1f}" height="4" fill="{INK}" fill-opacity="0.55"/>'
            f'<rect x="{x - w / 2 + 3:.1f}" y="{y - h / 2 + 5:.1f}" width="{max(w / 4, 2):.1f}" '
            f'height="{h / 2 - 10:.1f}" rx="1.5" fill="#FFFFFF" fill-opacity="0.45"/>')


SUITS = [("bing", coin, 9), ("feng", swirl, 6), ("wan", diamond, 9), ("tiao", bamboo, 9)]


def main():
    rows = ["frame\tpips"]
    for suit, pip, highest in SUITS:
        for n in range(1, highest + 1):
            pips = "".join(pip(n, i, x, y, RADIUS[n]) for i, (x, y) in enumerate(LAYOUT[n]))
            rows.append(f"level_11_{suit}_{n}\t{pips}")
    out = Path(__file__).resolve().parents[3] / "assets/sheets/level_11_mahjong/frames.tsv"
    out.write_text("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
