// SPDX-License-Identifier: GPL-2.0-or-later
// How the window names SDL's keyboard events for the desktop keyboard's rules
// (which test_desktop_keyboard.cpp tests), and the window's own full-screen
// key.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/key_translation.h"
#include "support/recording_sink.h"

namespace corvalet::platform::sdl {
namespace {

// Builds the event by hand, so no window or real key press is needed. The layout's name for the
// key (sym) and its place on the keyboard (scancode) are separate arguments because some cases
// make them disagree, as AZERTY does with q at the place of A. Fields not set here stay zero.
SDL_KeyboardEvent keyboard_event(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod,
                                 Uint8 repeat = 0) {
  SDL_KeyboardEvent event{};
  event.type = type;
  // The state follows from the type, so a press and a release cannot contradict themselves; any
  // type other than SDL_KEYDOWN counts as released.
  event.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.repeat = repeat;
  event.keysym.sym = sym;
  event.keysym.scancode = scancode;
  event.keysym.mod = mod;
  return event;
}

// One row: what SDL reports, and the key event expected from it.
struct Naming {
  const char* what;
  SDL_Keycode sym;
  SDL_Scancode scancode;
  Uint16 mod;
  DesktopKeyEvent named;
  // This goes into the SDL event, while the repeat expected back is part of `named`; a row for a
  // held key has to set both. It comes last and defaults to 0 so that the other rows can leave it
  // out.
  Uint8 repeat = 0;
};

// For keys that their name alone identifies. Letters, function keys and keypad digits also carry a
// letter or a number, so their rows spell the event out.
DesktopKeyEvent as(DesktopKey key, KeyModifiers mods = {}) {
  return {.key = key, .modifiers = mods};
}

TEST(WindowKeys, SdlEventsAreNamedAsTheDesktopKeyboardNamesKeys) {
  using K = DesktopKey;
  // Several rows come in pairs that differ in one input, to show which one decides. Keypad 8 stays
  // a keypad digit whether its sym is SDLK_KP_8 or SDLK_UP, so there the scancode wins; for
  // letters the sym wins. Num Lock shows up in the expected modifiers, but Caps Lock and right Alt
  // leave no trace there.
  const Naming cases[] = {
      {"a letter, by the layout",
       SDLK_a,
       SDL_SCANCODE_A,
       KMOD_NONE,
       {.key = K::Letter, .letter = 'a'}},
      {"AZERTY: q where a US keyboard has A",
       SDLK_q,
       SDL_SCANCODE_A,
       KMOD_NONE,
       {.key = K::Letter, .letter = 'q'}},
      {"a digit types text", SDLK_3, SDL_SCANCODE_3, KMOD_NONE, as(K::Other)},
      {"a dead key, which SDL leaves unnamed", SDLK_UNKNOWN, SDL_SCANCODE_GRAVE, KMOD_NONE,
       as(K::Other)},
      {"F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_NONE, {.key = K::Function, .number = 1}},
      {"F12", SDLK_F12, SDL_SCANCODE_F12, KMOD_NONE, {.key = K::Function, .number = 12}},
      {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, as(K::Escape)},
      {"Return", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, as(K::Enter)},
      {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NONE, as(K::KeypadEnter)},
      {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_NONE, as(K::Backspace)},
      {"Tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_NONE, as(K::Tab)},
      {"Up", SDLK_UP, SDL_SCANCODE_UP, KMOD_NONE, as(K::Up)},
      {"Down", SDLK_DOWN, SDL_SCANCODE_DOWN, KMOD_NONE, as(K::Down)},
      {"Left", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_NONE, as(K::Left)},
      {"Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, KMOD_NONE, as(K::Right)},
      {"Home", SDLK_HOME, SDL_SCANCODE_HOME, KMOD_NONE, as(K::Home)},
      {"End", SDLK_END, SDL_SCANCODE_END, KMOD_NONE, as(K::End)},
      {"Page Up", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, KMOD_NONE, as(K::PageUp)},
      {"Page Down", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, KMOD_NONE, as(K::PageDown)},
      {"Insert", SDLK_INSERT, SDL_SCANCODE_INSERT, KMOD_NONE, as(K::Insert)},
      {"Delete", SDLK_DELETE, SDL_SCANCODE_DELETE, KMOD_NONE, as(K::Delete)},
      {"left Alt", SDLK_LALT, SDL_SCANCODE_LALT, KMOD_NONE, as(K::LeftAlt)},
      {"right Alt is no Alt of the PC's", SDLK_RALT, SDL_SCANCODE_RALT, KMOD_NONE, as(K::Other)},
      {"keypad 8, by its place",
       SDLK_KP_8,
       SDL_SCANCODE_KP_8,
       KMOD_NUM,
       {.key = K::KeypadDigit, .number = 8, .modifiers = {.num_lock = true}}},
      {"keypad 8 that the desktop calls Up",
       SDLK_UP,
       SDL_SCANCODE_KP_8,
       KMOD_NONE,
       {.key = K::KeypadDigit, .number = 8}},
      {"keypad 0", SDLK_KP_0, SDL_SCANCODE_KP_0, KMOD_NONE, {.key = K::KeypadDigit, .number = 0}},
      {"keypad period that the desktop calls Delete", SDLK_DELETE, SDL_SCANCODE_KP_PERIOD,
       KMOD_NONE, as(K::KeypadPeriod)},
      {"either Shift",
       SDLK_a,
       SDL_SCANCODE_A,
       KMOD_RSHIFT,
       {.key = K::Letter, .letter = 'a', .modifiers = {.shift = true}}},
      {"either Ctrl",
       SDLK_a,
       SDL_SCANCODE_A,
       KMOD_RCTRL,
       {.key = K::Letter, .letter = 'a', .modifiers = {.ctrl = true}}},
      {"left Alt held",
       SDLK_x,
       SDL_SCANCODE_X,
       KMOD_LALT,
       {.key = K::Letter, .letter = 'x', .modifiers = {.left_alt = true}}},
      {"right Alt (AltGr) held is no Alt",
       SDLK_q,
       SDL_SCANCODE_Q,
       KMOD_RALT,
       {.key = K::Letter, .letter = 'q'}},
      {"Caps Lock is the desktop's",
       SDLK_a,
       SDL_SCANCODE_A,
       KMOD_CAPS,
       {.key = K::Letter, .letter = 'a'}},
      {"held down",
       SDLK_LALT,
       SDL_SCANCODE_LALT,
       KMOD_LALT,
       {.key = K::LeftAlt, .modifiers = {.left_alt = true}, .repeat = true},
       1},
  };
  for (const Naming& c : cases) {
    const DesktopKeyEvent named =
        desktop_key_event(keyboard_event(SDL_KEYDOWN, c.sym, c.scancode, c.mod, c.repeat));
    EXPECT_EQ(named, c.named) << c.what << ": got " << testing::describe(named);
  }
}

// One translator takes the whole sequence, because an Alt code builds up over several calls:
// nothing is complete until Alt is released.
TEST(WindowKeys, KeysTextAndReleasesReachTheKeyboardRules) {
  KeyTranslator keys;
  testing::RecordingSink sink;
  keys.key_down(keyboard_event(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, KMOD_NONE), sink);
  // The press and its text are one keystroke between them: the list at the end holds a single 'a',
  // with scan code 0x1E.
  keys.text("a", sink);
  keys.key_down(keyboard_event(SDL_KEYDOWN, SDLK_LALT, SDL_SCANCODE_LALT, KMOD_NUM), sink);
  // The order makes the number: 6 then 5 is 6 * 10 + 5 = 65, while 5 then 6 would be 56.
  for (const SDL_Scancode digit : {SDL_SCANCODE_KP_6, SDL_SCANCODE_KP_5}) {
    keys.key_down(
        keyboard_event(SDL_KEYDOWN, SDL_SCANCODE_TO_KEYCODE(digit), digit, KMOD_LALT | KMOD_NUM),
        sink);
  }
  // Letting go of Alt delivers the code. The modifiers no longer include KMOD_LALT, as the key is
  // already up in its own release event.
  keys.key_up(keyboard_event(SDL_KEYUP, SDLK_LALT, SDL_SCANCODE_LALT, KMOD_NUM), sink);
  // Comparing the whole list also shows that neither the Alt press nor the two digits add
  // keystrokes of their own. The typed code arrives as character 65 with scan code 0.
  EXPECT_EQ(sink.keys, (std::vector<KeyStroke>{{'a', 0x1E}, {65, 0}}));
}

// F11 switches full screen as in other desktop programs, in every form, none
// of which the program's keyboard read would take.
TEST(WindowKeys, F11AndAltEnterAreTheWindowsOwnFullScreenSwitch) {
  for (const Uint16 mod : {KMOD_NONE, KMOD_LSHIFT, KMOD_LCTRL, KMOD_LALT}) {
    EXPECT_TRUE(
        is_fullscreen_toggle(keyboard_event(SDL_KEYDOWN, SDLK_F11, SDL_SCANCODE_F11, mod, 0)))
        << "F11 with modifiers " << mod;
  }
  // The keys on either side of F11 must not switch, so a test for a range of function keys would
  // fail here.
  EXPECT_FALSE(
      is_fullscreen_toggle(keyboard_event(SDL_KEYDOWN, SDLK_F12, SDL_SCANCODE_F12, KMOD_NONE, 0)));
  EXPECT_FALSE(
      is_fullscreen_toggle(keyboard_event(SDL_KEYDOWN, SDLK_F10, SDL_SCANCODE_F10, KMOD_NONE, 0)));
  // Either Alt will do with either Enter key here, unlike in the naming table above, where right
  // Alt counts as no Alt.
  EXPECT_TRUE(is_fullscreen_toggle(
      keyboard_event(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT, 0)));
  EXPECT_TRUE(is_fullscreen_toggle(
      keyboard_event(SDL_KEYDOWN, SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_RALT, 0)));
  // Enter with no modifier held has to stay an ordinary key, or the program could not be given a
  // plain Enter.
  EXPECT_FALSE(
      is_fullscreen_toggle(keyboard_event(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, 0, 0)));
}

}  // namespace
}  // namespace corvalet::platform::sdl
