// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The environment variables that choose the video, input, clock, printer and music.

#include <optional>
#include <string>

#include "platform/pc.h"
#include "platform/printer.h"
#include "platform/sdl/frame_layout.h"

namespace corvalet::app {

enum class Video { Window, Headless };

struct Environment {
  Video video = Video::Window;
  // CORVALET_START_DIR: the folder the user started the program in, which a
  // relative path in a setting is taken from; empty: the current folder.
  std::string start_dir;
  std::optional<std::string> script_path;  // CORVALET_SCRIPT, from start_dir
  std::optional<std::string> printer;      // CORVALET_PRINTER, as given
  // CORVALET_JOURNAL=1: every printout is kept in the journal as well.
  bool keep_in_journal = false;
  // Where the journal is (journal_place.h); set when the journal is used, by
  // CORVALET_JOURNAL=1 or CORVALET_PRINTER=journal.
  std::string journal_path;
  // CORVALET_PRINTER_STALL_MS and CORVALET_PRINTER_JOB_MS
  platform::PrintDeadlines print_deadlines{};
  platform::PcSettings pc{};
  // CORVALET_SCALE: how the window enlarges the screen.
  platform::sdl::FrameScale window_scale = platform::sdl::FrameScale::Auto;
  std::string error;  // a value that cannot be used; empty when all is well
};

// Reads the variables through `get` (getenv in the program, a table in tests).
Environment read_environment(const char* (*get)(const char*));

}  // namespace corvalet::app
