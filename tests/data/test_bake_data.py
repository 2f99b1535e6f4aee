#!/usr/bin/env python3
"""Runs the data baker on small source trees: what it writes for good input,
and that bad input stops it with a message naming the place, writing nothing.

Usage: test_bake_data.py BAKER_EXECUTABLE
"""
import plistlib
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKER = ""

CATALOGUE = """\
[strings]
key = greeting
key = prefix

[page A]
level = 7
level = 12

[level 7]
unit = S
world_score = 3
button_count = 1
score = 5 7 9 12 16 22

[level 12]
unit = MS
world_score = 800
button_count = 3
score = 1200 1600 2000 2600 3400 4500
question = sky C
"""

TEXTS = """\
[strings]
greeting = Tom & Jerry <3 "quotes" 'too'
prefix = "Score: "

[level 7]
brief = Knock
brief = them out!
detail = Hit the middle.
mistake = Ouch!
timeout = Toppled!

[level 12]
brief = Quiz!
detail = Pick A, B or C.
mistake = Wrong!
timeout = Slow!

[question sky]
ask = What colour is a clear sky?
A = Red
B = Green
C = Blue
"""


class BakerFixture(unittest.TestCase):
    def setUp(self):
        self.workdir = tempfile.TemporaryDirectory()
        self.root = Path(self.workdir.name)
        self.out = self.root / "out"

    def tearDown(self):
        self.workdir.cleanup()

    def bake(self, catalogue=CATALOGUE, texts=TEXTS, languages=("en",)):
        (self.root / "text").mkdir(exist_ok=True)
        (self.root / "catalogue.txt").write_bytes(catalogue.encode() if isinstance(catalogue, str) else catalogue)
        for language in languages:
            data = texts.encode() if isinstance(texts, str) else texts
            (self.root / "text" / f"{language}.txt").write_bytes(data)
        return subprocess.run(
            [BAKER, str(self.root / "catalogue.txt"), str(self.root / "text"), str(self.out), *languages],
            capture_output=True, text=True)

    def load(self, language, name):
        with open(self.out / f"{language}.lproj" / name, "rb") as f:
            return plistlib.load(f)


class GoodInputTest(BakerFixture):
    def test_texts_with_markup_characters_survive_the_round_trip(self):
        result = self.bake()
        self.assertEqual(result.returncode, 0, result.stderr)
        table = self.load("en", "LocalString.plist")
        self.assertEqual(table["greeting"], "Tom & Jerry <3 \"quotes\" 'too'")

    def test_quoted_values_keep_their_spaces(self):
        self.bake()
        self.assertEqual(self.load("en", "LocalString.plist")["prefix"], "Score: ")

    def test_levels_keep_page_and_play_order_with_numbers_as_strings(self):
        self.bake()
        pages = self.load("en", "Levels.plist")["rank"]
        self.assertEqual([page["name"] for page in pages], ["A"])
        first, quiz = pages[0]["level"]
        self.assertEqual(first["name"], "7")
        self.assertEqual(first["button_count"], "1")
        self.assertEqual(first["score"], ["5", "7", "9", "12", "16", "22"])
        self.assertEqual(first["brief"], ["Knock", "them out!"])
        self.assertNotIn("questions", first)
        self.assertEqual(quiz["answers"], ["2"])
        self.assertEqual(quiz["questions"], ["What colour is a clear sky?\nA. Red\nB. Green\nC. Blue"])

    def test_unlisted_levels_are_kept_apart_from_the_pages(self):
        catalogue = CATALOGUE.replace("level = 12\n", "") + "\n[unlisted]\nlevel = 12\n"
        result = self.bake(catalogue)
        self.assertEqual(result.returncode, 0, result.stderr)
        plist = self.load("en", "Levels.plist")
        self.assertEqual([level["name"] for level in plist["rank"][0]["level"]], ["7"])
        self.assertEqual([level["name"] for level in plist["unlisted"]], ["12"])
        self.assertEqual(plist["unlisted"][0]["brief"], ["Quiz!"])

    def test_every_language_gets_both_files(self):
        self.bake(languages=("en", "ja"))
        for language in ("en", "ja"):
            with self.subTest(language=language):
                self.assertIn("rank", self.load(language, "Levels.plist"))
                self.assertIn("greeting", self.load(language, "LocalString.plist"))


