#!/usr/bin/env python3
"""Checks the baked Levels.plist and LocalString.plist of every language
folder: they parse, hold every key the game asks for, and keep the shape
the game's grading and level list rely on.

Usage: check_data_files.py ASSET_ROOT
"""
import re
import sys
import unittest

from baked_data import LANGUAGES, BakedData

STRING_KEYS = {
    "coin_lack", "arcade_continue", "buy_key_hint", "calculating",
    "exchange_success", "exchange_coin", "your_score", "least_score",
    "give_coin", "exchange_key", "key_lack", "give_me_five", "exchange_tips",
    "coin_key_exchange", "share_brief", "use_key_hint", "welcome",
    "save_failed_disk_full", "save_failed_no_permission", "save_failed",
    "party", "party_player", "party_pass", "party_tap_ready", "party_round",
    "party_players", "party_rounds", "party_points", "party_point", "party_out",
    "party_standings", "party_winner", "party_tie", "party_again", "party_end",
    "party_end_confirm", "party_resume", "party_name_hint",
}

# The texts the game fills in, with the blanks each must have in this order
# (a word order may move a blank, never drop or add one); no other text has
# a "%".
FILLED_TEXTS = {
    "arcade_continue": ["%d"],
    "party_player": ["%d"],
    "party_pass": ["%s"],
    "party_round": ["%d", "%d"],
    "party_points": ["%d"],
    "party_point": ["%d"],
    "party_winner": ["%s"],
}

LEVEL_FIELDS = {
    "name": str, "score_unit": str, "world_score": str, "mistake": str,
    "timeout": str, "button_count": str, "brief": list, "detail": str,
    "score": list,
}

# Bottom buttons each mini-game lays out; its button images are drawn for
# exactly these counts.
BUTTON_COUNTS = {
    1: 3, 2: 3, 3: 1, 4: 0, 5: 3, 6: 1, 7: 1, 8: 0, 9: 2, 10: 3, 11: 3,
    12: 3, 13: 2, 14: 4, 15: 1, 16: 3, 17: 3, 18: 3, 19: 0, 20: 2, 21: 1,
    22: 1, 23: 3, 24: 0, 25: 3, 26: 3,
}

# Mini-games whose result is a time or an average time: a lower result is
# better, so their thresholds rise. Every other result is a count or points.
LESS_IS_BETTER = {2, 7, 11, 12, 13, 14, 15, 16, 17, 18, 22, 23}

DATA = BakedData(".")


class LocalStringTest(unittest.TestCase):
    def test_every_key_is_a_nonempty_text_in_every_language(self):
        for language in LANGUAGES:
            with self.subTest(language=language):
                table = DATA.strings(language)
                self.assertEqual(set(table), STRING_KEYS)
                for key, text in table.items():
                    self.assertIsInstance(text, str, key)
                    self.assertTrue(text.strip(), key)

    def test_filled_texts_have_their_blanks_and_no_others(self):
        for language in LANGUAGES:
            table = DATA.strings(language)
            for key, text in table.items():
                with self.subTest(language=language, key=key):
                    self.assertEqual(re.findall(r"%.", text), FILLED_TEXTS.get(key, []), text)

    def test_score_prefixes_end_in_a_separator(self):
        # The score follows the prefix directly: "Score:12" would read glued.
        for language in LANGUAGES:
            table = DATA.strings(language)
            for key in ("your_score", "least_score"):
                with self.subTest(language=language, key=key):
                    self.assertIn(table[key][-1], " \uff1a", repr(table[key]))


