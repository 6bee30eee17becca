// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The deal: 13 distinct cards of the 44 and an orientation for each.

namespace corvalet {
struct Program;
}

namespace corvalet::deck {

// Seeds the generator with the low 16 bits of the clock's seconds, builds a
// permutation of the 44 cards and deals its elements 1 to 13 to positions A
// to M; element 0 is set aside.
void Shuffle(Program& p);
// Draws the 13 orientations, continuing the sequence Shuffle seeded.
void PosNeg(Program& p);

}  // namespace corvalet::deck
