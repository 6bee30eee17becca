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

// Checks tables of browser key events at two levels. The first test gives single events straight
// to desktop_key_event and compares the key each is named as. The second plays whole sequences
// through a KeyTranslator and compares the strokes that arrive in a RecordingSink. Both turn their
// short Event rows into browser keys with browser_key, and a failing row is reported by its `what`
// while the rows after it still run.
enum class Dir { Down, Up, FocusLost };

// Rows fill these fields by position, so their order matters. Fields left out at the end keep
// their defaults: `{U, "Alt", "AltLeft"}` is a release with no modifiers, and `{Dir::FocusLost}`
// is a complete event.
struct Event {
  Dir dir = Dir::Down;
  const char* key = "";
  const char* code = "";
  const char* mods = "";  // any of: s(hift) c(trl) a(lt) g (AltGraph) r(epeat)
};

// `strokes` is everything the whole sequence should type, in order; an empty list means that
// nothing may be typed.
struct Case {
  const char* what;
  std::vector<Event> events;
  std::vector<KeyStroke> strokes;
};

BrowserKey browser_key(const Event& e) {
  const std::string mods = e.mods;
  // Each modifier is looked up by its letter alone, so the order of letters is free: "cag" sets
  // ctrl, alt and alt_graph and leaves shift and repeat false.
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
  // A new translator and sink for each call keep a held Alt or a half-composed number from leaking
  // into the next case, while the events of one case share their state.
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
        // Losing the focus is given no sink and reads no key fields; its effect shows only in what
        // the later events of the case type.
        keys.focus_lost();
        break;
    }
  }
  return sink.keys;
}

constexpr Dir D = Dir::Down;
constexpr Dir U = Dir::Up;

struct Naming {
  const char* what;
  Event event;
  // Fields a row leaves out are compared at their defaults, so `{}` expects an event with nothing
  // set.
  DesktopKeyEvent named;
  // Given to desktop_key_event as a separate argument, because the browser's alt flag is set for
  // right Alt as well.
  bool left_alt = false;  // held, as the translator keeps track
};

// A key that types a character; the browser says nothing of Num Lock, which
// matters only to the keypad, whose typing a digit says it is on.
constexpr KeyModifiers kTypes{.num_lock = true};

TEST(PageKeys, BrowserEventsAreNamedAsTheDesktopKeyboardNamesKeys) {
  using K = DesktopKey;
  // The letter expected is lower case even when the browser says "Q"; shift is carried by its own
  // flag. On the keypad the place decides the key and the text decides Num Lock: Numpad7 gives
  // digit 7 for both "7" and "Home", but num_lock only for "7".
  const Naming cases[] = {
      {"a letter as typed",
       {D, "q", "KeyQ"},
       {.key = K::Letter, .letter = 'q', .modifiers = kTypes}},
      {"shift is the browser's",
       {D, "Q", "KeyQ", "s"},
       {.key = K::Letter, .letter = 'q', .modifiers = {.shift = true, .num_lock = true}}},
      {"a layout's letter",
       {D, "z", "KeyY"},
       {.key = K::Letter, .letter = 'z', .modifiers = kTypes}},
      {"a layout without Latin letters: the key's place",
       {D, "\u0441", "KeyC", "c"},
       {.key = K::Letter, .letter = 'c', .modifiers = {.ctrl = true, .num_lock = true}}},
      {"a digit types text", {D, "7", "Digit7"}, {.modifiers = kTypes}},
      {"Esc", {D, "Escape", "Escape"}, {.key = K::Escape}},
      {"Enter", {D, "Enter", "Enter"}, {.key = K::Enter}},
      {"keypad Enter, by its place", {D, "Enter", "NumpadEnter"}, {.key = K::KeypadEnter}},
      {"Backspace", {D, "Backspace", "Backspace"}, {.key = K::Backspace}},
      {"Tab", {D, "Tab", "Tab"}, {.key = K::Tab}},
      {"arrows", {D, "ArrowUp", "ArrowUp"}, {.key = K::Up}},
      {"arrow down", {D, "ArrowDown", "ArrowDown"}, {.key = K::Down}},
      {"arrow left", {D, "ArrowLeft", "ArrowLeft"}, {.key = K::Left}},
      {"arrow right", {D, "ArrowRight", "ArrowRight"}, {.key = K::Right}},
      {"Home", {D, "Home", "Home"}, {.key = K::Home}},
      {"End", {D, "End", "End"}, {.key = K::End}},
      {"Page Up", {D, "PageUp", "PageUp"}, {.key = K::PageUp}},
      {"Page Down", {D, "PageDown", "PageDown"}, {.key = K::PageDown}},
      {"Insert", {D, "Insert", "Insert"}, {.key = K::Insert}},
      {"Delete", {D, "Delete", "Delete"}, {.key = K::Delete}},
      {"F1", {D, "F1", "F1"}, {.key = K::Function, .number = 1}},
      {"F10", {D, "F10", "F10"}, {.key = K::Function, .number = 10}},
      {"F12", {D, "F12", "F12"}, {.key = K::Function, .number = 12}},
      {"F13 has no place on the PC", {D, "F13", "F13"}, {}},
      {"the keypad with Num Lock: a digit, by its place",
       {D, "7", "Numpad7"},
       {.key = K::KeypadDigit, .number = 7, .modifiers = kTypes}},
      {"the keypad without Num Lock: a digit all the same, Num Lock off",
       {D, "Home", "Numpad7"},
       {.key = K::KeypadDigit, .number = 7}},
      {"keypad 0", {D, "Insert", "Numpad0"}, {.key = K::KeypadDigit, .number = 0}},
      {"keypad 5 without Num Lock", {D, "Clear", "Numpad5"}, {.key = K::KeypadDigit, .number = 5}},
      {"the keypad's period", {D, "Delete", "NumpadDecimal"}, {.key = K::KeypadPeriod}},
      {"left Alt", {D, "Alt", "AltLeft", "a"}, {.key = K::LeftAlt}},
      {"right Alt is no Alt of the PC's", {D, "Alt", "AltRight", "a"}, {}},
      {"left Alt held",
       {D, "x", "KeyX", "a"},
       {.key = K::Letter, .letter = 'x', .modifiers = {.left_alt = true, .num_lock = true}},
       true},
      {"AltGr reports Ctrl too, which it is not",
       {D, "@", "KeyQ", "cag"},
       {.key = K::Letter, .letter = 'q', .modifiers = kTypes}},
      {"a dead key", {D, "Dead", "BracketLeft"}, {}},
      {"Shift alone", {D, "Shift", "ShiftLeft", "s"}, {.modifiers = {.shift = true}}},
      {"keys without a place on the PC", {D, "AudioVolumeUp", "AudioVolumeUp"}, {}},
      {"held down", {D, "Alt", "AltLeft", "ar"}, {.key = K::LeftAlt, .repeat = true}},
  };
  for (const Naming& c : cases) {
    // No translator is involved here, so the left Alt state comes from the row and not from
    // earlier events.
    const DesktopKeyEvent named = desktop_key_event(browser_key(c.event), c.left_alt);
    EXPECT_EQ(named, c.named) << c.what << ": got " << testing::describe(named);
  }
}

