#!/usr/bin/env python3
"""Wraps the hand-drawn level pictures in the shared button and icon frames.

Pictures live in tools/art/levels/pictures/ as small standalone SVGs:
  level_N_icon.svg      the television scene: a 200 x 150 picture with 7 px of
                        background bleeding above and below (viewBox 0 -7 200 164);
  level_N_button.svg    one pictogram for all of a level's bottom buttons, or
  level_N_button_K.svg  a pictogram for button K alone,
with button pictograms centred on (0, 0). This script writes
assets/images/level_N_icon.svg and level_N_button_K.svg around them, so every
level shares one frame. Run it after editing a picture; commit both.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[3]
PICTURES = pathlib.Path(__file__).resolve().parent / "pictures"
OUT = ROOT / "assets" / "images"

INK = "#2B2B3A"

# Two stops of one palette colour per button family (top, bottom).
COLOURS = {
    "sky": ("#6EC6F5", "#3FA7E0"),
    "grass": ("#7ED957", "#4CAF50"),
    "sun": ("#FFD23F", "#F5A623"),
    "danger": ("#FF6B6B", "#E53935"),
    "orange": ("#FFB46B", "#F08A2C"),
    "pink": ("#FF9CC8", "#F0609E"),
    "purple": ("#B97BF0", "#8E45D6"),
    "teal": ("#4FD6E6", "#12A9BD"),
}

BUTTON_HEIGHT = 150
# Level 23's mice sit just above the bottom edge, so its buttons stay low.
LOW_BUTTON_HEIGHT = 84

# level -> (button count, colour family, button height)
LEVELS = {
    1: (3, "orange", BUTTON_HEIGHT),
    2: (3, "orange", BUTTON_HEIGHT),
    3: (1, "pink", BUTTON_HEIGHT),
    4: (0, None, 0),
    5: (3, "sun", BUTTON_HEIGHT),
    6: (1, "orange", BUTTON_HEIGHT),
    7: (1, "sky", BUTTON_HEIGHT),
    8: (0, None, 0),
    9: (2, "grass", BUTTON_HEIGHT),
    10: (3, "danger", BUTTON_HEIGHT),
    11: (3, "sun", BUTTON_HEIGHT),
    12: (3, "purple", BUTTON_HEIGHT),
    13: (2, "danger", BUTTON_HEIGHT),
    14: (4, "sky", BUTTON_HEIGHT),
    15: (1, "purple", BUTTON_HEIGHT),
    16: (3, "sun", BUTTON_HEIGHT),
    17: (3, "danger", BUTTON_HEIGHT),
    18: (3, "pink", BUTTON_HEIGHT),
    19: (0, None, 0),
    20: (2, "orange", BUTTON_HEIGHT),
    21: (1, "sky", BUTTON_HEIGHT),
    22: (1, "teal", BUTTON_HEIGHT),
    23: (3, "sun", LOW_BUTTON_HEIGHT),
    24: (0, None, 0),
    25: (3, "pink", BUTTON_HEIGHT),
    26: (3, "sky", BUTTON_HEIGHT),
}

# The television's screen opening is 184 x 140; the list centres it on the
# icon, the instruction card 11 px lower, so the icon is taller than the
# opening and keeps its subject inside the middle 140 rows.
ICON_W, ICON_H, ICON_R = 200, 164, 18
ICON_BLEED = 7


def button_widths(count):
    """Widths that tile the 640-wide bottom edge the way the game lays buttons out."""
    if count == 3:
        xs = [0, 215, 430]
    else:
        xs = [i * 640 // count for i in range(count)]
    return [(xs[i + 1] if i + 1 < count else 640) - xs[i] for i in range(count)]


def inner_svg(path):
    """The children of a picture's root element, ready to be inlined."""
    text = path.read_text()
    match = re.search(r"<svg[^>]*>(.*)</svg>", text, re.S)
    if not match:
        sys.exit(f"{path}: no <svg> root")
    return match.group(1).strip("\n")


def button_svg(width, height, colour, picture):
    top, bottom = COLOURS[colour]
    body_h = height - 14
    radius = min(24, body_h // 2)
    cx, cy = width / 2, 4 + body_h / 2
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">
  <defs>
    <linearGradient id="frame-fill" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{top}"/>
      <stop offset="1" stop-color="{bottom}"/>
    </linearGradient>
  </defs>
  <rect x="4" y="10" width="{width - 8}" height="{body_h}" rx="{radius}" fill="#000000" fill-opacity="0.25"/>
  <rect x="4" y="4" width="{width - 8}" height="{body_h}" rx="{radius}" fill="url(#frame-fill)" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <rect x="16" y="11" width="{width - 32}" height="{round(body_h * 0.34)}" rx="{max(6, radius - 8)}" fill="#FFFFFF" fill-opacity="0.3"/>
  <g transform="translate({cx:g} {cy:g})">
{picture}
  </g>
</svg>
"""


def icon_svg(picture):
    r = ICON_R
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{ICON_W}" height="{ICON_H}" viewBox="0 0 {ICON_W} {ICON_H}">
  <defs>
    <clipPath id="frame-screen">
      <rect x="0" y="0" width="{ICON_W}" height="{ICON_H}" rx="{r}"/>
    </clipPath>
  </defs>
  <g clip-path="url(#frame-screen)">
    <g transform="translate(0 {ICON_BLEED})">
{picture}
    </g>
    <path d="M0 0 H{ICON_W * 0.62:g} L{ICON_W * 0.3:g} {ICON_H} H0 Z" fill="#FFFFFF" fill-opacity="0.12"/>
  </g>
  <rect x="1.5" y="1.5" width="{ICON_W - 3}" height="{ICON_H - 3}" rx="{r - 1.5:g}" fill="none" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>
</svg>
"""


def main():
    written = 0
    for level, (count, colour, height) in LEVELS.items():
        icon = PICTURES / f"level_{level}_icon.svg"
        if icon.exists():
            (OUT / f"level_{level}_icon.svg").write_text(icon_svg(inner_svg(icon)))
            written += 1
        for k, width in enumerate(button_widths(count), start=1):
            own = PICTURES / f"level_{level}_button_{k}.svg"
            shared = PICTURES / f"level_{level}_button.svg"
            source = own if own.exists() else shared
            if not source.exists():
                continue
            (OUT / f"level_{level}_button_{k}.svg").write_text(
                button_svg(width, height, colour, inner_svg(source)))
            written += 1
    print(f"frames: wrote {written} images")


if __name__ == "__main__":
    main()
