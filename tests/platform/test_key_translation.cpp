// SPDX-License-Identifier: GPL-2.0-or-later
// What the window's keyboard events become in the PC keyboard buffer: each
// case is the run of SDL events a desktop sends for what the user did.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/sdl/key_translation.h"

namespace corvalet::platform::sdl {
namespace {

struct Down {
  SDL_Keycode sym = SDLK_UNKNOWN;
  SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
  Uint16 mod = KMOD_NONE;
  Uint8 repeat = 0;
};
struct Up {
  SDL_Keycode sym = SDLK_UNKNOWN;
  SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
  Uint16 mod = KMOD_NONE;
};
struct Text {
  const char* utf8 = "";
};
using Step = std::variant<Down, Up, Text>;

class Recorder final : public InputSink {
 public:
  std::vector<KeyStroke> strokes;
  void key(KeyStroke stroke) override { strokes.push_back(stroke); }
  void mouse_moved(int, int) override {}
  void mouse_button(bool) override {}
  void close_requested() override {}
  bool keys_waiting() const override { return !strokes.empty(); }
};

SDL_KeyboardEvent keyboard_event(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod,
                                 Uint8 repeat) {
  SDL_KeyboardEvent event{};
  event.type = type;
  event.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.repeat = repeat;
  event.keysym.sym = sym;
  event.keysym.scancode = scancode;
  event.keysym.mod = mod;
  return event;
}

std::vector<KeyStroke> translate(const std::vector<Step>& steps) {
  KeyTranslator translator;
  Recorder sink;
  for (const Step& step : steps) {
    if (const auto* d = std::get_if<Down>(&step)) {
      translator.key_down(keyboard_event(SDL_KEYDOWN, d->sym, d->scancode, d->mod, d->repeat),
                          sink);
    } else if (const auto* u = std::get_if<Up>(&step)) {
      translator.key_up(keyboard_event(SDL_KEYUP, u->sym, u->scancode, u->mod, 0), sink);
    } else {
      translator.text(std::get<Text>(step).utf8, sink);
    }
  }
  return sink.strokes;
}

std::string describe(const std::vector<KeyStroke>& strokes) {
  std::string out;
  for (const auto& s : strokes)
    out += "{" + std::to_string(s.character) + "," + std::to_string(s.scan) + "} ";
  return out.empty() ? "nothing" : out;
}

// A key that types its character, as the desktop reports it: down, text, up.
std::vector<Step> typed(SDL_Keycode sym, SDL_Scancode scancode, const char* utf8,
                        Uint16 mod = KMOD_NONE) {
  return {Down{sym, scancode, mod}, Text{utf8}, Up{sym, scancode, mod}};
}

// Alt held while the keypad digits are typed, then released.
std::vector<Step> alt_keypad(std::vector<SDL_Scancode> digits, Uint16 lock = KMOD_NUM) {
  std::vector<Step> steps{Down{SDLK_LALT, SDL_SCANCODE_LALT, lock}};
  const auto mod = static_cast<Uint16>(KMOD_LALT | lock);
  static constexpr const char* kDigitText[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
  for (const SDL_Scancode d : digits) {
    const auto sym = static_cast<SDL_Keycode>(SDL_SCANCODE_TO_KEYCODE(d));
    // The desktop types the digit too; Alt keeps it out of the buffer.
    steps.insert(steps.end(),
                 {Down{sym, d, mod}, Text{kDigitText[d - SDL_SCANCODE_KP_1]}, Up{sym, d, mod}});
  }
  steps.push_back(Up{SDLK_LALT, SDL_SCANCODE_LALT, lock});
  return steps;
}

constexpr SDL_Scancode kKp1 = SDL_SCANCODE_KP_1;
constexpr SDL_Scancode kKp2 = SDL_SCANCODE_KP_2;
constexpr SDL_Scancode kKp3 = SDL_SCANCODE_KP_3;
constexpr SDL_Scancode kKp5 = SDL_SCANCODE_KP_5;
constexpr SDL_Scancode kKp6 = SDL_SCANCODE_KP_6;
constexpr SDL_Scancode kKp0 = SDL_SCANCODE_KP_0;
constexpr SDL_Keycode kDeadKey = SDLK_UNKNOWN;  // how SDL names a dead key on X11

struct Case {
  const char* what;
  std::vector<Step> steps;
  std::vector<KeyStroke> strokes;
};

TEST(KeyTranslator, TypedCharactersGoThroughCodePage437) {
  const std::vector<Case> cases = {
      {"a", typed(SDLK_a, SDL_SCANCODE_A, "a"), {{'a', 0x1E}}},
      {"shifted A", typed(SDLK_a, SDL_SCANCODE_A, "A", KMOD_LSHIFT), {{'A', 0x1E}}},
      {"French e acute", typed(0xE9, SDL_SCANCODE_2, "\u00e9"), {{0x82, 0}}},
      {"French e grave", typed(0xE8, SDL_SCANCODE_7, "\u00e8"), {{0x8A, 0}}},
      {"French c cedilla", typed(0xE7, SDL_SCANCODE_9, "\u00e7"), {{0x87, 0}}},
      {"French a grave", typed(0xE0, SDL_SCANCODE_0, "\u00e0"), {{0x85, 0}}},
      {"German a umlaut", typed(0xE4, SDL_SCANCODE_APOSTROPHE, "\u00e4"), {{0x84, 0}}},
      {"German o umlaut", typed(0xF6, SDL_SCANCODE_SEMICOLON, "\u00f6"), {{0x94, 0}}},
      {"German u umlaut", typed(0xFC, SDL_SCANCODE_LEFTBRACKET, "\u00fc"), {{0x81, 0}}},
      {"German sharp s, where code page 437 has beta",
       typed(0xDF, SDL_SCANCODE_MINUS, "\u00df"),
       {{0xE1, 0}}},
      {"Spanish n tilde", typed(0xF1, SDL_SCANCODE_SEMICOLON, "\u00f1"), {{0xA4, 0}}},
      {"Nordic a ring", typed(0xE5, SDL_SCANCODE_LEFTBRACKET, "\u00e5"), {{0x86, 0}}},
      {"Nordic ae", typed(0xE6, SDL_SCANCODE_SEMICOLON, "\u00e6"), {{0x91, 0}}},
      {"capital AE", typed(0xE6, SDL_SCANCODE_SEMICOLON, "\u00c6", KMOD_LSHIFT), {{0x92, 0}}},
      {"British pound, Shift+3", typed(SDLK_3, SDL_SCANCODE_3, "\u00a3", KMOD_LSHIFT), {{0x9C, 0}}},
      {"AltGr+Q on a German layout types @",
       typed(SDLK_q, SDL_SCANCODE_Q, "@", KMOD_RALT),
       {{'@', 0x03}}},
      {"dead circumflex, then e",
       {Down{kDeadKey, SDL_SCANCODE_GRAVE}, Up{kDeadKey, SDL_SCANCODE_GRAVE},
        Down{SDLK_e, SDL_SCANCODE_E}, Text{"\u00ea"}, Up{SDLK_e, SDL_SCANCODE_E}},
       {{0x88, 0}}},
      {"dead diaeresis, then u, the composed character in a keyless text event",
       {Down{kDeadKey, SDL_SCANCODE_LEFTBRACKET, KMOD_LSHIFT},
        Up{kDeadKey, SDL_SCANCODE_LEFTBRACKET, KMOD_LSHIFT}, Text{"\u00fc"}},
       {{0x81, 0}}},
      {"compose, o, /: o slash stands at phi's place",
       {Down{SDLK_RALT, SDL_SCANCODE_RALT}, Up{SDLK_RALT, SDL_SCANCODE_RALT},
        Down{SDLK_o, SDL_SCANCODE_O}, Up{SDLK_o, SDL_SCANCODE_O},
        Down{SDLK_SLASH, SDL_SCANCODE_SLASH}, Text{"\u00f8"}, Up{SDLK_SLASH, SDL_SCANCODE_SLASH}},
       {{0xED, 0}}},
      {"compose giving two characters at once", {Text{"\u00f1\u00e9"}}, {{0xA4, 0}, {0x82, 0}}},
      {"euro sign: not in code page 437", typed(SDLK_e, SDL_SCANCODE_E, "\u20ac", KMOD_RALT), {}},
      {"oe ligature: not in code page 437", typed(0x153, SDL_SCANCODE_O, "\u0153", KMOD_RALT), {}},
      {"E grave capital is not the menu's E", typed(0xE8, SDL_SCANCODE_7, "\u00c8", KMOD_CAPS), {}},
      {"a typed left arrow is not Esc", typed(SDLK_z, SDL_SCANCODE_Y, "\u2190", KMOD_RALT), {}},
      {"a cut-off UTF-8 sequence types nothing", {Text{"\xC3"}}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(translate(c.steps), c.strokes) << c.what << ": got " << describe(translate(c.steps));
  }
}

TEST(KeyTranslator, CtrlAndAltCombinations) {
  const std::vector<Case> cases = {
      {"Ctrl+A", {Down{SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL}}, {{1, 0x1E}}},
      {"Ctrl+Z", {Down{SDLK_z, SDL_SCANCODE_Z, KMOD_RCTRL}}, {{26, 0x2C}}},
      {"Ctrl+Q: the text the desktop might add is not typed as well",
       {Down{SDLK_q, SDL_SCANCODE_Q, KMOD_LCTRL}, Text{"q"}},
       {{17, 0x10}}},
      {"Alt+X, with left Alt pressed first",
       {Down{SDLK_LALT, SDL_SCANCODE_LALT}, Down{SDLK_x, SDL_SCANCODE_X, KMOD_LALT}, Text{"x"},
        Up{SDLK_x, SDL_SCANCODE_X, KMOD_LALT}, Up{SDLK_LALT, SDL_SCANCODE_LALT}},
       {{0, 0x2D}}},
      {"Alt+Q on an AZERTY layout: the letter the layout puts there",
       {Down{SDLK_LALT, SDL_SCANCODE_LALT}, Down{SDLK_q, SDL_SCANCODE_A, KMOD_LALT}, Text{"q"},
        Up{SDLK_LALT, SDL_SCANCODE_LALT}},
       {{0, 0x10}}},
      {"Alt+Esc is Esc", {Down{SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_LALT}}, {{27, 0x01}}},
      {"Esc, F1, F10, F11, F12",
       {Down{SDLK_ESCAPE, SDL_SCANCODE_ESCAPE}, Down{SDLK_F1, SDL_SCANCODE_F1},
        Down{SDLK_F10, SDL_SCANCODE_F10}, Down{SDLK_F11, SDL_SCANCODE_F11},
        Down{SDLK_F12, SDL_SCANCODE_F12}},
       {{27, 0x01}, {0, 0x3B}, {0, 0x44}, {0, 0x85}, {0, 0x86}}},
      {"Enter, Backspace, Tab, Shift+Tab",
       {Down{SDLK_RETURN, SDL_SCANCODE_RETURN}, Down{SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE},
        Down{SDLK_TAB, SDL_SCANCODE_TAB}, Down{SDLK_TAB, SDL_SCANCODE_TAB, KMOD_LSHIFT}},
       {{13, 0x1C}, {8, 0x0E}, {9, 0x0F}, {0, 0x0F}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(translate(c.steps), c.strokes) << c.what << ": got " << describe(translate(c.steps));
  }
}

TEST(KeyTranslator, AltAndKeypadCompose) {
  const std::vector<Case> cases = {
      {"Alt+130 is e acute", alt_keypad({kKp1, kKp3, kKp0}), {{130, 0}}},
      {"Alt+65 is A, which the menus take as A", alt_keypad({kKp6, kKp5}), {{65, 0}}},
      {"Alt+255", alt_keypad({kKp2, kKp5, kKp5}), {{255, 0}}},
      {"Alt+256 wraps to 0, which types nothing", alt_keypad({kKp2, kKp5, kKp6}), {}},
      {"Alt+321 keeps the low byte", alt_keypad({SDL_SCANCODE_KP_3, kKp2, kKp1}), {{65, 0}}},
      {"Num Lock off: the digits count by their place",
       alt_keypad({kKp1, kKp3, kKp0}, 0),
       {{130, 0}}},
      {"Alt alone types nothing",
       {Down{SDLK_LALT, SDL_SCANCODE_LALT}, Up{SDLK_LALT, SDL_SCANCODE_LALT}},
       {}},
      {"a letter in between ends the composition",
       {Down{SDLK_LALT, SDL_SCANCODE_LALT}, Down{SDLK_KP_6, kKp6, KMOD_LALT | KMOD_NUM},
        Down{SDLK_b, SDL_SCANCODE_B, KMOD_LALT | KMOD_NUM},
        Down{SDLK_KP_5, kKp5, KMOD_LALT | KMOD_NUM}, Up{SDLK_LALT, SDL_SCANCODE_LALT, KMOD_NUM}},
       {{0, 0x30}}},
      {"Alt held down repeats without starting over",
       {Down{SDLK_LALT, SDL_SCANCODE_LALT}, Down{SDLK_KP_6, kKp6, KMOD_LALT | KMOD_NUM},
        Down{SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT | KMOD_NUM, 1},
        Down{SDLK_KP_5, kKp5, KMOD_LALT | KMOD_NUM}, Up{SDLK_LALT, SDL_SCANCODE_LALT, KMOD_NUM}},
       {{65, 0}}},
      {"right Alt (AltGr) composes nothing",
       {Down{SDLK_RALT, SDL_SCANCODE_RALT, KMOD_NUM}, Down{SDLK_KP_6, kKp6, KMOD_RALT | KMOD_NUM},
        Text{"6"}, Up{SDLK_RALT, SDL_SCANCODE_RALT, KMOD_NUM}},
       {{'6', 0x07}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(translate(c.steps), c.strokes) << c.what << ": got " << describe(translate(c.steps));
  }
}

TEST(KeyTranslator, KeypadWithNumLockOnAndOff) {
  constexpr auto kShiftNum = static_cast<Uint16>(KMOD_LSHIFT | KMOD_NUM);
  const std::vector<Case> cases = {
      {"Num Lock on: 8 types 8", typed(SDLK_KP_8, SDL_SCANCODE_KP_8, "8", KMOD_NUM), {{'8', 0x09}}},
      {"Num Lock on: . types .",
       typed(SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, ".", KMOD_NUM),
       {{'.', 0x34}}},
      {"Num Lock on, Shift: 8 is Up", {Down{SDLK_KP_8, SDL_SCANCODE_KP_8, kShiftNum}}, {{0, 0x48}}},
      {"Num Lock off: 8 is Up", {Down{SDLK_KP_8, SDL_SCANCODE_KP_8}}, {{0, 0x48}}},
      {"Num Lock off, Shift: 8 is still Up, as on the desktop",
       {Down{SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_LSHIFT}},
       {{0, 0x48}}},
      {"... and where the desktop's Shift types 8, only Up",
       typed(SDLK_KP_8, SDL_SCANCODE_KP_8, "8", KMOD_LSHIFT),
       {{0, 0x48}}},
      {"Num Lock off: the whole keypad",
       {Down{SDLK_KP_7, SDL_SCANCODE_KP_7}, Down{SDLK_KP_9, SDL_SCANCODE_KP_9},
        Down{SDLK_KP_4, SDL_SCANCODE_KP_4}, Down{SDLK_KP_6, kKp6}, Down{SDLK_KP_1, kKp1},
        Down{SDLK_KP_2, kKp2}, Down{SDLK_KP_3, kKp3}, Down{SDLK_KP_0, kKp0},
        Down{SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD}, Down{SDLK_KP_5, kKp5}},
       {{0, 0x47},
        {0, 0x49},
        {0, 0x4B},
        {0, 0x4D},
        {0, 0x4F},
        {0, 0x50},
        {0, 0x51},
        {0, 0x52},
        {0, 0x53}}},
      {"keypad Enter is Enter, either way",
       {Down{SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER},
        Down{SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NUM}},
       {{13, 0x1C}, {13, 0x1C}}},
      {"keypad + and / type their characters",
       {Down{SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS}, Text{"+"},
        Down{SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE}, Text{"/"}},
       {{'+', 0x0D}, {'/', 0x35}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(translate(c.steps), c.strokes) << c.what << ": got " << describe(translate(c.steps));
  }
}

// F11 switches full screen as in other desktop programs, in every form, none
// of which the program's keyboard read would take.
TEST(KeyTranslator, F11AndAltEnterAreTheWindowsOwnFullScreenSwitch) {
  for (const Uint16 mod : {KMOD_NONE, KMOD_LSHIFT, KMOD_LCTRL, KMOD_LALT}) {
    EXPECT_TRUE(
        is_fullscreen_toggle(keyboard_event(SDL_KEYDOWN, SDLK_F11, SDL_SCANCODE_F11, mod, 0)))
        << "F11 with modifiers " << mod;
  }
  EXPECT_FALSE(
      is_fullscreen_toggle(keyboard_event(SDL_KEYDOWN, SDLK_F12, SDL_SCANCODE_F12, KMOD_NONE, 0)));
  EXPECT_FALSE(
      is_fullscreen_toggle(keyboard_event(SDL_KEYDOWN, SDLK_F10, SDL_SCANCODE_F10, KMOD_NONE, 0)));
  EXPECT_TRUE(is_fullscreen_toggle(
      keyboard_event(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT, 0)));
  EXPECT_TRUE(is_fullscreen_toggle(
      keyboard_event(SDL_KEYDOWN, SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_RALT, 0)));
  EXPECT_FALSE(
      is_fullscreen_toggle(keyboard_event(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, 0, 0)));
}

}  // namespace
}  // namespace corvalet::platform::sdl
