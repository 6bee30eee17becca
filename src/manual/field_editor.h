// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The one-line entry field of the manual lookup: digits echoed as console text
// at fixed cells, Backspace, Enter, and three keys that act at once.

#include <cstdint>
#include <string>
#include <string_view>

namespace corvalet {
struct Program;
}

namespace corvalet::manual {

// How a field was left. Esc and q end the lookup as well as the field, so the
// caller turns them into the next screen instead of coming back to its prompt.
enum class FieldOutcome {
  Confirmed,    // Enter; value_ok 1
  LeaveToMain,  // Esc; the main screen is already redrawn, value_ok 2
  Quit,         // q; value_ok 2
};

// Edits a field of at most `length` characters at (posx, posy), 1-based text
// cells. Only the type "int" (any case) accepts characters: the digits. A
// confirmed non-empty entry lands in `result`; an empty Enter leaves it alone.
FieldOutcome input(Program& p, std::int16_t length, std::int8_t posx, std::int8_t posy,
                   std::string_view typ, std::string& result, std::int16_t& value_ok);

// One character at the text cursor, cursor unmoved; attribute 0 keeps the
// attribute of the character already there.
void writech(Program& p, std::uint8_t character, std::uint8_t attr);

}  // namespace corvalet::manual
