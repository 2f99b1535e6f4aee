#!/usr/bin/env python3
"""Writes the interface art (backgrounds, HUD, buttons, panels, list, tally,
win, fail and store pictures) as SVG files under assets/images/, the
language-folder pictures under assets/lang/ and the frames of the shared
screens' sheets under assets/sheets/. Run from the repository root:
    python3 tools/art/gen_ui.py [name ...]
Without names every picture is written."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import screens_common  # noqa: E402,F401  (registers pictures)
import screens_home  # noqa: E402,F401
import screens_list  # noqa: E402,F401
import screens_result  # noqa: E402,F401
import screens_store  # noqa: E402,F401
import screens_lang  # noqa: E402,F401
import screens_sheets  # noqa: E402,F401
from registry import PICTURES  # noqa: E402


def main(argv):
    root = os.getcwd()
    wanted = set(argv)
    for (folder, name), make in sorted(PICTURES.items()):
        if wanted and name not in wanted:
            continue
        out_dir = os.path.join(root, "assets", folder)
        os.makedirs(out_dir, exist_ok=True)
        with open(os.path.join(out_dir, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(make().svg())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