// What the page's translator adds to the naming: the character a key types
// comes with the key, and it keeps track of left Alt and of the page's focus.
TEST(PageKeys, TheTranslatorTypesWithTheKeyAndFollowsLeftAltAndTheFocus) {
  // Each stroke is a character and a scan code. Ctrl with a letter gives its place in the
  // alphabet, so C is 3 and Z is 26; left Alt with X gives character 0 and only the scan code. The
  // keypad digits 1, 7 and 1 under left Alt make 171, sent with scan 0 on release, even though the
  // 7 arrives as "Home". In the focus case, the 6 typed before the loss must not come out when Alt
  // is released, so only the later x is expected.
  const Case cases[] = {
      {"the character typed comes with its key", {{D, "\u00e9", "Digit2"}}, {{0x82, 0}}},
      {"a named key types no text", {{D, "Enter", "Enter"}}, {{13, 0x1C}}},
      {"Ctrl letters", {{D, "c", "KeyC", "c"}, {D, "Z", "KeyZ", "cs"}}, {{3, 0x2E}, {26, 0x2C}}},
      {"Ctrl types no character", {{D, "1", "Digit1", "c"}}, {}},
      {"left Alt counts from its press to its release",
       {{D, "Alt", "AltLeft", "a"},
        {D, "x", "KeyX", "a"},
        {U, "Alt", "AltLeft"},
        {D, "x", "KeyX", "a"}},
       {{0, 0x2D}, {'x', 0x2D}}},
      {"right Alt is not the Alt of the combinations",
       {{D, "Alt", "AltRight", "a"}, {D, "x", "KeyX", "a"}},
       {{'x', 0x2D}}},
      {"AltGr types the layout's character",
       {{D, "AltGraph", "AltRight", "cag"}, {D, "@", "KeyQ", "cag"}},
       {{'@', 0x03}}},
      {"releasing left Alt gives what the keypad composed",
       {{D, "Alt", "AltLeft", "a"},
        {D, "1", "Numpad1", "a"},
        {D, "Home", "Numpad7", "a"},
        {D, "1", "Numpad1", "a"},
        {U, "Alt", "AltLeft"}},
       {{171, 0}}},
      {"losing the page ends the composition",
       {{D, "Alt", "AltLeft", "a"},
        {D, "6", "Numpad6", "a"},
        {Dir::FocusLost},
        {U, "Alt", "AltLeft"},
        {D, "x", "KeyX", "a"}},
       {{'x', 0x2D}}},
      {"releases type nothing", {{U, "q", "KeyQ"}, {U, "Enter", "Enter"}}, {}},
  };
  for (const Case& c : cases) {
    // The lists are compared whole, so an extra, missing or misplaced stroke fails the case.
    EXPECT_EQ(translate(c.events), c.strokes) << c.what;
  }
}

}  // namespace
}  // namespace corvalet::platform::web
