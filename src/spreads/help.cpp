#include "spreads/help.h"

#include "core/program.h"
#include "devices/input.h"
#include "spreads/help_pages.h"

namespace corvalet::spreads {
namespace {

using platform::FontFace;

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

}  // namespace

void DrawHelp(Program& p, std::string_view prefix) {
  for (const HelpPage& page : kHelpPageTexts) {
    if (page.prefix != prefix) continue;
    title(p, page.title);
    for (int k = 0; k < page.line_count && k < kMaxHelpLines; ++k)
      p.g().outtextxy(200, 125 + 15 * k, page.lines[k]);
    closing(p);
    return;
  }
}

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

}  // namespace corvalet::spreads
