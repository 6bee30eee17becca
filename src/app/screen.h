#pragma once
// Screens return the next screen; one loop runs them, so any number of
// transitions runs in constant stack.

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
using ScreenFn = ScreenId (*)(Program&);

// Runs screens from `first` until one returns End.
void run_screens(Program& program, ScreenId first);

}  // namespace corvalet
