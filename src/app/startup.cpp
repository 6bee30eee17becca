// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/startup.h"

#include "app/notices.h"
#include "catalogue/main_menu.h"
#include "core/program.h"
#include "devices/input.h"
#include "devices/music.h"
#include "platform/program_exit.h"
#include "screen/pictures.h"
#include "screen/regions.h"

namespace corvalet::app {

using platform::FillPattern;
using platform::FontFace;

// Takes the machine from text mode to the opening page and picks the first main menu. Startup sets
// the order: the graphics mode and palette must stand before the title and notice page are drawn.
// The drawing steps share the current colour and text style, so a step that sets neither uses what
// an earlier one left.
bool Initscreen(Program& p) {
  auto& g = p.g();
  if (g.registerdriver() < 0) return false;
  g.registerfont(FontFace::Gothic);
  g.init_mode();
  // Palette register 2 to 4 and so on: red, light orange, green, yellow, ...
  g.setpalette(2, 4);
  // Register 3 points at colour 60, which the next line redefines as 63, 42, 21 on VGA's 0 to 63
  // scale; the notice heading, drawn in colour 3, gets that shade.
  g.setpalette(3, 60);
  g.setrgbpalette(60, 63, 42, 21);
  g.setpalette(4, 2);
  g.setpalette(7, 62);
  g.setpalette(14, 7);
  g.setpalette(12, 3);
  g.setpalette(13, 59);
  g.setpalette(5, 58);
  g.setpalette(11, 20);
  return true;
}

void Intro(Program& p) {
  // Title sets no text style of its own, so this has to come first.
  screen::GothicTitleStyle(p);
  Title(p);
}

void Title(Program& p) {
  auto& g = p.g();
  const auto picture = screen::LoadPicture(p, "s13.put");
  devices::StartTune(p, 1);
  g.outtextxy(165, 20, "   Quillmere  ");
  g.outtextxy(165, 50, " Corvalet");
  screen::DrawPicture(p, picture, 231, 100);
  g.setcolor(0);
  g.outtextxy(220, 405, "______________");
}

void Intro2(Program& p) {
  auto& g = p.g();
  // Title leaves colour 0 set, so the notice chooses its own colour and font.
  g.setcolor(15);
  g.settextstyle(FontFace::Bitmap8x8, 1);
  g.outtextxy(73, 450, kTitleNotice);
}

void Main(Program& p) {
  auto& g = p.g();
  g.cleardevice();
  screen::Startup_Mask(p);
  screen::MaskMain(p, catalogue::main_bar());
  screen::Lady(p);
  g.settextstyle(FontFace::Gothic, 4);
  g.setcolor(3);
  g.outtextxy(200, 75, kNoticePage.heading);
  g.settextstyle(FontFace::Bitmap8x8, 1);
  g.setcolor(14);
  for (const auto& line : kNoticePage.lines) g.outtextxy(200, line.y, line.text);
  g.setcolor(2);
  g.outtextxy(200, 455, "Press any key to continue...");
  // The wait for a key starts only after this second has passed.
  p.pc.delay(1000);
  devices::WaitAnyKey(p);
  screen::EraseText(p);
  screen::Deck1(p);
  screen::Deck(p);
}

ScreenId Startup(Program& p) {
  devices::Path(p);
  // A display driver that cannot be registered ends the run still in text
  // mode, with code 1 and no message.
  if (!Initscreen(p)) throw platform::ProgramExit{1, {}};
  Intro(p);
  Intro2(p);
  p.pc.delay(3000);
  // The answer is kept until Main is done, then decides both `mouseyn` (1 with a driver, 2
  // without) and the menu returned, so the two agree.
  const bool driver = devices::mouse_test(p);
  Main(p);
  p.state.mouseyn = driver ? 1 : 2;
  return driver ? ScreenId::MainMouse : ScreenId::MainKeyboard;
}

}  // namespace corvalet::app
