// SPDX-License-Identifier: GPL-2.0-or-later
#include "manual/lookup.h"

#include <string>

#include "catalogue/spreads.h"
#include "core/program.h"
#include "deck/panel.h"
#include "devices/input.h"
#include "manual/field_editor.h"
#include "screen/menu_bar.h"
#include "screen/pictures.h"
#include "screen/regions.h"
#include "spreads/navigation.h"

namespace corvalet::manual {
namespace {

constexpr int kPromptRow = 9;
constexpr int kPreviousColumn = 29;
constexpr int kEnterColumn = 54;
constexpr int kFieldColumn = 77;
constexpr std::int16_t kFieldLength = 2;
constexpr int kFirstCard = 1;
constexpr int kLastCard = 44;
constexpr std::int32_t kBothTexts = 3;

// Opens the field and turns a confirmed entry into card_number. An empty Enter
// leaves input_string as the last entry left it, so that entry is taken again.
FieldOutcome get_input(Program& p) {
  p.pc.console().gotoxy(kFieldColumn, kPromptRow);
  p.pc.cputs("  ");
  std::int16_t ok = 0;  // the field's result flag: 1 when Enter confirmed it
  const FieldOutcome outcome =
      input(p, kFieldLength, kFieldColumn, kPromptRow, "int", p.state.input_string, ok);
  if (ok == 1 && !p.state.input_string.empty())
    p.state.card_number = static_cast<std::int16_t>(std::stoi(p.state.input_string));
  return outcome;
}

void show_card(Program& p) {
  p.state.CardNo = p.state.card_number;
  screen::EraseBoth(p);
  deck::Display4(p);
  deck::Hea(p, p.state.CardNo);
  devices::wait_any_key(p);
}

// Back from a shown card: the side picture where the card was.
void Optdisp13(Program& p) {
  screen::EraseBoth(p);
  screen::Lady(p);
}

}  // namespace

ScreenId ManualSet(Program& p) {
  // The lookup is keyboard-only: the cursor stays hidden until the main menu.
  devices::cursor_off(p);
  screen::EraseMain(p);
  screen::EraseText(p);
  screen::draw_menu_bar(p, catalogue::manual_bar());
  screen::Lady(p);
  return ScreenId::ManualPrompt;
}

ScreenId ManualRead(Program& p) {
  auto& console = p.pc.console();
  for (;;) {
    p.state.Positive = kBothTexts;
    console.gotoxy(kPreviousColumn, kPromptRow);
    p.pc.cputs("Previous Card Number: " + std::to_string(p.state.CardNo));
    console.gotoxy(kEnterColumn, kPromptRow);
    p.pc.cputs("Enter New Card Number: ");
    switch (get_input(p)) {
      case FieldOutcome::LeaveToMain:
        return spreads::MouseCheck(p);
      case FieldOutcome::Quit:
        return ScreenId::End;
      case FieldOutcome::Confirmed:
        break;
    }
    if (p.state.card_number < kFirstCard || p.state.card_number > kLastCard) continue;
    show_card(p);
    Optdisp13(p);
  }
}

}  // namespace corvalet::manual
