// SPDX-License-Identifier: GPL-2.0-or-later
// The page's keys: browser key events in, PC keystrokes out, by the window's rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/web/key_translation.h"

namespace corvalet::platform::web {
namespace {

class Strokes final : public InputSink {
 public:
  void key(KeyStroke stroke) override { keys.push_back(stroke); }
  void mouse_moved(int, int) override {}
  void mouse_button(bool) override {}
  void close_requested() override {}
  bool keys_waiting() const override { return false; }
  std::vector<KeyStroke> keys;
};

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
  Strokes sink;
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

constexpr Dir D = Dir::Down;
constexpr Dir U = Dir::Up;

TEST(KeyTranslation, BrowserEventsGiveTheStrokesOfAPcKeyboard) {
  const Case cases[] = {
      {"a letter as typed", {{D, "q", "KeyQ"}}, {{'q', 0x10}}},
      {"shift is the browser's", {{D, "Q", "KeyQ", "s"}}, {{'Q', 0x10}}},
      {"a layout's letters", {{D, "z", "KeyY"}}, {{'z', 0x2C}}},
      {"digits and punctuation",
       {{D, "7", "Digit7"}, {D, "?", "Slash", "s"}},
       {{'7', 0x08}, {'?', 0x35}}},
      {"space", {{D, " ", "Space"}}, {{' ', 0x39}}},
      {"Esc, Enter, Backspace",
       {{D, "Escape", "Escape"}, {D, "Enter", "NumpadEnter"}, {D, "Backspace", "Backspace"}},
       {{27, 0x01}, {13, 0x1C}, {8, 0x0E}}},
      {"Tab and Shift+Tab", {{D, "Tab", "Tab"}, {D, "Tab", "Tab", "s"}}, {{9, 0x0F}, {0, 0x0F}}},
      {"cursor keys are extended",
       {{D, "ArrowUp", "ArrowUp"}, {D, "PageDown", "PageDown"}, {D, "Delete", "Delete"}},
       {{0, 0x48}, {0, 0x51}, {0, 0x53}}},
      {"the keypad without Num Lock",
       {{D, "Home", "Numpad7"}, {D, "Insert", "Numpad0"}},
       {{0, 0x47}, {0, 0x52}}},
      {"the keypad with Num Lock types", {{D, "7", "Numpad7"}}, {{'7', 0x08}}},
      {"function keys", {{D, "F1", "F1"}, {D, "F10", "F10"}}, {{0, 0x3B}, {0, 0x44}}},
      {"F11 and F12 reach the buffer",
       {{D, "F11", "F11"}, {D, "F12", "F12"}},
       {{0, 0x85}, {0, 0x86}}},
      {"Ctrl letters", {{D, "c", "KeyC", "c"}, {D, "Z", "KeyZ", "cs"}}, {{3, 0x2E}, {26, 0x2C}}},
      {"Ctrl with a layout without Latin letters", {{D, "с", "KeyC", "c"}}, {{3, 0x2E}}},
      {"Ctrl with a named key", {{D, "Enter", "Enter", "c"}}, {{13, 0x1C}}},
      {"Ctrl types no character", {{D, "1", "Digit1", "c"}}, {}},
      {"left Alt letters",
       {{D, "Alt", "AltLeft", "a"}, {D, "x", "KeyX", "a"}, {U, "Alt", "AltLeft"}},
       {{0, 0x2D}}},
      {"left Alt types no character",
       {{D, "Alt", "AltLeft", "a"}, {D, "1", "Digit1", "a"}, {U, "Alt", "AltLeft"}},
       {}},
      {"left Alt with a named key",
       {{D, "Alt", "AltLeft", "a"}, {D, "Escape", "Escape", "a"}},
       {{27, 0x01}}},
      {"Alt and the keypad compose a character",
       {{D, "Alt", "AltLeft", "a"},
        {D, "1", "Numpad1", "a"},
        {D, "Home", "Numpad7", "a"},
        {D, "1", "Numpad1", "a"},
        {U, "Alt", "AltLeft"}},
       {{171, 0}}},
      {"composed codes wrap at 256",
       {{D, "Alt", "AltLeft", "a"},
        {D, "3", "Numpad3", "a"},
        {D, "0", "Numpad0", "a"},
        {D, "0", "Numpad0", "a"},
        {U, "Alt", "AltLeft"}},
       {{44, 0}}},
      {"a held Alt repeating does not restart the composition",
       {{D, "Alt", "AltLeft", "a"},
        {D, "6", "Numpad6", "a"},
        {D, "Alt", "AltLeft", "ar"},
        {D, "5", "Numpad5", "a"},
        {U, "Alt", "AltLeft"}},
       {{65, 0}}},
      {"another key ends the composition",
       {{D, "Alt", "AltLeft", "a"},
        {D, "6", "Numpad6", "a"},
        {D, "x", "KeyX", "a"},
        {D, "5", "Numpad5", "a"},
        {U, "Alt", "AltLeft"}},
       {{0, 0x2D}}},
      {"Alt alone gives nothing", {{D, "Alt", "AltLeft", "a"}, {U, "Alt", "AltLeft"}}, {}},
      {"losing the page ends the composition",
       {{D, "Alt", "AltLeft", "a"},
        {D, "6", "Numpad6", "a"},
        {Dir::FocusLost},
        {U, "Alt", "AltLeft"},
        {D, "x", "KeyX", "a"}},
       {{'x', 0x2D}}},
      {"right Alt is not the Alt of the combinations",
       {{D, "Alt", "AltRight", "a"}, {D, "x", "KeyX", "a"}},
       {{'x', 0x2D}}},
      {"AltGr types the layout's character",
       {{D, "AltGraph", "AltRight", "cag"}, {D, "@", "KeyQ", "cag"}},
       {{'@', 0x03}}},
      {"a dead key gives the composed character",
       {{D, "Dead", "BracketLeft"}, {D, "ê", "KeyE"}},
       {{0x88, 0}}},
      {"characters beyond ASCII at their code page 437 places, the rest dropped",
       {{D, "é", "Digit2"}, {D, "ß", "Minus"}, {D, "£", "Digit3", "s"}, {D, "€", "KeyE", "g"}},
       {{0x82, 0}, {0xE1, 0}, {0x9C, 0}}},
      {"keys without a place on the PC are dropped",
       {{D, "Dead", "BracketLeft"},
        {D, "Shift", "ShiftLeft", "s"},
        {D, "Clear", "Numpad5"},
        {D, "AudioVolumeUp", "AudioVolumeUp"}},
       {}},
      {"releases type nothing", {{U, "q", "KeyQ"}, {U, "Enter", "Enter"}}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(translate(c.events), c.strokes) << c.what;
  }
}

}  // namespace
}  // namespace corvalet::platform::web
