#!/usr/bin/env python3
"""Writes property-list fixtures with Python's own plistlib, plus for each one
a flat listing of every value (path, type, text) for the C++ reader to match.

Usage: write_plist_fixtures.py OUTPUT_FOLDER
"""
import datetime
import pathlib
import plistlib
import sys

FIXTURES = {
    "scalars": {
        "text": "plain",
        "empty": "",
        "padded": "  padded  ",
        "markup": "<b>&amp; \"quoted\" 'single'</b>",
        "multiline": "line one\nline two\ttabbed",
        "int": 42,
        "negative": -17,
        "large": 2**40,
        "zero": 0,
        "real": 1.5,
        "tiny": 1e-7,
        "negative_real": -0.25,
        "yes": True,
        "no": False,
        "blob": bytes(range(256)),
        "empty_blob": b"",
        "when": datetime.datetime(2024, 1, 2, 3, 4, 5),
    },
    "languages": {
        "title": {"en": "Tap fast!", "zh": "快点击！", "ko": "빨리 탭하세요!", "ja": "早くタップして！"},
        "emoji": "⭐🎉",
        "keys": {"键": "值", "키": "값", "キー": "値"},
    },
    "levels": {
        "levels": [
            {"name": "Level 1", "brief": ["Catch the cup", "Avoid the bombs"], "scores": ["100", "200", "300"]},
            {"name": "第二关", "brief": [], "scores": ["5"]},
        ],
        "empty_array": [],
        "empty_dict": {},
        "nested": [[[1, [2, [3.25]]]]],
    },
}


def escape(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def flatten(value, path, out):
    if isinstance(value, dict):
        out.append((path, "dict", str(len(value))))
        for key, item in value.items():
            flatten(item, path + "/" + key, out)
    elif isinstance(value, list):
        out.append((path, "array", str(len(value))))
        for index, item in enumerate(value):
            flatten(item, path + "/" + str(index), out)
    elif isinstance(value, bool):
        out.append((path, "bool", "true" if value else "false"))
    elif isinstance(value, int):
        out.append((path, "integer", str(value)))
    elif isinstance(value, float):
        out.append((path, "real", repr(value)))
    elif isinstance(value, bytes):
        out.append((path, "data", value.hex()))
    elif isinstance(value, datetime.datetime):
        out.append((path, "date", value.strftime("%Y-%m-%dT%H:%M:%SZ")))
    else:
        out.append((path, "string", value))


def main():
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, root in FIXTURES.items():
        (folder / (name + ".plist")).write_bytes(plistlib.dumps(root, fmt=plistlib.FMT_XML))
        rows = []
        flatten(root, "", rows)
        lines = sorted("\t".join((path, kind, escape(text))) for path, kind, text in rows)
        (folder / (name + ".expected")).write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
