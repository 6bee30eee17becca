#include "spreads/mouse_menus.h"

#include <array>

#include "app/program.h"
#include "deck/layouts.h"
#include "deck/panel.h"
#include "devices/input.h"
#include "devices/music.h"
#include "print/check_print.h"
#include "screen/pictures.h"
#include "screen/regions.h"
#include "spreads/catalogue.h"
#include "spreads/help.h"
#include "spreads/mouse_click.h"
#include "spreads/navigation.h"

namespace corvalet::spreads {
namespace {

enum MainChoice : std::int16_t {
  kNothing = 0,
  kQuit = 1,
  kEscMain = 3,
  kManual = 16,
  kInfo = 17,
  kMode = 18,
};

struct MainCell {
  std::int16_t choice;
  HitRect rect;
  char spread_key;  // the spread this cell starts, or 0
};

// In test order; a later hit would win, though none overlap.
constexpr std::array<MainCell, 16> kMainCells = {{
    {kQuit, {5, 82, 4, 18}, 0},
    {kEscMain, {559, 634, 4, 18}, 0},
    {5, {5, 98, 36, 50}, 'A'},
    {6, {102, 194, 36, 50}, 'B'},
    {7, {102, 194, 52, 66}, 'H'},
    {8, {5, 98, 52, 66}, 'G'},
    {9, {198, 338, 36, 50}, 'C'},
    {10, {198, 338, 52, 66}, 'I'},
    {11, {342, 434, 36, 50}, 'D'},
    {12, {342, 434, 52, 66}, 'J'},
    {13, {526, 634, 36, 50}, 'F'},
    {14, {438, 522, 36, 50}, 'E'},
    {15, {438, 522, 52, 66}, 'K'},
    {kManual, {526, 634, 52, 66}, 0},
    {kInfo, {559, 634, 19, 34}, 0},
    {kMode, {5, 82, 20, 34}, 0},
}};

enum BarChoice : std::int16_t { kBarEscMain = 14, kBarQuit = 15, kBarPrint = 16, kBarInfo = 17 };

void read_pointer(Program& p) { devices::mouse_position(p, &p.state.x, &p.state.y); }

// Escape2: Q ends the program; any other key is dropped.
bool Escape2(Program& p) { return devices::Get_One_Char(p) == 'Q'; }

// Escape: Q ends the program; Esc leaves the reading for the main menu.
std::optional<ScreenId> Escape(Program& p) {
  const std::int16_t key = devices::Get_One_Char(p);
  if (key == 'Q') return ScreenId::End;
  if (key != devices::kEsc) return std::nullopt;
  devices::cursor_off(p);
  screen::EraseMain(p);
  screen::MaskMain(p);
  if (p.state.count == 1) {
    screen::EraseBoth(p);
    screen::Lady(p);
  } else {
    screen::EraseText(p);
  }
  screen::Deck(p);
  return MouseCheck(p);
}

std::int16_t position_choice(const Spread& spread, int x, int y) {
  std::int16_t choice = 0;
  for (int i = 0; i < spread.position_count(); ++i)
    if (spread.positions[static_cast<std::size_t>(i)].mouse_cell.hit(x, y)) choice = static_cast<std::int16_t>(i + 1);
  const std::array<std::pair<BarChoice, HitRect>, 4> bar = {{
      {kBarEscMain, {spread.esc_main_x_min, 634, 4, 18}},
      {kBarQuit, {5, 82, 4, 18}},
      {kBarPrint, {5, 82, 20, 34}},
      {kBarInfo, {559, 634, 19, 34}},
  }};
  for (const auto& [c, rect] : bar)
    if (rect.hit(x, y)) choice = c;
  return choice;
}

}  // namespace

ScreenId MMainOpts(Program& p) {
  screen::DrawTitleLine(p);
  p.state.count = 0;
  for (;;) {
    if (p.pc.kbhit() && Escape2(p)) return ScreenId::End;
    p.state.choice = kNothing;
    devices::cursor_on(p);
    if (!ClickStarted(p)) continue;
    read_pointer(p);
    const MainCell* hit = nullptr;
    for (const MainCell& cell : kMainCells)
      if (cell.rect.hit(p.state.x, p.state.y)) hit = &cell;
    if (!hit) continue;
    p.state.choice = hit->choice;
    if (hit->spread_key) return SpreadStart(p, *spread_by_key(hit->spread_key), Mode::Mouse);
    switch (hit->choice) {
      case kQuit:
        return ScreenId::End;
      case kManual:
        devices::cursor_off(p);
        devices::SwitchTune(p, kManualTune);
        return ScreenId::ManualLookup;
      case kInfo:
        devices::cursor_off(p);
        screen::EraseText(p);
        Wisdom(p);
        WaitAnyKey(p);
        screen::EraseText(p);
        screen::Deck(p);
        devices::cursor_on(p);
        break;
      case kMode:
        devices::cursor_off(p);
        return ScreenId::MainKeyboard;
      default:  // "Esc Main" does nothing here
        break;
    }
  }
}

ScreenId MPositionOpts(Program& p) {
  const Spread* spread = spread_by_opt(p.state.opt);
  if (!spread) return MouseCheck(p);
  devices::cursor_on(p);
  p.state.count = 0;
  for (;;) {
    p.state.choice = 0;
    if (p.pc.kbhit()) {
      if (auto next = Escape(p)) return *next;
    }
    if (!ClickStarted(p)) continue;
    if (p.state.count == 1) {
      // A click anywhere ends the card view.
      if (auto next = Opt(p)) return *next;
      continue;
    }
    read_pointer(p);
    p.state.choice = position_choice(*spread, p.state.x, p.state.y);
    const std::int16_t choice = p.state.choice;
    if (choice >= 1 && choice <= spread->position_count()) {
      p.state.count = 1;
      devices::cursor_off(p);
      deck::PicIntN(p, choice);
      DrawHeading(p, *spread, choice, Mode::Mouse);
      continue;
    }
    switch (choice) {
      case kBarEscMain:
        devices::cursor_off(p);
        MainSet(p);
        return ScreenId::MainMouse;
      case kBarQuit:
        return ScreenId::End;
      case kBarPrint:
        devices::cursor_off(p);
        p.state.SendBack = spread->mouse_print_code();
        if (auto next = print::CheckPrint(p)) return *next;
        devices::cursor_on(p);
        break;
      case kBarInfo:
        devices::cursor_off(p);
        screen::EraseText(p);
        DrawHelp(p, spread->prefix);
        WaitAnyKey(p);
        screen::EraseText(p);
        deck::Pattern(p);
        devices::cursor_on(p);
        break;
      default:
        break;
    }
  }
}

}  // namespace corvalet::spreads
