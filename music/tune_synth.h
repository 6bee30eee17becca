// SPDX-License-Identifier: GPL-2.0-or-later
// The synthesiser set up the same way for playing and for offline renders, so
// what the tests hear is what the desktop hears.
#pragma once

#include <filesystem>
#include <string>

#include "music/fluid_handles.h"

namespace music {

inline constexpr int kLoopForever = -1;

struct TuneSynth {
  FluidSettings settings;
  FluidSynth synth;
  FluidPlayer player;
};

// Quiets the library's own logging: the player has no one to talk to.
void silence_synth_log();

// Our sound: level, room and loop behaviour. Adjust further before load_tune.
FluidSettings make_tune_settings();

// Builds synth and player from the settings, loads soundfont and tune and
// sets the tune to play `passes` times (kLoopForever to loop until stopped).
bool load_tune(TuneSynth& out, FluidSettings settings, const std::filesystem::path& tune,
               const std::filesystem::path& soundfont, int passes, std::string& error);

}  // namespace music