class CatalogueShapeTest(unittest.TestCase):
    def test_four_pages_named_1_to_4_of_six_levels(self):
        for language in LANGUAGES:
            with self.subTest(language=language):
                pages = DATA.catalogue(language)["rank"]
                self.assertEqual([page["name"] for page in pages], ["1", "2", "3", "4"])
                self.assertEqual([len(page["level"]) for page in pages], [6, 6, 6, 6])

    def test_every_level_has_every_field_with_its_type(self):
        for language in LANGUAGES:
            for level in DATA.levels(language):
                with self.subTest(language=language, level=level.get("name")):
                    for field, kind in LEVEL_FIELDS.items():
                        self.assertIsInstance(level.get(field), kind, field)
                    for field in ("mistake", "timeout", "detail", "world_score", "score_unit"):
                        self.assertTrue(level[field].strip(), field)

    def test_level_names_are_distinct_mini_games(self):
        for language in LANGUAGES:
            with self.subTest(language=language):
                names = [level["name"] for level in DATA.levels(language)]
                self.assertEqual(len(names), len(set(names)), names)
                for name in names:
                    self.assertIn(int(name), BUTTON_COUNTS)
                    self.assertEqual(name, str(int(name)))

    def test_button_count_is_a_string_matching_the_mini_game(self):
        for level in DATA.levels("en"):
            with self.subTest(level=level["name"]):
                self.assertEqual(level["button_count"], str(BUTTON_COUNTS[int(level["name"])]))

    def test_brief_has_one_to_five_nonempty_lines(self):
        # A drop sound exists per line, up to five.
        for language in LANGUAGES:
            for level in DATA.levels(language):
                with self.subTest(language=language, level=level["name"]):
                    brief = level["brief"]
                    self.assertTrue(1 <= len(brief) <= 5, brief)
                    for line in brief:
                        self.assertIsInstance(line, str)
                        self.assertTrue(line.strip())

    def test_score_unit_is_ascii(self):
        # The tally draws the unit in a bitmap font with ASCII glyphs only.
        for language in LANGUAGES:
            for level in DATA.levels(language):
                with self.subTest(language=language, level=level["name"]):
                    self.assertRegex(level["score_unit"], r"^[ -~]+$")

    def test_numbers_and_order_agree_across_languages(self):
        def numbers(language):
            return [
                (level["name"], level["score_unit"], level["world_score"],
                 level["button_count"], level["score"], level.get("answers"))
                for level in DATA.levels(language)
            ]
        reference = numbers("en")
        for language in LANGUAGES[1:]:
            with self.subTest(language=language):
                self.assertEqual(numbers(language), reference)


class ThresholdTest(unittest.TestCase):
    def test_six_strictly_monotonic_numbers_in_the_result_direction(self):
        for level in DATA.levels("en"):
            name = int(level["name"])
            with self.subTest(level=name):
                scores = level["score"]
                self.assertEqual(len(scores), 6)
                for text in scores:
                    self.assertIsInstance(text, str)
                    self.assertRegex(text, r"^\d+(\.\d+)?$")
                values = [float(text) for text in scores]
                pairs = list(zip(values, values[1:]))
                if name in LESS_IS_BETTER:
                    self.assertTrue(all(a < b for a, b in pairs), scores)
                else:
                    self.assertTrue(all(a > b for a, b in pairs), scores)

    def test_world_score_is_at_least_as_good_as_the_top_grade(self):
        for level in DATA.levels("en"):
            name = int(level["name"])
            with self.subTest(level=name):
                world = float(level["world_score"])
                best = float(level["score"][0])
                if name in LESS_IS_BETTER:
                    self.assertLessEqual(world, best)
                else:
                    self.assertGreaterEqual(world, best)


class QuizTest(unittest.TestCase):
    def quiz_levels(self, language):
        return [level for level in DATA.levels(language) if "questions" in level]

    def test_only_the_quiz_carries_questions(self):
        for language in LANGUAGES:
            with self.subTest(language=language):
                self.assertEqual([level["name"] for level in self.quiz_levels(language)], ["12"])

    def test_at_least_thirty_questions_each_with_an_answer_on_a_button(self):
        for language in LANGUAGES:
            for level in self.quiz_levels(language):
                with self.subTest(language=language):
                    questions, answers = level["questions"], level["answers"]
                    self.assertGreaterEqual(len(questions), 30)
                    self.assertEqual(len(questions), len(answers))
                    self.assertEqual(len(set(questions)), len(questions))
                    buttons = int(level["button_count"])
                    for answer in answers:
                        self.assertIsInstance(answer, str)
                        self.assertIn(answer, [str(tag) for tag in range(buttons)])

    def test_each_question_offers_one_choice_per_button(self):
        for language in LANGUAGES:
            for level in self.quiz_levels(language):
                letters = "ABCDEFGH"[: int(level["button_count"])]
                for question in level["questions"]:
                    with self.subTest(language=language, question=question.splitlines()[0]):
                        heads = [line[:2] for line in question.splitlines()[1:]]
                        self.assertEqual(heads, [letter + "." for letter in letters])

    def test_right_answers_are_spread_over_the_buttons(self):
        # A quiz whose answer is nearly always the same button plays itself.
        level = self.quiz_levels("en")[0]
        answers = level["answers"]
        for tag in range(int(level["button_count"])):
            with self.subTest(tag=tag):
                self.assertGreaterEqual(answers.count(str(tag)), len(answers) // 4)


if __name__ == "__main__":
    DATA = BakedData(sys.argv.pop(1))
    unittest.main()
