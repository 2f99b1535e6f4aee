#!/usr/bin/env python3
"""Checks that every text of the data files fits the box the game draws it
in, measured with the fonts the game's labels fall back to (Liberation Sans
for Arial and Helvetica, Noto Sans CJK for Chinese, Japanese and Korean).
Lines wrap greedily at spaces, and anywhere between Chinese or Japanese
characters; Korean, like Latin text, wraps only at spaces.

Usage: check_text_fit.py ASSET_ROOT
"""
import functools
import sys
import unittest

from PIL import ImageFont

from baked_data import LANGUAGES, BakedData
LATIN_FONT = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"
CJK_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
DESIGN_WIDTH = 640

DATA = BakedData(".")


def is_wide(ch):
    # CJK radicals onwards: Hangul, kana, ideographs, full-width forms.
    return ord(ch) >= 0x2E80


class Fonts:
    cache = {}

    @classmethod
    def at(cls, size):
        if size not in cls.cache:
            cls.cache[size] = (ImageFont.truetype(LATIN_FONT, size), ImageFont.truetype(CJK_FONT, size))
        return cls.cache[size]


@functools.lru_cache(maxsize=None)
def char_width(ch, size):
    latin, cjk = Fonts.at(size)
    return cjk.getlength(ch) if is_wide(ch) else latin.getlength(ch)


def width(text, size):
    return sum(char_width(ch, size) for ch in text)


def line_height(text, size):
    latin, cjk = Fonts.at(size)
    font = cjk if any(is_wide(ch) for ch in text) else latin
    ascent, descent = font.getmetrics()
    return ascent + descent


def is_hangul(ch):
    return "\uac00" <= ch <= "\ud7af" or "\u1100" <= ch <= "\u11ff" or "\u3130" <= ch <= "\u318f"


def tokens(paragraph):
    """Pieces that stay together on a line: words with their trailing space,
    single Chinese or Japanese characters (with trailing punctuation kept on
    them)."""
    out, word = [], ""
    for ch in paragraph:
        if is_wide(ch) and not is_hangul(ch):
            if word:
                out.append(word)
                word = ""
            if out and ch in "，。！？、：；）」』…～" and is_wide(out[-1][-1]):
                out[-1] += ch
            else:
                out.append(ch)
        else:
            word += ch
            if ch == " ":
                out.append(word)
                word = ""
    if word:
        out.append(word)
    return out


def wrap(text, size, box_width):
    lines = []
    for paragraph in text.split("\n"):
        line = ""
        for token in tokens(paragraph):
            if line and width((line + token).rstrip(), size) > box_width:
                lines.append(line.rstrip())
                line = token.lstrip()
            else:
                line += token
        lines.append(line.rstrip())
    return lines


def fits(text, size, box_width, box_height):
    lines = wrap(text, size, box_width)
    too_wide = [line for line in lines if width(line, size) > box_width]
    height = sum(line_height(line, size) for line in lines)
    return not too_wide and height <= box_height, lines


# Where each string-table text is drawn: font size and box.
PROMPT = (33, 500, 333)
STORE_ROW = (24, 270, 60)
STRING_BOXES = {
    **dict.fromkeys(["coin_lack", "arcade_continue", "buy_key_hint", "exchange_success", "exchange_coin",
                     "give_coin", "exchange_key", "key_lack", "use_key_hint", "save_failed_disk_full",
                     "save_failed_no_permission", "save_failed"], PROMPT),
    **dict.fromkeys(["give_me_five", "exchange_tips", "coin_key_exchange"], STORE_ROW),
    "welcome": (33, 500, 500),
    "calculating": (50, DESIGN_WIDTH, 80),  # one line
}


