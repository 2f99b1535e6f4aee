#!/usr/bin/env python3
"""Draws level 22's card and, in every language folder, the sheet of its six
colour words and six colour blobs. Word n names colour n: the card matches
when its word and its blob carry the same number.

The card (520 x 380, shown at (320, bottom + 455)) holds the word centred at
(260, 270) and the blob at (260, 95) from its bottom left, so the word sits
in the card's upper band and the blob in its lower one.

    python3 tools/art/levels/word_colour.py

writes plain SVG into assets/images/ and assets/lang/*/sheets/level_22_piao/.
"""
import shutil

from svgfiles import HIGHLIGHT, INK, ROOT, svg, write_image

LANG = ROOT / "assets" / "lang"

COLOURS = (  # fill, shade
    ("#FF6B6B", "#E53935"),
    ("#FFD23F", "#F5A623"),
    ("#7ED957", "#4CAF50"),
    ("#3FA7E0", "#2B7FB8"),
    ("#A55EEA", "#7E3FC0"),
    ("#FF9F43", "#E07B1A"),
)

WORDS = {  # folder: (font family, the six names in colour order)
    "en": ("League Spartan", ("RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE")),
    "zh-Hans": ("Noto Sans CJK SC", ("红色", "黄色", "绿色", "蓝色", "紫色", "橙色")),
    "ko": ("Noto Sans CJK KR", ("빨강", "노랑", "초록", "파랑", "보라", "주황")),
    "ja": ("Noto Sans CJK JP", ("あか", "きいろ", "みどり", "あお", "むらさき", "オレンジ")),
}

WORD_W, WORD_H = 440, 130
BLOB_W, BLOB_H = 300, 150


def card_svg():
    body = f'''  <rect x="14" y="16" width="500" height="360" rx="28" fill="#00000040"/>
  <rect x="6" y="6" width="500" height="360" rx="28" fill="#FFF4E0" stroke="#8B5E3C" stroke-width="6"/>
  <rect x="22" y="22" width="468" height="150" rx="18" fill="#FFFFFF" stroke="#F3DFC1" stroke-width="4"/>
  <rect x="22" y="196" width="468" height="154" rx="18" fill="#F3DFC1" fill-opacity="0.6"/>
  <rect x="30" y="28" width="140" height="12" rx="6" {HIGHLIGHT}/>
  <circle cx="256" cy="184" r="9" fill="#8B5E3C"/>'''
    return svg(520, 380, body, "The card: a word in its upper band, a colour in its lower one.")


def word_svg(text, family, number):
    # As large as fits 400 wide: Latin capitals run about 0.7 of the size, CJK a whole one.
    advance = 0.7 if family == "League Spartan" else 1.0
    size = min(84, int(400 / (advance * len(text))))
    # The baseline a little below the middle centres capitals and CJK alike.
    baseline = WORD_H / 2 + size * 0.36
    body = f'''  <text x="{WORD_W / 2}" y="{baseline:.1f}" font-family="{family}" font-weight="bold" font-size="{size}"
        text-anchor="middle" fill="{INK}">{text}</text>'''
    return svg(WORD_W, WORD_H, body, f"Colour word {number}.")


def blob_svg(number):
    fill, shade = COLOURS[number]
    body = f'''  <path d="M40 80 C 30 40, 80 18, 130 28 C 170 8, 240 14, 262 50 C 292 60, 290 110, 258 122 C 236 146, 170 142, 140 132 C 100 146, 44 140, 40 110 C 14 104, 16 84, 40 80 Z"
        fill="{fill}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M258 122 C 236 146, 170 142, 140 132 C 170 128, 230 124, 262 94 C 270 104, 268 116, 258 122 Z" fill="{shade}"/>
  <ellipse cx="96" cy="52" rx="30" ry="12" transform="rotate(-12 96 52)" {HIGHLIGHT}/>
  <circle cx="282" cy="30" r="9" fill="{fill}" stroke="{INK}" stroke-width="3"/>
  <circle cx="20" cy="128" r="6" fill="{fill}" stroke="{INK}" stroke-width="3"/>'''
    return svg(BLOB_W, BLOB_H, body, f"Colour {number}, a blob of paint.")


def main():
    write_image("level_22_bg1", card_svg())
    for folder, (family, names) in WORDS.items():
        sheet = LANG / f"{folder}.lproj" / "sheets" / "level_22_piao"
        if sheet.exists():
            shutil.rmtree(sheet)
        sheet.mkdir(parents=True)
        for number, name in enumerate(names):
            (sheet / f"level_22_piao_{number}.svg").write_text(word_svg(name, family, number))
            (sheet / f"level_22_color_{number}.svg").write_text(blob_svg(number))


if __name__ == "__main__":
    main()
