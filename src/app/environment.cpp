// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/environment.h"

#include <charconv>
#include <string_view>

#include "app/journal_place.h"
#include "platform/files.h"

namespace corvalet::app {
namespace {

// A time in milliseconds, from one millisecond to a day; false when the text
// is not one.
bool parse_duration_ms(const std::string& text, int& duration_ms) {
  constexpr int kLongest_ms = 24 * 60 * 60 * 1000;
  int value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "500ms" stops at the m and is refused. A refusal leaves
  // duration_ms as it was.
  if (ec != std::errc{} || ptr != text.data() + text.size() || value < 1 || value > kLongest_ms)
    return false;
  duration_ms = value;
  return true;
}

}  // namespace

// Looks each variable up through `get` and fills an Environment, whose defaults stand where a
// variable is unset. A bad value does not stop the reading: its message goes to env.error, where a
// later one replaces an earlier one. The order matters, as later settings build on the video mode,
// the start folder and the switches.
Environment read_environment(const char* (*get)(const char*)) {
  Environment env;
  // Keeps unset (nullopt) apart from set but empty (""), and copies the text so that it does not
  // depend on what `get` returned.
  auto value = [get](const char* name) -> std::optional<std::string> {
    const char* v = get(name);
    if (!v) return std::nullopt;
    return std::string(v);
  };
  if (auto v = value("CORVALET_VIDEO")) {
    if (*v == "headless") {
      env.video = Video::Headless;
    } else if (*v != "window" && !v->empty()) {
      env.error = "CORVALET_VIDEO must be window or headless, not \"" + *v + "\"";
    }
  }
  // Read before the script and the journal, whose places are worked out with it.
  env.start_dir = value("CORVALET_START_DIR").value_or("");
  if (auto v = value("CORVALET_SCRIPT"))
    env.script_path = platform::path_from_start_dir(*v, env.start_dir);
  env.printer = value("CORVALET_PRINTER");
  // The reference points into env, so a good value lands there directly and a bad one leaves the
  // default.
  struct Deadline {
    const char* name;
    int& duration_ms;
  };
  for (const Deadline d : {Deadline{"CORVALET_PRINTER_STALL_MS", env.print_deadlines.stall_ms},
                           Deadline{"CORVALET_PRINTER_JOB_MS", env.print_deadlines.job_ms}}) {
    if (auto v = value(d.name); v && !v->empty() && !parse_duration_ms(*v, d.duration_ms)) {
      env.error =
          std::string(d.name) + " must be milliseconds from 1 to 86400000, not \"" + *v + "\"";
    }
  }
  // The switches, 0 or 1; unset or empty keeps the default.
  env.pc.mouse_driver = env.video == Video::Window;
  // `on` already holds the default: with CORVALET_VIDEO=headless the mouse stays off unless
  // CORVALET_MOUSE is 1.
  struct Switch {
    const char* name;
    bool& on;
  };
  for (const Switch sw :
       {Switch{"CORVALET_MOUSE", env.pc.mouse_driver}, Switch{"CORVALET_MUSIC", env.pc.sound_card},
        Switch{"CORVALET_JOURNAL", env.keep_in_journal}}) {
    if (auto v = value(sw.name); v && !v->empty()) {
      if (*v == "0" || *v == "1") {
        sw.on = *v == "1";
      } else {
        env.error = std::string(sw.name) + " must be 0 or 1, not \"" + *v + "\"";
      }
    }
  }
  if (auto v = value("CORVALET_SCALE")) {
    if (*v == "whole") {
      env.window_scale = platform::sdl::FrameScale::Whole;
    } else if (*v == "sharp") {
      env.window_scale = platform::sdl::FrameScale::Sharp;
    } else if (!v->empty()) {
      env.error = "CORVALET_SCALE must be whole or sharp, not \"" + *v + "\"";
    }
  }
  if (auto v = value("CORVALET_CLOCK"); v && !v->empty()) {
    long long seconds = 0;
    const auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), seconds);
    // "1.5" stops at the dot and is refused, as is a number too large for long long; a negative
    // one is taken.
    if (ec != std::errc{} || ptr != v->data() + v->size()) {
      env.error = "CORVALET_CLOCK must be whole seconds since 1970, not \"" + *v + "\"";
    } else {
      env.pc.frozen_time = seconds;
    }
  }
  // Comes after the switches, since CORVALET_JOURNAL may just have set keep_in_journal. When
  // neither asks for the journal its place is not looked up, so it cannot raise an error.
  if (env.keep_in_journal || env.printer == "journal") {
    JournalPlace place = journal_place(get, env.start_dir);
    if (!place.error.empty()) env.error = place.error;
    env.journal_path = std::move(place.path);
  }
  env.pc.path = value("PATH").value_or("");
  // Stays optional, so an unset COMSPEC differs from an empty one; for PATH both become "".
  env.pc.comspec = value("COMSPEC");
  return env;
}

}  // namespace corvalet::app
