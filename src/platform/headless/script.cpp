// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/headless/script.h"

#include <charconv>
#include <limits>

#include "platform/pc_keys.h"
#include "platform/surface.h"

namespace corvalet::platform::headless {
namespace {

// Turns script text into a list of small steps and hands them out again as commands. ScriptParser
// stores the text in the Script first, then goes over its lines twice: once to count the steps,
// once to check and build them. Text and snap steps are offsets into that stored text, so an
// iterator reads them back through its Script, which has to outlive it and stay where it is.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Takes one number off the front of rest and leaves what follows, so calls can be chained: "10 20"
// gives 10 and leaves " 20". A number too big for an int fails, and so does "12x", though out is
// already set by then.
bool parse_int(std::string_view& rest, int& out) {
  rest = trim(rest);
  const auto* end = rest.data() + rest.size();
  const auto [ptr, ec] = std::from_chars(rest.data(), end, out);
  if (ec != std::errc{} || ptr == rest.data()) return false;
  rest.remove_prefix(static_cast<std::size_t>(ptr - rest.data()));
  return rest.empty() || rest.front() == ' ' || rest.front() == '\t';
}

// Both numbers must lie on the screen and nothing may follow them: "10 20 5" is refused.
bool parse_point(std::string_view rest, int& x, int& y) {
  return parse_int(rest, x) && parse_int(rest, y) && trim(rest).empty() && x >= 0 &&
         x < kScreenWidth && y >= 0 && y < kScreenHeight;
}

// Calls line(number, raw) for every line, its own ending gone; stops early
// when line returns false.
template <class LineFn>
void for_each_line(std::string_view source, LineFn&& line) {
  std::size_t number = 0;
  while (!source.empty()) {
    const std::size_t nl = source.find('\n');
    std::string_view raw = source.substr(0, nl);
    // A newline at the very end starts no further line, while an empty line in between is still
    // counted: "a\n\nb" has three.
    source = nl == std::string_view::npos ? std::string_view{} : source.substr(nl + 1);
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    if (!line(number, raw)) return;
  }
}

template <class... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

bool is_command_line(std::string_view raw) {
  const std::string_view line = trim(raw);
  return !line.empty() && line.front() != '#';
}

}  // namespace

// Must not be used on end(). Character 0 of a text step exists because the parser stores no empty
// one.
Command Script::Iterator::operator*() const {
  return std::visit(Overloaded{
                        [&](const detail::TextStep& text) -> Command {
                          // Every character was checked when the script was read.
                          return KeyCommand{*stroke_for_char(script_->view(text.typed)[typed_])};
                        },
                        [&](const detail::SnapStep& snap) -> Command {
                          // The path is copied, so the command stays good without the script.
                          return SnapCommand{std::string(script_->view(snap.path)), snap.kind};
                        },
                        [](const auto& command) -> Command { return command; },
                    },
                    script_->steps_[step_]);
}

// For "text ab" followed by "close" the pair (step_, typed_) goes (0,0), (0,1), (1,0).
Script::Iterator& Script::Iterator::operator++() {
  const auto* text = std::get_if<detail::TextStep>(&script_->steps_[step_]);
  if (text && typed_ + 1 < text->typed.size) {
    ++typed_;
  } else {
    ++step_;
    // end() has typed_ at 0, so without this reset a script ending in a text step would never
    // compare equal to it.
    typed_ = 0;
  }
  return *this;
}

// Script names this struct as its friend, which lets the parser fill the private text and steps.
struct ScriptParser {
  static ParsedScript parse(std::string source);
};

ParsedScript ScriptParser::parse(std::string source) {
  ParsedScript out;
  if (source.size() > std::numeric_limits<std::uint32_t>::max()) {
    out.error = "the script is longer than 4 GiB";
    return out;
  }
  Script& script = out.script;
  script.source_ = std::move(source);
  // Taken after the move, since the offsets must be measured from the stored text.
  const std::string_view text = script.source_;
  // The part must be a slice of text. In "key a\nsnap out.png" the path becomes offset 11, size 7.
  // Offsets stay right when the Script is moved, where pointers might not, and the size check
  // above makes them fit 32 bits.
  auto span_of = [&](std::string_view part) {
    return detail::TextSpan{static_cast<std::uint32_t>(part.data() - text.data()),
                            static_cast<std::uint32_t>(part.size())};
  };

  // Room for every step at once: growing the list would hold it twice.
  std::size_t commands = 0;
  for_each_line(text, [&](std::size_t, std::string_view raw) {
    commands += is_command_line(raw) ? 1 : 0;
    return true;
  });
  // This is an upper bound: each line adds at most one step, and a bare "text" is counted but adds
  // none.
  script.steps_.reserve(commands);

  for_each_line(text, [&](std::size_t number, std::string_view raw) {
    // Measured before trimming, so blanks and comments count too. It also bounds the line quoted
    // by bad().
    if (raw.size() > kMaxScriptLineBytes) {
      out.error = "script line " + std::to_string(number) + " is longer than " +
                  std::to_string(kMaxScriptLineBytes) + " characters";
      return false;
    }
    const std::string_view line = trim(raw);
    if (line.empty() || line.front() == '#') return true;
    const std::size_t sp = line.find_first_of(" \t");
    const std::string_view verb = line.substr(0, sp);
    const std::string_view rest =
        sp == std::string_view::npos ? std::string_view{} : trim(line.substr(sp));
    auto bad = [&] {
      out.error =
          "script line " + std::to_string(number) + ": cannot read \"" + std::string(line) + "\"";
      return false;
    };
    auto& steps = script.steps_;
    int x = 0;
    int y = 0;
    if (verb == "key") {
      const auto stroke = stroke_for_name(rest);
      if (!stroke) return bad();
      steps.emplace_back(KeyCommand{*stroke});
    } else if (verb == "text") {
      // The rest of the raw line after "text " is typed as it stands: only a
      // line's own ending goes, inner and trailing blanks stay.
      std::string_view typed = raw.substr(raw.find("text") + 4);
      // Only the one blank that ends the verb goes: "text  a" keeps its second blank as input.
      if (!typed.empty()) typed.remove_prefix(1);
      for (char c : typed)
        if (!stroke_for_char(c)) return bad();
      if (!typed.empty()) steps.emplace_back(detail::TextStep{span_of(typed)});
    } else if (verb == "move" && parse_point(rest, x, y)) {
      steps.emplace_back(MoveCommand{x, y});
    } else if (verb == "click" && parse_point(rest, x, y)) {
      steps.emplace_back(ClickCommand{x, y});
    } else if (verb == "press" && rest.empty()) {
      steps.emplace_back(ButtonCommand{true});
    } else if (verb == "release" && rest.empty()) {
      steps.emplace_back(ButtonCommand{false});
    } else if (verb == "wait") {
      std::string_view r = rest;
      int ms = 0;
      if (!parse_int(r, ms) || !trim(r).empty() || ms < 0) return bad();
      steps.emplace_back(WaitCommand{ms});
    } else if (verb == "snap" && !rest.empty()) {
      steps.emplace_back(detail::SnapStep{span_of(rest), SnapKind::Picture});
    } else if (verb == "snaptext" && !rest.empty()) {
      steps.emplace_back(detail::SnapStep{span_of(rest), SnapKind::Text});
    } else if (verb == "close" && rest.empty()) {
      steps.emplace_back(CloseCommand{});
    } else {
      // Known verbs whose arguments failed their branch's test land here as well, such as "press
      // now".
      return bad();
    }
    return true;
  });
  // A script that does not parse runs nothing.
  if (!out.error.empty()) out.script = Script{};
  return out;
}

ParsedScript parse_script(std::string source) {
  return ScriptParser::parse(std::move(source));
}

}  // namespace corvalet::platform::headless