class TextFitTest(unittest.TestCase):
    def assertFits(self, text, size, box_width, box_height):
        ok, lines = fits(text, size, box_width, box_height)
        self.assertTrue(ok, f"{box_width}x{box_height} at {size}: {lines}")

    def test_string_table_texts_fit_their_boxes(self):
        for language in LANGUAGES:
            table = DATA.strings(language)
            for key, (size, box_width, box_height) in STRING_BOXES.items():
                with self.subTest(language=language, key=key):
                    self.assertFits(table[key].replace("%d", "24"), size, box_width, box_height)

    def test_coin_shop_row_fits(self):
        for language in LANGUAGES:
            with self.subTest(language=language):
                self.assertFits(DATA.strings(language)["coin_key_exchange"], 23, 270, 80)

    def test_score_lines_fit_across_the_screen(self):
        for language in LANGUAGES:
            table = DATA.strings(language)
            for level in DATA.levels(language):
                unit = level["score_unit"]
                for line in (table["your_score"] + "9999 " + unit, table["least_score"] + ">=" + level["score"][-1] + " " + unit):
                    with self.subTest(language=language, level=level["name"], line=line):
                        self.assertLessEqual(width(line, 35), DESIGN_WIDTH)

    def test_thresholds_fit_their_slots_on_the_instruction_card(self):
        # The six thresholds stand 100 points apart under the grade marker.
        for level in DATA.levels("en"):
            for score in level["score"]:
                with self.subTest(level=level["name"], score=score):
                    self.assertLessEqual(width(score, 35), 100)

    def test_brief_lines_fit_across_the_title_card(self):
        for language in LANGUAGES:
            for level in DATA.levels(language):
                for line in level["brief"]:
                    with self.subTest(language=language, level=level["name"], line=line):
                        self.assertLessEqual(width(line, 80), DESIGN_WIDTH)

    def test_detail_fits_the_instruction_card(self):
        for language in LANGUAGES:
            for level in DATA.levels(language):
                with self.subTest(language=language, level=level["name"]):
                    self.assertFits(level["detail"], 30, 426, 250)

    def test_loss_texts_fit_the_instant_out_box(self):
        for language in LANGUAGES:
            for level in DATA.levels(language):
                for key in ("mistake", "timeout"):
                    with self.subTest(language=language, level=level["name"], key=key):
                        self.assertFits(level[key], 45, 500, 350)

    def test_quiz_questions_fit_their_box(self):
        for language in LANGUAGES:
            for level in DATA.levels(language):
                for question in level.get("questions", []):
                    with self.subTest(language=language, question=question.splitlines()[0]):
                        self.assertFits(question, 45, 600, 600)


class WrapModelTest(unittest.TestCase):
    """The measuring model itself, on texts whose answer is plain."""

    CASES = [
        ("one short word", "Hi", 30, 426, 250, True),
        ("a word wider than the box", "W" * 40, 30, 426, 250, False),
        ("too many lines for the height", "word " * 200, 30, 426, 250, False),
        ("eight ideographs across the screen", "打" * 8, 80, DESIGN_WIDTH, 200, True),
        ("nine ideographs wrap but then overflow the height", "打" * 9, 80, DESIGN_WIDTH, 100, False),
    ]

    def test_cases(self):
        for label, text, size, box_width, box_height, expected in self.CASES:
            with self.subTest(label):
                self.assertEqual(fits(text, size, box_width, box_height)[0], expected)

    def test_cjk_wraps_between_characters_and_keeps_punctuation(self):
        lines = wrap("打地鼠打地鼠打地鼠！", 80, DESIGN_WIDTH)
        self.assertEqual(lines, ["打地鼠打地鼠打地", "鼠！"])

    def test_korean_wraps_only_at_spaces(self):
        text = "두더지가 올라오면 그 아래 버튼을 눌러 때리세요"
        lines = wrap(text, 30, 426)
        self.assertGreater(len(lines), 1)
        self.assertEqual(" ".join(lines), text)

if __name__ == "__main__":
    DATA = BakedData(sys.argv.pop(1))
    unittest.main()
