// SPDX-License-Identifier: GPL-2.0-or-later
// The desktop keyboard's rules, the same for the window and the page: what a
// run of key events and typed text becomes in the PC keyboard buffer. Each
// case is what a desktop sends for what the user did, the keys already named
// as the front ends name them (their naming is tested with each front end).

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/desktop_keyboard.h"
#include "support/recording_sink.h"

namespace corvalet::platform {
namespace {

// Plays scripted desktop input into a DesktopKeyboard and compares the keystrokes that reach the
// sink with those of a PC. A script is a list of Steps: a key going down, a key let go, or text
// the desktop typed. The small builders below make the steps, strokes_of() feeds them in order to
// a new keyboard, and the table in the test pairs each script with its strokes. Key events and
// text stay separate steps because one press can send both, and the keyboard must make one stroke
// of them at most.
struct Down {
  DesktopKeyEvent event;
};
struct Up {
  // A release names its key only: no digit, letter or modifiers come with it.
  DesktopKey key = DesktopKey::Other;
};
struct Text {
  const char* utf8 = "";
};
using Step = std::variant<Down, Up, Text>;

// The keyboard keeps state between events, such as a held Alt and the digits composed so far. A
// new one for each call lets a script end with Alt still down, as the Alt+Esc case does, without
// touching the next case.
std::vector<KeyStroke> strokes_of(const std::vector<Step>& steps) {
  DesktopKeyboard keyboard;
  testing::RecordingSink sink;
  for (const Step& step : steps) {
    if (const auto* d = std::get_if<Down>(&step)) {
      keyboard.key_down(d->event, sink);
    } else if (const auto* u = std::get_if<Up>(&step)) {
      keyboard.key_up(u->key, sink);
    } else {
      // std::get throws for any other alternative, so a fourth kind of Step needs a branch of its
      // own above.
      keyboard.text(std::get<Text>(step).utf8, sink);
    }
  }
  return sink.keys;
}

constexpr KeyModifiers kNone{};
constexpr KeyModifiers kShift{.shift = true};
constexpr KeyModifiers kCtrl{.ctrl = true};
// Left Alt alone: AltGr types characters on many layouts and must not count as Alt.
constexpr KeyModifiers kAlt{.left_alt = true};
constexpr KeyModifiers kNum{.num_lock = true};
constexpr KeyModifiers kShiftNum{.shift = true, .num_lock = true};
constexpr KeyModifiers kAltNum{.left_alt = true, .num_lock = true};

// For keys that need no letter or number. With DesktopKey::Other the event gives no stroke, and a
// Text step after it brings the character.
Down key(DesktopKey k, KeyModifiers mods = kNone) {
  return Down{{.key = k, .modifiers = mods}};
}
// Gives a stroke by itself only with Ctrl or left Alt: Ctrl+Q is 17, the letter's place in the
// alphabet, and Alt+X is character 0 with scan code 0x2D. Without them the text decides, as when
// AltGr+Q types @.
Down letter(char c, KeyModifiers mods = kNone) {
  return Down{{.key = DesktopKey::Letter, .letter = c, .modifiers = mods}};
}
// The scan codes do not run on: F1 to F10 are 0x3B to 0x44, but F11 is 0x85.
Down function(int n, KeyModifiers mods = kNone) {
  return Down{{.key = DesktopKey::Function, .number = n, .modifiers = mods}};
}
// One event with three meanings, chosen by the modifiers. With left Alt, 8 is a digit of a
// character code; with Num Lock and no Shift it leaves the typing to the text; otherwise it is the
// cursor key in its place, Up. The 5 has no cursor key and gives nothing.
Down keypad(int digit, KeyModifiers mods = kNone) {
  return Down{{.key = DesktopKey::KeypadDigit, .number = digit, .modifiers = mods}};
}
// A repeat must leave the digits typed so far alone: 6, a repeat, then 5 is 65, where starting
// over would leave 5.
Down alt_down(KeyModifiers mods = kNone, bool repeat = false) {
  return Down{{.key = DesktopKey::LeftAlt, .modifiers = mods, .repeat = repeat}};
}
const Up kAltUp{DesktopKey::LeftAlt};

// A key that types a character: its event (which gives no stroke of its own),
// then the text.
std::vector<Step> typed(const char* utf8, KeyModifiers mods = kNone) {
  // The modifiers go with the key event only; the text already has Shift worked in, "A" and not
  // "a".
  return {key(DesktopKey::Other, mods), Text{utf8}};
}

// Left Alt held while keypad digits are typed, then let go; the desktop types
// each digit as text too, which Alt keeps out of the buffer.
std::vector<Step> alt_keypad(std::vector<int> digits, KeyModifiers lock = kNum) {
  // The digits build a decimal number of which the low byte counts: 1, 3, 0 gives 130, or 0x82,
  // the same place as a typed e acute, while 3, 2, 1 gives 321 - 256 = 65.
  std::vector<Step> steps{alt_down(lock)};
  // Num Lock is carried over from the lock argument, so that the same digits can be tried with it
  // off, when they would otherwise be cursor keys.
  const KeyModifiers held{.left_alt = true, .num_lock = lock.num_lock};
  static constexpr const char* kDigitText[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  for (const int d : digits) {
    // Each digit must be 0 to 9, since it is also the index into kDigitText.
    steps.insert(steps.end(), {keypad(d, held), Text{kDigitText[d]}, Up{DesktopKey::KeypadDigit}});
  }
  // On a PC the composed character comes when Alt is let go, so the script needs this release.
  steps.push_back(kAltUp);
  return steps;
}

struct Case {
  const char* what;
  std::vector<Step> steps;
  // In order, each as character and scan code. Character 0 marks an extended key, as {0, 0x48} for
  // Up; scan code 0 marks a character with no key of its own, as {0x82, 0}. An empty list means
  // that nothing may be typed.
  std::vector<KeyStroke> strokes;
};

// Several scripts send text after a key that has already given its stroke, such as Ctrl+Q or
// keypad 8 with Num Lock off. They fail if both get through, since the lists must match in length
// as well as in order.
TEST(DesktopKeyboard, GivesTheStrokesOfAPcKeyboard) {
  const std::vector<Case> cases = {
      // Typed characters, at their code page 437 places.
      {"a", typed("a"), {{'a', 0x1E}}},
      {"shifted A", typed("A", kShift), {{'A', 0x1E}}},
      {"digits and punctuation",
       {Text{"7"}, Text{"?"}, Text{" "}},
       {{'7', 0x08}, {'?', 0x35}, {' ', 0x39}}},
      {"French e acute, e grave, c cedilla, a grave",
       {Text{"\u00e9"}, Text{"\u00e8"}, Text{"\u00e7"}, Text{"\u00e0"}},
       {{0x82, 0}, {0x8A, 0}, {0x87, 0}, {0x85, 0}}},
      {"German umlauts",
       {Text{"\u00e4"}, Text{"\u00f6"}, Text{"\u00fc"}},
       {{0x84, 0}, {0x94, 0}, {0x81, 0}}},
      {"German sharp s, where code page 437 has beta", {Text{"\u00df"}}, {{0xE1, 0}}},
      {"Spanish n tilde, Nordic a ring, ae, AE",
       {Text{"\u00f1"}, Text{"\u00e5"}, Text{"\u00e6"}, Text{"\u00c6"}},
       {{0xA4, 0}, {0x86, 0}, {0x91, 0}, {0x92, 0}}},
      {"British pound, Shift+3", typed("\u00a3", kShift), {{0x9C, 0}}},
      {"AltGr+Q on a German layout types @: AltGr is no Alt",
       {letter('q'), Text{"@"}},
       {{'@', 0x03}}},
      {"a dead key's or compose's result", {key(DesktopKey::Other), Text{"\u00ea"}}, {{0x88, 0}}},
      {"the composed character in a keyless text event", {Text{"\u00f8"}}, {{0xED, 0}}},
      {"compose giving two characters at once", {Text{"\u00f1\u00e9"}}, {{0xA4, 0}, {0x82, 0}}},
      {"euro sign: not in code page 437", typed("\u20ac"), {}},
      {"oe ligature: not in code page 437", typed("\u0153"), {}},
      {"E grave capital is not the menu's E", typed("\u00c8"), {}},
      {"a typed left arrow is not Esc", typed("\u2190"), {}},
      {"a cut-off UTF-8 sequence types nothing", {Text{"\xC3"}}, {}},
      // Keys that type no text.
      {"Esc, Enter, keypad Enter, Backspace",
       {key(DesktopKey::Escape), key(DesktopKey::Enter), key(DesktopKey::KeypadEnter),
        key(DesktopKey::Backspace)},
       {{27, 0x01}, {13, 0x1C}, {13, 0x1C}, {8, 0x0E}}},
      {"Tab and Shift+Tab",
       {key(DesktopKey::Tab), key(DesktopKey::Tab, kShift)},
       {{9, 0x0F}, {0, 0x0F}}},
      {"cursor keys are extended",
       {key(DesktopKey::Up), key(DesktopKey::Down), key(DesktopKey::Left), key(DesktopKey::Right),
        key(DesktopKey::Home), key(DesktopKey::End), key(DesktopKey::PageUp),
        key(DesktopKey::PageDown), key(DesktopKey::Insert), key(DesktopKey::Delete)},
       {{0, 0x48},
        {0, 0x50},
        {0, 0x4B},
        {0, 0x4D},
        {0, 0x47},
        {0, 0x4F},
        {0, 0x49},
        {0, 0x51},
        {0, 0x52},
        {0, 0x53}}},
      {"F1, F10, F11, F12 reach the buffer",
       {function(1), function(10), function(11), function(12)},
       {{0, 0x3B}, {0, 0x44}, {0, 0x85}, {0, 0x86}}},
      {"keys without a place on the PC are dropped",
       {key(DesktopKey::Other), key(DesktopKey::Other, kShift)},
       {}},
      {"releases type nothing", {Up{DesktopKey::Enter}, Up{DesktopKey::Letter}}, {}},
      // Ctrl and Alt.
      {"Ctrl+A, Ctrl+Z", {letter('a', kCtrl), letter('z', kCtrl)}, {{1, 0x1E}, {26, 0x2C}}},
      {"Ctrl+Q: the text the desktop might add is not typed as well",
       {letter('q', kCtrl), Text{"q"}},
       {{17, 0x10}}},
      {"Ctrl with a named key is the key", {key(DesktopKey::Enter, kCtrl)}, {{13, 0x1C}}},
      {"Alt+X", {alt_down(), letter('x', kAlt), Text{"x"}, kAltUp}, {{0, 0x2D}}},
      {"Alt with a digit types nothing",
       {alt_down(), key(DesktopKey::Other, kAlt), Text{"1"}, kAltUp},
       {}},
      {"Alt+Esc is Esc", {alt_down(), key(DesktopKey::Escape, kAlt)}, {{27, 0x01}}},
      // Alt and the keypad.
      {"Alt+130 is e acute", alt_keypad({1, 3, 0}), {{130, 0}}},
      {"Alt+65 is A, which the menus take as A", alt_keypad({6, 5}), {{65, 0}}},
      {"Alt+255", alt_keypad({2, 5, 5}), {{255, 0}}},
      {"Alt+256 wraps to 0, which types nothing", alt_keypad({2, 5, 6}), {}},
      {"Alt+321 keeps the low byte", alt_keypad({3, 2, 1}), {{65, 0}}},
      {"Alt+300 wraps to 44", alt_keypad({3, 0, 0}), {{44, 0}}},
      {"Num Lock off: the digits count by their place", alt_keypad({1, 3, 0}, kNone), {{130, 0}}},
      {"Alt alone types nothing", {alt_down(), kAltUp}, {}},
      {"a letter in between ends the composition",
       {alt_down(), keypad(6, kAltNum), letter('b', kAltNum), keypad(5, kAltNum), kAltUp},
       {{0, 0x30}}},
      {"Alt held down repeats without starting over",
       {alt_down(), keypad(6, kAltNum), alt_down(kAltNum, true), keypad(5, kAltNum), kAltUp},
       {{65, 0}}},
      {"a keypad digit without left Alt composes nothing",
       {keypad(6, kNum), Text{"6"}, kAltUp},
       {{'6', 0x07}}},
      // The keypad.
      {"Num Lock on: 8 and . type themselves",
       {keypad(8, kNum), Text{"8"}, key(DesktopKey::KeypadPeriod, kNum), Text{"."}},
       {{'8', 0x09}, {'.', 0x34}}},
      {"Num Lock on, Shift: 8 is Up", {keypad(8, kShiftNum)}, {{0, 0x48}}},
      {"Num Lock off: 8 is Up, with Shift too",
       {keypad(8), keypad(8, kShift)},
       {{0, 0x48}, {0, 0x48}}},
      {"... and where the desktop's Shift types 8, only Up",
       {keypad(8, kShift), Text{"8"}},
       {{0, 0x48}}},
      {"Num Lock off: the whole keypad",
       {keypad(7), keypad(9), keypad(4), keypad(6), keypad(1), keypad(2), keypad(3), keypad(0),
        key(DesktopKey::KeypadPeriod), keypad(5)},
       {{0, 0x47},
        {0, 0x49},
        {0, 0x4B},
        {0, 0x4D},
        {0, 0x4F},
        {0, 0x50},
        {0, 0x51},
        {0, 0x52},
        {0, 0x53}}},
      {"keypad + and / type their characters",
       {key(DesktopKey::Other), Text{"+"}, key(DesktopKey::Other), Text{"/"}},
       {{'+', 0x0D}, {'/', 0x35}}},
  };
  for (const Case& c : cases) {
    const auto got = strokes_of(c.steps);
    // EXPECT rather than ASSERT, so that one wrong case does not hide those after it.
    EXPECT_EQ(got, c.strokes) << c.what << ": got " << testing::describe(got);
  }
}

}  // namespace
}  // namespace corvalet::platform
