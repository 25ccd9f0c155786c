#!/usr/bin/env python3
"""Writes the game's sprite art: every SVG under assets/Resources/sprites/ and catalogue.json,
the list the game's resources read sprites from (an SVG file or an emoji, and a size).

The drawings live beside this file, by what they draw: kit.py (the SVG document and shapes),
palette.py (the colours), board_art.py (tiles, overlays, effects, the tray) and ui_art.py
(the screens). Edit a drawing there and run

    python3 tools/art/catalogue.py [sprite folder]

then look at the result in the game (`mosslight --board MAP --screenshot FILE`).
"""

import json
import os
import sys

import ui_art
from board_art import PICTURE_FILL, PICTURE_SIZE, PICTURES, board_sprites

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "Resources", "sprites")


def write_catalogue(out):
    sprites = board_sprites()
    sprites.update(ui_art.sprites())
    catalogue = {}
    for name, (path, drawing, size) in sorted(sprites.items()):
        full = os.path.join(out, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(drawing.text())
        catalogue[name] = {"svg": path, "size": list(size)}
    for i, (ch, _) in enumerate(PICTURES, start=1):
        catalogue["pae_base_%03d" % i] = {"emoji": ch, "size": PICTURE_SIZE,
                                          "emoji_scale": PICTURE_FILL}
    catalogue["fx_finger"] = {"emoji": "👆", "size": [48, 48], "emoji_scale": 0.9}
    with open(os.path.join(out, "catalogue.json"), "w", encoding="utf-8") as f:
        f.write("{\n")
        names = sorted(catalogue)
        for k, name in enumerate(names):
            f.write("  %s: %s%s\n" % (json.dumps(name), json.dumps(catalogue[name],
                                                                  ensure_ascii=False),
                                       "," if k + 1 < len(names) else ""))
        f.write("}\n")
    print("%d sprites written to %s" % (len(catalogue), out))


if __name__ == "__main__":
    write_catalogue(sys.argv[1] if len(sys.argv) > 1 else OUT)
