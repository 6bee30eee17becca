// SPDX-License-Identifier: GPL-2.0-or-later
#include "deck/panel.h"

#include "core/program.h"
#include "deck/card_catalogue.h"
#include "screen/pictures.h"
#include "screen/regions.h"

namespace corvalet::deck {
namespace {

using platform::FillPattern;
using platform::FontFace;

// Draws a card turned face up. PicIntN loads the chosen position's orientation and card number
// into Positive and CardNo, clears the old view, then calls Display4 for the picture and PicInt
// for the text. Those two take the card from CardNo, and Hea chooses its texts by Positive, so
// both fields must be set before drawing.
constexpr int kPanel_x = 230;
constexpr int kUpright = 1;
constexpr int kReversed = 2;
constexpr int kBoth = 3;

enum class Text { Attributes, Challenges };

void lines(Program& p, const CardRecord& card, Text text, int colour, int first_y) {
  p.g().setcolor(colour);
  for (int i = 0; i < kPhrases; ++i) {
    const auto line = text == Text::Attributes ? attribute_line(card, i) : challenge_line(card, i);
    p.g().outtextxy(kPanel_x, first_y + 20 * i, line);
  }
}

}  // namespace

void Display4(Program& p) {
  // Only the low 16 bits of CardNo index the picture table.
  const auto index = static_cast<std::int16_t>(p.state.CardNo);
  screen::picture_with_bar(p, Scrnfile(index), 7, 72,
                           {.left = 7, .top = 405, .right = 210, .bottom = 407});
  p.g().setcolor(0);
}

void Hea(Program& p, int number) {
  const CardRecord* card = find_card(number);
  if (!card) return;
  auto& g = p.g();
  screen::gothic_title_style(p);
  g.outtextxy(kPanel_x, 80, card->title);
  if (!card->subtitle.empty()) g.outtextxy(kPanel_x, 120, card->subtitle);
  g.settextstyle(FontFace::Bitmap8x8, 1);
  const std::int32_t positive = p.state.Positive;
  if (positive == kBoth) {
    lines(p, *card, Text::Attributes, 15, 240);
    lines(p, *card, Text::Challenges, 14, 360);
  }
  // A single text takes the upper place; a Positive outside 1 to 3 leaves just the title and
  // subtitle.
  if (positive == kUpright) lines(p, *card, Text::Attributes, 15, 240);
  if (positive == kReversed) lines(p, *card, Text::Challenges, 14, 240);
}

void PicInt(Program& p) {
  const std::int32_t card = p.state.CardNo;
  if (card >= 1 && card <= kCards) Hea(p, card);
}

void PicIntN(Program& p, int position) {
  if (position < 1 || position > 13) return;
  p.state.Positive = p.state.P[position - 1];
  p.state.CardNo = p.state.CardNumberN[position - 1];
  screen::EraseBoth(p);
  Display4(p);
  PicInt(p);
}

}  // namespace corvalet::deck
