// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The screens of the program. Each screen is a function that returns the next
// one; the screen loop in app/ runs them, so no screen calls another and any
// number of transitions runs in constant stack. A position menu is entered
// with the row of its spread in the spread table, which the menu that starts
// or resumes the reading hands on.

#include <cstddef>
#include <limits>

namespace corvalet {

enum class ScreenId {
  MainKeyboard,      // MainOpts
  MainMouse,         // MMainOpts
  PositionKeyboard,  // the keyboard position menu of `spread`
  PositionMouse,     // the mouse position menu of `spread`
  ManualLookup,      // ManualSet
  ManualPrompt,      // ManualRead, the lookup without its entry steps
  End,               // restorecrtmode and exit code 0
};

// The input mode a menu is driven in.
enum class InputMode { Keyboard, Mouse };

inline constexpr std::size_t kNoSpread = std::numeric_limits<std::size_t>::max();

struct NextScreen {
  ScreenId screen = ScreenId::End;
  std::size_t spread = kNoSpread;  // the reading's row in the spread table

  // Implicit, so that a screen that hands on no reading returns its bare id.
  constexpr NextScreen(ScreenId next) : screen(next) {}  // NOLINT(google-explicit-constructor)
  constexpr NextScreen(ScreenId next, std::size_t spread_row) : screen(next), spread(spread_row) {}
  friend constexpr bool operator==(const NextScreen&, const NextScreen&) = default;
};

// The position menu of a reading in `mode`.
constexpr NextScreen position_menu(InputMode mode, std::size_t spread_row) {
  return {mode == InputMode::Keyboard ? ScreenId::PositionKeyboard : ScreenId::PositionMouse,
          spread_row};
}

struct Program;

}  // namespace corvalet
