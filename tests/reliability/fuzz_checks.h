// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What must hold for any input at all to two of the readers that take bytes
// from outside: picture files and input scripts (music_line_checks.h has the
// third). The fuzzers run these on every input they make; the regression tests
// run them on every input that ever broke one. Each returns an empty string
// when all is well, else what went wrong.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/headless/script.h"
#include "platform/pc_keys.h"
#include "platform/put_image.h"
#include "platform/surface.h"

namespace corvalet::reliability {

// ---------------------------------------------------------------------------
// Pictures: the input is a picture file's bytes. It is drawn where the
// program draws its pictures, or, when at least four bytes follow the rows
// its header asks for, where the last four choose (two 16-bit numbers folded
// into a range a little larger than the screen on every side), so that plain
// picture files serve as seeds and the fuzzer still reaches every edge.

inline std::string check_picture(std::span<const std::uint8_t> data) {
  const auto block = data;
  int x = 7;
  int y = 72;
  if (const auto h = platform::parse_put_header(block);
      h && block.size() - 4 - h->data_bytes() >= 4) {
    const auto* tail = block.data() + block.size() - 4;
    x = (tail[0] | tail[1] << 8) % 1024 - 192;
    y = (tail[2] | tail[3] << 8) % 768 - 144;
  }

  const auto header = platform::parse_put_header(block);
  const auto decoded = platform::decode_put(block);
  if (header.has_value() != decoded.has_value()) return "the header and the decoder disagree";
  if (header) {
    if (header->width != (block[0] | block[1] << 8) + 1 ||
        header->height != (block[2] | block[3] << 8) + 1)
      return "the header's size is not the stored size plus one";
    if (block.size() - 4 < header->data_bytes()) return "a header for a block too short for it";
    if (decoded->width != header->width || decoded->height != header->height ||
        decoded->indices.size() != static_cast<std::size_t>(header->width) * header->height)
      return "the decoded size differs from the header";
    if (std::any_of(decoded->indices.begin(), decoded->indices.end(),
                    [](auto c) { return c > 15; }))
      return "a decoded colour above 15";
    const auto again = platform::encode_put(decoded->width, decoded->height, decoded->indices);
    const auto round = platform::decode_put(again);
    if (again.size() != 4 + header->data_bytes() || !round || round->indices != decoded->indices)
      return "encoding the decoded picture does not give it back";
  }

  platform::Surface surface;
  surface.setfillstyle(platform::FillPattern::Solid, 9);
  surface.bar(0, 0, platform::kScreenWidth - 1, platform::kScreenHeight - 1);
  const auto before = surface.pixels();
  surface.putimage(x, y, block);
  const auto& after = surface.pixels();
  const bool drawn = header && x >= 0 && y >= 0 && x + header->width <= platform::kScreenWidth;
  const int width = drawn ? header->width : 0;
  const int top = drawn ? y : platform::kScreenHeight;
  const int bottom = drawn ? std::min(y + header->height, platform::kScreenHeight) : 0;
  // Rows and parts of rows the picture does not cover must be as they were.
  auto same = [&](int py, int from, int to) {
    const std::size_t at = static_cast<std::size_t>(py) * platform::kScreenWidth;
    return to <= from || std::memcmp(&after[at + from], &before[at + from], to - from) == 0;
  };
  for (int py = 0; py < platform::kScreenHeight; ++py) {
    if (py < top || py >= bottom) {
      if (!same(py, 0, platform::kScreenWidth)) return "row " + std::to_string(py) + " changed";
      continue;
    }
    if (!same(py, 0, x) || !same(py, x + width, platform::kScreenWidth))
      return "row " + std::to_string(py) + " changed beside the picture";
    const std::size_t row = static_cast<std::size_t>(py) * platform::kScreenWidth;
    const std::size_t source = static_cast<std::size_t>(py - y) * header->width;
    for (int px = 0; px < width; ++px) {
      if (after[row + x + px] != decoded->indices[source + px])
        return "pixel (" + std::to_string(x + px) + ", " + std::to_string(py) +
               ") is not the picture's";
    }
  }
  return {};
}

// ---------------------------------------------------------------------------
// Input scripts: what parses comes back the same when written out and read
// again, and every command is one the headless backend can run.

namespace detail {

inline constexpr std::string_view kKeyNames[] = {
    "esc",  "enter", "backspace", "tab",  "space", "up",  "down", "left", "right",
    "home", "end",   "pgup",      "pgdn", "ins",   "del", "f1",   "f2",   "f3",
    "f4",   "f5",    "f6",        "f7",   "f8",    "f9",  "f10",  "f11",  "f12"};

inline std::string key_name(platform::KeyStroke stroke) {
  for (std::string_view name : kKeyNames)
    if (platform::stroke_for_name(name) == stroke) return std::string(name);
  if (stroke.character > 32 && stroke.character < 127 &&
      platform::stroke_for_char(static_cast<char>(stroke.character)) == stroke)
    return std::string(1, static_cast<char>(stroke.character));
  return {};
}

inline std::string write_script(const std::vector<platform::headless::Command>& commands,
                                std::string& fault) {
  using namespace platform::headless;
  std::string out;
  for (const auto& c : commands) {
    if (const auto* k = std::get_if<KeyCommand>(&c)) {
      const std::string name = key_name(k->stroke);
      if (name.empty()) fault = "a key stroke that no key name gives";
      out += "key " + name;
    } else if (const auto* m = std::get_if<MoveCommand>(&c)) {
      out += "move " + std::to_string(m->x) + " " + std::to_string(m->y);
    } else if (const auto* k2 = std::get_if<ClickCommand>(&c)) {
      out += "click " + std::to_string(k2->x) + " " + std::to_string(k2->y);
    } else if (const auto* b = std::get_if<ButtonCommand>(&c)) {
      out += b->down ? "press" : "release";
    } else if (const auto* w = std::get_if<WaitCommand>(&c)) {
      out += "wait " + std::to_string(w->duration_ms);
    } else if (const auto* s = std::get_if<SnapCommand>(&c)) {
      out += "snap " + s->path;
    } else {
      out += "close";
    }
    out += '\n';
  }
  return out;
}

inline bool on_screen(int x, int y) {
  return x >= 0 && x < 640 && y >= 0 && y < 480;
}

}  // namespace detail

inline std::string check_script(std::string_view source) {
  using namespace platform::headless;
  const ParsedScript parsed = parse_script(std::string(source));
  if (!parsed.error.empty()) {
    if (!parsed.error.starts_with("script line ")) return "an error that does not name its line";
    return {};
  }
  const std::vector<Command> commands(parsed.script.begin(), parsed.script.end());
  for (const auto& c : commands) {
    if (const auto* m = std::get_if<MoveCommand>(&c); m && !detail::on_screen(m->x, m->y))
      return "a pointer move off the screen";
    if (const auto* k = std::get_if<ClickCommand>(&c); k && !detail::on_screen(k->x, k->y))
      return "a click off the screen";
    if (const auto* w = std::get_if<WaitCommand>(&c); w && w->duration_ms < 0)
      return "a negative wait";
    if (const auto* s = std::get_if<SnapCommand>(&c); s && s->path.empty())
      return "a snapshot without a path";
  }
  std::string fault;
  const std::string written = detail::write_script(commands, fault);
  if (!fault.empty()) return fault;
  const ParsedScript again = parse_script(written);
  if (!again.error.empty()) return "a parsed script written out does not parse: " + again.error;
  if (detail::write_script({again.script.begin(), again.script.end()}, fault) != written)
    return "a parsed script written out and read again is not the same";
  return fault;
}

}  // namespace corvalet::reliability
