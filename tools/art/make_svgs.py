#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Writes the editable SVG sources of every picture into data/art/.

    tools/art/make_svgs.py [out_folder] [name ...]

The card frame is drawn here; each card's scene comes from majors.py or
minors.py, the card back and the side picture from extras.py. Generated SVGs are
committed: edit them directly for a one-off touch, or edit the scene code and
regenerate (regenerating overwrites hand edits).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from extras import card_back, side_picture  # noqa: E402
from majors import MAJORS  # noqa: E402
from minors import MINORS  # noqa: E402
from svgkit import BLACK, BLUE, LCYAN, WHITE, YELLOW, Doc, poly, rect, text  # noqa: E402

CARD_W = 180
CARD_H = 330
PANEL_X = 8
PANEL_Y = 30
PANEL_W = 164
PANEL_H = 262


def diamond(cx, cy, r, fill):
    return poly([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], fill)


def card(top, caption, scene, major):
    d = Doc(CARD_W, CARD_H)
    d.add(rect(0, 0, CARD_W, CARD_H, BLACK))
    d.add(rect(1.5, 1.5, CARD_W - 3, CARD_H - 3, BLUE, YELLOW, 2, rx=8))
    d.add(rect(4.5, 4.5, CARD_W - 9, CARD_H - 9, "none", LCYAN, 1, rx=6))
    clip = d.clip_rect(PANEL_X, PANEL_Y, PANEL_W, PANEL_H)
    d.add('<g clip-path="%s"><g transform="translate(%d %d)">' % (clip, PANEL_X, PANEL_Y))
    d.add(*scene(d))
    d.add("</g></g>")
    d.add(rect(PANEL_X - 0.5, PANEL_Y - 0.5, PANEL_W + 1, PANEL_H + 1, "none", YELLOW, 1))
    d.add(text(CARD_W / 2, 23, top, 15, YELLOW if major else WHITE))
    # Long names shrink to stay clear of the corner diamonds.
    size = min(13.0, 136.0 / (0.6 * len(caption)))
    d.add(text(CARD_W / 2, 314, caption, size, YELLOW if major else WHITE))
    for x in (18, CARD_W - 18):
        d.add(diamond(x, 17, 4, LCYAN))
    for x in (12, CARD_W - 12):
        d.add(diamond(x, 309, 3, LCYAN))
    return d.text()


def all_pictures():
    """(file stem, svg text) for every picture of the deck."""
    out = []
    for number in range(1, 45):
        if number in MAJORS:
            top, caption, scene = MAJORS[number]
            major = True
        else:
            top, caption, scene = MINORS[number]
            major = False
        out.append(("s%d" % number, lambda t=top, c=caption, s=scene, m=major: card(t, c, s, m)))
    out.append(("card", card_back))
    out.append(("maidam", side_picture))
    return out


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    folder = argv[1] if len(argv) > 1 else os.path.join(here, "..", "..", "data", "art")
    wanted = set(argv[2:])
    os.makedirs(folder, exist_ok=True)
    for stem, make in all_pictures():
        if wanted and stem not in wanted:
            continue
        with open(os.path.join(folder, stem + ".svg"), "w", encoding="utf-8") as out:
            out.write(make())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
