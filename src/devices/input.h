// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Keyboard and mouse as the menus read them.

#include <cstdint>

namespace corvalet {
struct Program;
}

namespace corvalet::devices {

inline constexpr std::int16_t kEsc = 27;

// Waits for a keystroke and folds it into CurKey: letters upper-cased, an
// extended key as (256 - scan) mod 256.
std::int16_t Get_One_Char(Program& p);
// The fold on its own, for a character and scan code.
std::int16_t fold_key(std::uint8_t character, std::uint8_t scan);

// A wait for any one key (unechoed console read): the key is read whole and
// dropped, so an extended key leaves no second byte behind.
void WaitAnyKey(Program& p);

// Mouse driver wrappers.
bool mouse_test(Program& p);  // function 0: true when a driver answered
void cursor_on(Program& p);
void cursor_off(Program& p);
// Presses of the left button counted by the driver since start-up.
std::uint32_t left_presses(Program& p);
void mouse_position(Program& p, std::int16_t* x, std::int16_t* y);

}  // namespace corvalet::devices
