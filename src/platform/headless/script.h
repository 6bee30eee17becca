// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The input script that drives a headless run, one command a line.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/backend.h"

namespace corvalet::platform::headless {

struct KeyCommand {
  KeyStroke stroke{};
};
struct MoveCommand {
  int x = 0;
  int y = 0;
};
struct ButtonCommand {
  bool down = false;
};
struct ClickCommand {
  int x = 0;
  int y = 0;
};
struct WaitCommand {
  int duration_ms = 0;
};
// `snap` writes the screen's pixels, `snaptext` what it says.
enum class SnapKind { Picture, Text };
struct SnapCommand {
  std::string path;
  SnapKind kind = SnapKind::Picture;
};
struct CloseCommand {};

// One piece of input as it is run: a `text` line is one KeyCommand a character.
using Command = std::variant<KeyCommand, MoveCommand, ButtonCommand, ClickCommand, WaitCommand,
                             SnapCommand, CloseCommand>;

// Longer lines are refused: no command needs one, and a script that has them
// was most likely not meant as one.
inline constexpr std::size_t kMaxScriptLineBytes = 64 * 1024;

namespace detail {
// A stretch of the script's own text, kept as offsets so that a line costs a
// few bytes however long it is.
struct TextSpan {
  std::uint32_t offset = 0;
  std::uint32_t size = 0;
};
struct TextStep {
  TextSpan typed;
};
struct SnapStep {
  TextSpan path;
  SnapKind kind = SnapKind::Picture;
};
using Step = std::variant<KeyCommand, MoveCommand, ButtonCommand, ClickCommand, WaitCommand,
                          SnapStep, CloseCommand, TextStep>;
}  // namespace detail

// A parsed script: its text kept once and one small step a line, so that it
// takes a small multiple of its file's size however its lines are made. A
// `text` line becomes keystrokes only as they are handed out.
class Script {
 public:
  // Walks the commands in order, a `text` line one keystroke at a time.
  class Iterator {
   public:
    using iterator_concept = std::forward_iterator_tag;
    using iterator_category = std::input_iterator_tag;
    using value_type = Command;
    using difference_type = std::ptrdiff_t;
    using reference = Command;

    Iterator() = default;
    Command operator*() const;
    Iterator& operator++();
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) {
      return a.step_ == b.step_ && a.typed_ == b.typed_;
    }

   private:
    friend class Script;
    Iterator(const Script* script, std::size_t step) : script_(script), step_(step) {}

    const Script* script_ = nullptr;
    std::size_t step_ = 0;
    std::size_t typed_ = 0;  // characters of a `text` line already handed out
  };

  Script() = default;

  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, steps_.size()}; }
  bool empty() const { return steps_.empty(); }

 private:
  friend struct ScriptParser;
  std::string_view view(detail::TextSpan span) const {
    return std::string_view(source_).substr(span.offset, span.size);
  }

  std::string source_;
  std::vector<detail::Step> steps_;
};

struct ParsedScript {
  Script script;
  std::string error;  // first bad line, empty when the whole script parsed
};

ParsedScript parse_script(std::string source);

}  // namespace corvalet::platform::headless