class BadInputTest(BakerFixture):
    # (what is wrong, catalogue, texts, words the message must contain)
    CASES = [
        ("a string key missing from a language",
         CATALOGUE, TEXTS.replace('prefix = "Score: "\n', ""), ["prefix", "missing"]),
        ("a string key the catalogue does not know",
         CATALOGUE, TEXTS.replace("[level 7]", "extra = hi\n\n[level 7]"), ["extra"]),
        ("a level without texts",
         CATALOGUE, TEXTS.replace("[level 7]", "[level 8]"), ["level 7"]),
        ("a level on no page",
         CATALOGUE.replace("level = 7\n", ""), TEXTS, ["level 7", "no page"]),
        ("a level both on a page and unlisted",
         CATALOGUE + "\n[unlisted]\nlevel = 7\n", TEXTS, ["level 7", "twice"]),
        ("an unlisted level without numbers",
         CATALOGUE + "\n[unlisted]\nlevel = 9\n", TEXTS, ["level 9"]),
        ("an answer beyond the buttons",
         CATALOGUE.replace("question = sky C", "question = sky D"), TEXTS, ["sky", "button"]),
        ("a question with too few choices",
         CATALOGUE, TEXTS.replace("C = Blue\n", ""), ["sky"]),
        ("a threshold that is not a number",
         CATALOGUE.replace("score = 5 7", "score = 5 seven"), TEXTS, ["seven"]),
        ("a unit the tally font cannot draw",
         CATALOGUE.replace("unit = S\n", "unit = 秒\n"), TEXTS, ["ASCII"]),
        ("a misspelt level field",
         CATALOGUE.replace("world_score = 3", "world_scroe = 3"), TEXTS, ["world_scroe"]),
        ("a line that is not key = value",
         CATALOGUE, TEXTS.replace("detail = Hit the middle.", "detail Hit the middle."), ["key = value"]),
        ("bytes that are not UTF-8",
         CATALOGUE, TEXTS.encode().replace(b"Ouch!", b"Ouch\xff!"), ["UTF-8"]),
        ("a control character XML cannot hold",
         CATALOGUE, TEXTS.replace("Ouch!", "Ouch\x01!"), ["control"]),
    ]

    def test_bad_input_fails_with_a_clear_message_and_writes_nothing(self):
        for label, catalogue, texts, words in self.CASES:
            with self.subTest(label):
                result = self.bake(catalogue, texts)
                self.assertEqual(result.returncode, 1, result.stderr)
                for word in words:
                    self.assertIn(word, result.stderr)
                self.assertFalse(self.out.exists(), "nothing may be written")

    def test_message_names_the_file_and_line(self):
        result = self.bake(CATALOGUE, TEXTS.replace("detail = Hit the middle.", "detail Hit the middle."))
        self.assertIn("en.txt:8:", result.stderr)

    def test_one_bad_language_keeps_the_others_unwritten(self):
        self.bake(languages=("en",))
        (self.out / "en.lproj" / "Levels.plist").unlink()
        (self.root / "text" / "ko.txt").write_text(TEXTS.replace("[level 12]", "[level 13]"))
        result = subprocess.run(
            [BAKER, str(self.root / "catalogue.txt"), str(self.root / "text"), str(self.out), "en", "ko"],
            capture_output=True, text=True)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn("ko.txt", result.stderr)
        self.assertFalse((self.out / "en.lproj" / "Levels.plist").exists())

if __name__ == "__main__":
    BAKER = sys.argv.pop(1)
    unittest.main()
