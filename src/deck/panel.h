// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Turning a card over: its picture on the left, its text panel on the right.

namespace corvalet {
struct Program;
}

namespace corvalet::deck {

// The picture of CardNo at (7, 72), bar (7, 405)-(210, 407).
void Display4(Program& p);
// PicInt1..PicInt13: reveal the card dealt to position 1..13.
void PicIntN(Program& p, int position);
// PicInt: the panel of CardNo for Positive; nothing outside 1..44.
void PicInt(Program& p);
// Hea1..Hea44: the panel of one card for the orientation in Positive.
void Hea(Program& p, int card);

}  // namespace corvalet::deck
