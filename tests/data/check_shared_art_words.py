#!/usr/bin/env python3
"""Checks that the pictures at the asset root, which every language shows,
carry no words a player would have to read in English: only the game's name,
the arcade calls READY and GO!, the rating words, numbers, single letters
(grade seals, quiz answers) and signs. Every other word belongs in a label or
in a language folder's own picture.

Usage: check_shared_art_words.py ASSET_SOURCES
"""
import re
import sys
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

ALLOWED_WORDS = {"QUILLOP", "READY", "GO", "PERFECT", "GREAT", "GOOD", "OK"}
SVG_TEXT = "{http://www.w3.org/2000/svg}text"

SOURCES = Path("assets")


def filled_templates(folder):
    """A template folder's SVG once per row of its frames table."""
    template = (folder / "template.svg").read_text(encoding="utf-8")
    rows = [line.split("\t") for line in (folder / "frames.tsv").read_text(encoding="utf-8").splitlines()
            if line and not line.startswith("#")]
    header, rows = rows[0], rows[1:]
    for row in rows:
        svg = template
        for column, value in zip(header, row):
            svg = svg.replace("{{%s}}" % column, value)
        yield "%s/%s" % (folder.name, row[0]), svg


def shared_pictures(root):
    """(name, svg text) of every picture source outside the language folders."""
    for top in (root / "images", root / "sheets"):
        for svg in sorted(top.rglob("*.svg")):
            if svg.name != "template.svg":
                yield str(svg.relative_to(root)), svg.read_text(encoding="utf-8")
        for template in sorted(top.rglob("template.svg")):
            yield from filled_templates(template.parent)


def texts(svg):
    return ["".join(node.itertext()) for node in ElementTree.fromstring(svg).iter(SVG_TEXT)]


def foreign_words(text):
    """Words a player would have to read: runs of two or more letters outside
    the allowed set, and any Chinese, Japanese or Korean character."""
    words = [w for w in re.findall(r"[A-Za-z\u00C0-\u024F]{2,}", text) if w.upper() not in ALLOWED_WORDS]
    return words + [ch for ch in text if ord(ch) >= 0x2E80]


class SharedArtWordsTest(unittest.TestCase):
    def test_shared_pictures_carry_no_words_to_read(self):
        checked = 0
        for name, svg in shared_pictures(SOURCES):
            checked += 1
            for text in texts(svg):
                with self.subTest(picture=name, text=text):
                    self.assertEqual(foreign_words(text), [])
        self.assertGreater(checked, 0, "no picture sources under %s" % SOURCES)


class ForeignWordsTest(unittest.TestCase):
    CASES = [
        ("the game's name", "QUILLOP", []),
        ("an arcade call with its mark", "GO!", []),
        ("a rating word in any case", "Perfect", []),
        ("numbers and signs", "×10 +2 -1 12.50 ? ? ?", []),
        ("a grade letter", "S", []),
        ("a caption", "HOME", ["HOME"]),
        ("two words", "NEW RECORD", ["NEW", "RECORD"]),
        ("a word with a number", "STAGE 12", ["STAGE"]),
        ("Chinese", "主页", ["主", "页"]),
        ("Korean", "홈", ["홈"]),
    ]

    def test_cases(self):
        for label, text, expected in self.CASES:
            with self.subTest(label):
                self.assertEqual(foreign_words(text), expected)


if __name__ == "__main__":
    SOURCES = Path(sys.argv.pop(1))
    unittest.main()
