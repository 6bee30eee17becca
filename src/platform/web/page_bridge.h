// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The page around the program: what the backend, the printer and the command
// runner hand to it and take from it. The page's side is web/page.js.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvalet::platform::web::page {

enum class EventKind : std::int32_t {
  None = 0,
  KeyDown = 1,
  KeyUp = 2,
  MouseMove = 3,
  MouseDown = 4,  // left button
  MouseUp = 5,
  FocusLost = 6,
};

// Bits of Event::modifiers.
inline constexpr std::int32_t kShift = 1;
inline constexpr std::int32_t kCtrl = 2;
inline constexpr std::int32_t kAlt = 4;
inline constexpr std::int32_t kAltGraph = 8;
inline constexpr std::int32_t kRepeat = 16;

inline constexpr int kNameBytes = 32;

// Laid out as the page writes it: five 32-bit words, then two strings.
struct Event {
  EventKind kind = EventKind::None;
  std::int32_t x = 0;  // the pointer in screen pixels, already on the screen
  std::int32_t y = 0;
  std::int32_t modifiers = 0;
  std::int32_t reserved = 0;
  char key[kNameBytes] = {};  // KeyboardEvent.key, UTF-8, cut to fit
  char code[kNameBytes] = {};
};

// The next event the page queued; false when there is none.
bool next_event(Event& out);

enum class Wait : std::int32_t { Input = 0, Pause = 1 };
// Gives the browser the thread until the page has an event or max_wait_ms
// have passed. An Input wait with nothing queued is the program at rest.
void wait_for_event(int max_wait_ms, Wait kind);

// 640 x 480 pixels, 4 bytes each: red, green, blue, alpha.
void show_frame(const std::uint8_t* rgba);
void show_cursor(bool visible);
// What the frame shown says: the screen's name (empty when it has none) and
// its lines in reading order, UTF-8.
void screen_text(std::string_view name, const std::vector<std::string>& lines);
double now_ms();

void printout(std::string_view bytes);
void command_line(std::string_view line);
void program_ended(int code, std::string_view message);

}  // namespace corvalet::platform::web::page
