// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/headless/script.h"

#include <charconv>

#include "platform/pc_keys.h"
#include "platform/surface.h"

namespace corvalet::platform::headless {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

bool parse_int(std::string_view& rest, int& out) {
  rest = trim(rest);
  const auto* end = rest.data() + rest.size();
  const auto [ptr, ec] = std::from_chars(rest.data(), end, out);
  if (ec != std::errc{} || ptr == rest.data()) return false;
  rest.remove_prefix(static_cast<std::size_t>(ptr - rest.data()));
  return rest.empty() || rest.front() == ' ' || rest.front() == '\t';
}

bool parse_point(std::string_view rest, int& x, int& y) {
  return parse_int(rest, x) && parse_int(rest, y) && trim(rest).empty() && x >= 0 &&
         x < kScreenWidth && y >= 0 && y < kScreenHeight;
}

}  // namespace

ParsedScript parse_script(std::string_view source) {
  ParsedScript out;
  int line_no = 0;
  while (!source.empty()) {
    const std::size_t nl = source.find('\n');
    std::string_view raw = source.substr(0, nl);
    source = nl == std::string_view::npos ? std::string_view{} : source.substr(nl + 1);
    ++line_no;
    // Only a line's own ending goes; `text` keeps its inner and trailing blanks.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const std::string_view line = trim(raw);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t sp = line.find_first_of(" \t");
    const std::string_view verb = line.substr(0, sp);
    const std::string_view rest =
        sp == std::string_view::npos ? std::string_view{} : trim(line.substr(sp));
    auto bad = [&] {
      out.error =
          "script line " + std::to_string(line_no) + ": cannot read \"" + std::string(line) + "\"";
    };
    int x = 0;
    int y = 0;
    if (verb == "key") {
      const auto stroke = stroke_for_name(rest);
      if (!stroke) return bad(), out;
      out.commands.emplace_back(KeyCommand{*stroke});
    } else if (verb == "text") {
      // The rest of the raw line after "text " is typed as it stands.
      std::string_view typed = raw.substr(raw.find("text") + 4);
      if (!typed.empty()) typed.remove_prefix(1);
      for (char c : typed) {
        const auto stroke = stroke_for_char(c);
        if (!stroke) return bad(), out;
        out.commands.emplace_back(KeyCommand{*stroke});
      }
    } else if (verb == "move" && parse_point(rest, x, y)) {
      out.commands.emplace_back(MoveCommand{x, y});
    } else if (verb == "click" && parse_point(rest, x, y)) {
      out.commands.emplace_back(ClickCommand{x, y});
    } else if (verb == "press" && rest.empty()) {
      out.commands.emplace_back(ButtonCommand{true});
    } else if (verb == "release" && rest.empty()) {
      out.commands.emplace_back(ButtonCommand{false});
    } else if (verb == "wait") {
      std::string_view r = rest;
      int ms = 0;
      if (!parse_int(r, ms) || !trim(r).empty() || ms < 0) return bad(), out;
      out.commands.emplace_back(WaitCommand{ms});
    } else if (verb == "snap" && !rest.empty()) {
      out.commands.emplace_back(SnapCommand{std::string(rest)});
    } else if (verb == "close" && rest.empty()) {
      out.commands.emplace_back(CloseCommand{});
    } else {
      return bad(), out;
    }
  }
  return out;
}

}  // namespace corvalet::platform::headless
