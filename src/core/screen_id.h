// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The screens of the program. Each screen is a function that returns the id of
// the next one; the screen loop in app/ runs them, so no screen calls another
// and any number of transitions runs in constant stack.

namespace corvalet {

enum class ScreenId {
  MainKeyboard,      // MainOpts
  MainMouse,         // MMainOpts
  PositionKeyboard,  // the keyboard position menu of the spread in `opt`
  PositionMouse,     // the mouse position menu of the spread in `opt`
  ManualLookup,      // ManualSet
  ManualPrompt,      // ManualRead, the lookup without its entry steps
  End,               // restorecrtmode and exit code 0
};

struct Program;

}  // namespace corvalet
