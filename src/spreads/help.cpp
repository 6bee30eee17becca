// SPDX-License-Identifier: GPL-2.0-or-later
#include "spreads/help.h"

#include "catalogue/spreads.h"
#include "core/program.h"
#include "deck/layouts.h"
#include "devices/input.h"
#include "screen/pictures.h"
#include "screen/regions.h"
#include "spreads/info_page.h"
#include "spreads/mouse_click.h"

namespace corvalet::spreads {
namespace {

using platform::FontFace;

// Uses Gothic for the heading only and leaves the 8x8 font and colour 14 set. The body lines of
// DrawHelp and Wisdom rely on that, so it must run before them.
void title(Program& p, std::string_view text) {
  p.g().settextstyle(FontFace::Gothic, 4);
  p.g().setcolor(3);
  p.g().outtextxy(200, 75, text);
  p.g().settextstyle(FontFace::Bitmap8x8, 1);
  p.g().setcolor(14);
}

void closing(Program& p) {
  p.g().setcolor(2);
  p.g().outtextxy(200, 455, "Press any key to continue...");
}

// Both pages share this sequence and differ only in the two callables. restore has to follow the
// second erase, which would otherwise wipe what it draws.
template <class Draw, class Restore>
void show_page(Program& p, InputMode mode, Draw draw, Restore restore) {
  if (mode == InputMode::Mouse) devices::cursor_off(p);
  screen::EraseText(p);
  draw();
  devices::WaitAnyKey(p);
  screen::EraseText(p);
  restore();
  if (mode == InputMode::Mouse) {
    devices::cursor_on(p);
    ForgetClicks(p);
  }
}

}  // namespace

void DrawHelp(Program& p, const catalogue::HelpPage& page) {
  title(p, page.title);
  for (int k = 0; k < page.line_count && k < catalogue::kMaxHelpLines; ++k)
    p.g().outtextxy(200, 125 + 15 * k, page.lines[static_cast<std::size_t>(k)]);
  closing(p);
}

// Sets background, fill and text placement itself, whereas DrawHelp keeps whatever its caller had
// set.
void Wisdom(Program& p) {
  devices::cursor_off(p);
  auto& g = p.g();
  g.setbkcolor(0);
  g.setfillstyle(platform::FillPattern::Empty, 0);
  g.settextjustify(0, 2);
  title(p, kInfoPageText.title);
  for (const InfoLine& line : kInfoPageText.lines) g.outtextxy(200, line.y, line.text);
  g.setcolor(3);
  g.outtextxy(200, 430, kInfoPageText.disclaimer);
  closing(p);
}

void ShowInfoPage(Program& p, InputMode mode) {
  show_page(
      p, mode, [&p] { Wisdom(p); }, [&p] { screen::Deck(p); });
}

void ShowHelpPage(Program& p, const catalogue::Spread& spread, InputMode mode) {
  show_page(
      p, mode, [&] { DrawHelp(p, spread.help); }, [&] { deck::Pattern(p, spread.layout); });
}

}  // namespace corvalet::spreads
