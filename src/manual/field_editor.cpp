// SPDX-License-Identifier: GPL-2.0-or-later
#include "manual/field_editor.h"

#include <algorithm>
#include <cctype>

#include "core/program.h"
#include "manual/chart.h"
#include "spreads/navigation.h"

namespace corvalet::manual {
namespace {

// Runs the entry field as a loop over single key bytes. Digits are echoed at the console cursor
// and gathered in exp_str, which reaches the caller's result only on Enter. Enter, Esc and q leave
// the loop and set value_ok; z draws the chart and editing goes on.
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kEscape = 27;

bool is_int_type(std::string_view typ) {
  constexpr std::string_view kInt = "int";
  // The four-iterator form compares lengths too, so "INT" matches and "integer" does not.
  return std::equal(typ.begin(), typ.end(), kInt.begin(), kInt.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

void write_spaces(Program& p, std::int16_t count) {
  // A negative count is raised to 0, since the cast would turn it into a huge length.
  p.pc.cputs(std::string(static_cast<std::size_t>(std::max<std::int16_t>(count, 0)), ' '));
}

}  // namespace

void writech(Program& p, std::uint8_t character, std::uint8_t attr) {
  if (attr == 0) attr = p.pc.console().read_char_attr().attribute;
  p.pc.write_char_attr(character, attr);
}

FieldOutcome input(Program& p, std::int16_t length, std::int8_t posx, std::int8_t posy,
                   std::string_view typ, std::string& result, std::int16_t& value_ok) {
  auto& console = p.pc.console();
  const bool accepts_digits = is_int_type(typ);
  std::string exp_str;
  bool first = true;
  console.gotoxy(posx, posy);
  for (;;) {
    // One byte at a time: an extended key's scan code comes as a key of its own.
    const auto c = static_cast<std::uint8_t>(p.pc.getch());
    switch (c) {
      case kBackspace:
        if (exp_str.empty()) break;
        console.gotoxy(console.wherex() - 1, console.wherey());
        // writech leaves the cursor in place, so the next digit lands on the blanked cell.
        writech(p, ' ', 0);
        exp_str.pop_back();
        break;
      case kEnter:
        if (!exp_str.empty()) {
          result = exp_str;
        } else {
          write_spaces(p, length);
        }
        value_ok = 1;
        return FieldOutcome::Confirmed;
      case kEscape:
        value_ok = 2;
        // Esc forgets the last card number; q leaves it as it was.
        p.state.card_number = 0;
        spreads::MainSet(p);
        return FieldOutcome::LeaveToMain;
      case 'q':
        value_ok = 2;
        return FieldOutcome::Quit;
      case 'z':
        Wisdom2(p);
        break;
      default: {
        const bool full = static_cast<int>(exp_str.size()) >= length;
        if (full || !accepts_digits || !std::isdigit(c)) break;
        if (first) {
          // Whatever an earlier entry left in the field goes before the first digit.
          write_spaces(p, length);
          // With length 2 and the field at column 77, the blanks move the cursor to 79 and this
          // brings it back to 77.
          console.gotoxy(console.wherex() - length, console.wherey());
          first = false;
        }
        p.pc.cputs(std::string(1, static_cast<char>(c)));
        // Echo and exp_str grow together, because Backspace takes one character from each.
        exp_str += static_cast<char>(c);
        break;
      }
    }
  }
}

}  // namespace corvalet::manual
