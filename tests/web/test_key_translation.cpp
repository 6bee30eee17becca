// SPDX-License-Identifier: GPL-2.0-or-later
// How the page names a browser's key events for the desktop keyboard's rules
// (which tests/platform/test_desktop_keyboard.cpp tests), and what its
// translator adds to them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/web/key_translation.h"
#include "support/recording_sink.h"

namespace corvalet::platform::web {
namespace {

enum class Dir { Down, Up, FocusLost };

struct Event {
  Dir dir = Dir::Down;
  const char* key = "";
  const char* code = "";
  const char* mods = "";  // any of: s(hift) c(trl) a(lt) g (AltGraph) r(epeat)
};

struct Case {
  const char* what;
  std::vector<Event> events;
  std::vector<KeyStroke> strokes;
};

BrowserKey browser_key(const Event& e) {
  const std::string mods = e.mods;
  auto has = [&mods](char m) { return mods.find(m) != std::string::npos; };
  return BrowserKey{.key = e.key,
                    .code = e.code,
                    .shift = has('s'),
                    .ctrl = has('c'),
                    .alt = has('a'),
                    .alt_graph = has('g'),
                    .repeat = has('r')};
}

std::vector<KeyStroke> translate(const std::vector<Event>& events) {
  KeyTranslator keys;
  testing::RecordingSink sink;
  for (const Event& e : events) {
    switch (e.dir) {
      case Dir::Down:
        keys.key_down(browser_key(e), sink);
        break;
      case Dir::Up:
        keys.key_up(browser_key(e), sink);
        break;
      case Dir::FocusLost:
        keys.focus_lost();
        break;
    }
  }
  return sink.keys;
}

using enum Dir;

struct Naming {
  const char* what;
  Event event;
  DesktopKeyEvent named;
  bool left_alt = false;  // held, as the translator keeps track
};

// A key that types a character; the browser says nothing of Num Lock, which
// matters only to the keypad, whose typing a digit says it is on.
constexpr KeyModifiers kTypes{.num_lock = true};

TEST(PageKeys, BrowserEventsAreNamedAsTheDesktopKeyboardNamesKeys) {
  using K = DesktopKey;
  const Naming cases[] = {
      {"a letter as typed",
       {Down, "q", "KeyQ"},
       {.key = K::Letter, .letter = 'q', .modifiers = kTypes}},
      {"shift is the browser's",
       {Down, "Q", "KeyQ", "s"},
       {.key = K::Letter, .letter = 'q', .modifiers = {.shift = true, .num_lock = true}}},
      {"a layout's letter",
       {Down, "z", "KeyY"},
       {.key = K::Letter, .letter = 'z', .modifiers = kTypes}},
      {"a layout without Latin letters: the key's place",
       {Down, "\u0441", "KeyC", "c"},
       {.key = K::Letter, .letter = 'c', .modifiers = {.ctrl = true, .num_lock = true}}},
      {"a digit types text", {Down, "7", "Digit7"}, {.modifiers = kTypes}},
      {"Esc", {Down, "Escape", "Escape"}, {.key = K::Escape}},
      {"Enter", {Down, "Enter", "Enter"}, {.key = K::Enter}},
      {"keypad Enter, by its place", {Down, "Enter", "NumpadEnter"}, {.key = K::KeypadEnter}},
      {"Backspace", {Down, "Backspace", "Backspace"}, {.key = K::Backspace}},
      {"Tab", {Down, "Tab", "Tab"}, {.key = K::Tab}},
      {"arrows", {Down, "ArrowUp", "ArrowUp"}, {.key = K::Up}},
      {"arrow down", {Down, "ArrowDown", "ArrowDown"}, {.key = K::Down}},
      {"arrow left", {Down, "ArrowLeft", "ArrowLeft"}, {.key = K::Left}},
      {"arrow right", {Down, "ArrowRight", "ArrowRight"}, {.key = K::Right}},
      {"Home", {Down, "Home", "Home"}, {.key = K::Home}},
      {"End", {Down, "End", "End"}, {.key = K::End}},
      {"Page Up", {Down, "PageUp", "PageUp"}, {.key = K::PageUp}},
      {"Page Down", {Down, "PageDown", "PageDown"}, {.key = K::PageDown}},
      {"Insert", {Down, "Insert", "Insert"}, {.key = K::Insert}},
      {"Delete", {Down, "Delete", "Delete"}, {.key = K::Delete}},
      {"F1", {Down, "F1", "F1"}, {.key = K::Function, .number = 1}},
      {"F10", {Down, "F10", "F10"}, {.key = K::Function, .number = 10}},
      {"F12", {Down, "F12", "F12"}, {.key = K::Function, .number = 12}},
      {"F13 has no place on the PC", {Down, "F13", "F13"}, {}},
      {"the keypad with Num Lock: a digit, by its place",
       {Down, "7", "Numpad7"},
       {.key = K::KeypadDigit, .number = 7, .modifiers = kTypes}},
      {"the keypad without Num Lock: a digit all the same, Num Lock off",
       {Down, "Home", "Numpad7"},
       {.key = K::KeypadDigit, .number = 7}},
      {"keypad 0", {Down, "Insert", "Numpad0"}, {.key = K::KeypadDigit, .number = 0}},
      {"keypad 5 without Num Lock",
       {Down, "Clear", "Numpad5"},
       {.key = K::KeypadDigit, .number = 5}},
      {"the keypad's period", {Down, "Delete", "NumpadDecimal"}, {.key = K::KeypadPeriod}},
      {"left Alt", {Down, "Alt", "AltLeft", "a"}, {.key = K::LeftAlt}},
      {"right Alt is no Alt of the PC's", {Down, "Alt", "AltRight", "a"}, {}},
      {"left Alt held",
       {Down, "x", "KeyX", "a"},
       {.key = K::Letter, .letter = 'x', .modifiers = {.left_alt = true, .num_lock = true}},
       true},
      {"AltGr reports Ctrl too, which it is not",
       {Down, "@", "KeyQ", "cag"},
       {.key = K::Letter, .letter = 'q', .modifiers = kTypes}},
      {"a dead key", {Down, "Dead", "BracketLeft"}, {}},
      {"Shift alone", {Down, "Shift", "ShiftLeft", "s"}, {.modifiers = {.shift = true}}},
      {"keys without a place on the PC", {Down, "AudioVolumeUp", "AudioVolumeUp"}, {}},
      {"held down", {Down, "Alt", "AltLeft", "ar"}, {.key = K::LeftAlt, .repeat = true}},
  };
  for (const Naming& c : cases) {
    const DesktopKeyEvent named = desktop_key_event(browser_key(c.event), c.left_alt);
    EXPECT_EQ(named, c.named) << c.what << ": got " << testing::describe(named);
  }
}

// What the page's translator adds to the naming: the character a key types
// comes with the key, and it keeps track of left Alt and of the page's focus.
TEST(PageKeys, TheTranslatorTypesWithTheKeyAndFollowsLeftAltAndTheFocus) {
  const Case cases[] = {
      {"the character typed comes with its key", {{Down, "\u00e9", "Digit2"}}, {{0x82, 0}}},
      {"a named key types no text", {{Down, "Enter", "Enter"}}, {{13, 0x1C}}},
      {"Ctrl letters",
       {{Down, "c", "KeyC", "c"}, {Down, "Z", "KeyZ", "cs"}},
       {{3, 0x2E}, {26, 0x2C}}},
      {"Ctrl types no character", {{Down, "1", "Digit1", "c"}}, {}},
      {"left Alt counts from its press to its release",
       {{Down, "Alt", "AltLeft", "a"},
        {Down, "x", "KeyX", "a"},
        {Up, "Alt", "AltLeft"},
        {Down, "x", "KeyX", "a"}},
       {{0, 0x2D}, {'x', 0x2D}}},
      {"right Alt is not the Alt of the combinations",
       {{Down, "Alt", "AltRight", "a"}, {Down, "x", "KeyX", "a"}},
       {{'x', 0x2D}}},
      {"AltGr types the layout's character",
       {{Down, "AltGraph", "AltRight", "cag"}, {Down, "@", "KeyQ", "cag"}},
       {{'@', 0x03}}},
      {"releasing left Alt gives what the keypad composed",
       {{Down, "Alt", "AltLeft", "a"},
        {Down, "1", "Numpad1", "a"},
        {Down, "Home", "Numpad7", "a"},
        {Down, "1", "Numpad1", "a"},
        {Up, "Alt", "AltLeft"}},
       {{171, 0}}},
      {"losing the page ends the composition",
       {{Down, "Alt", "AltLeft", "a"},
        {Down, "6", "Numpad6", "a"},
        {Dir::FocusLost},
        {Up, "Alt", "AltLeft"},
        {Down, "x", "KeyX", "a"}},
       {{'x', 0x2D}}},
      {"releases type nothing", {{Up, "q", "KeyQ"}, {Up, "Enter", "Enter"}}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(translate(c.events), c.strokes) << c.what;
  }
}

}  // namespace
}  // namespace corvalet::platform::web
