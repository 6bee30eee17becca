// SPDX-License-Identifier: GPL-2.0-or-later
#include "music/tune_synth.h"

namespace music {
namespace {

// Tunes are written at modest velocities; this brings them to a comfortable
// background level without clipping when every part plays at once.
constexpr double kGain = 0.8;

}  // namespace

void silence_synth_log() {
  for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) {
    fluid_set_log_function(level, nullptr, nullptr);
  }
}

FluidSettings make_tune_settings() {
  FluidSettings settings(new_fluid_settings());
  if (!settings) return settings;
  fluid_settings_setnum(settings.get(), "synth.gain", kGain);
  fluid_settings_setint(settings.get(), "synth.reverb.active", 1);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 1);
  // A reset at each pass would cut the reverb tail at the loop point.
  fluid_settings_setint(settings.get(), "player.reset-synth", 0);
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  return settings;
}

bool load_tune(TuneSynth& out, FluidSettings settings, const std::filesystem::path& tune,
               const std::filesystem::path& soundfont, int passes, std::string& error) {
  if (!settings) {
    error = "cannot create synthesiser settings";
    return false;
  }
  out.settings = std::move(settings);
  out.synth.reset(new_fluid_synth(out.settings.get()));
  if (!out.synth) {
    error = "cannot create the synthesiser";
    return false;
  }
  if (fluid_synth_sfload(out.synth.get(), soundfont.c_str(), 1) == FLUID_FAILED) {
    error = "cannot load soundfont " + soundfont.string();
    return false;
  }
  out.player.reset(new_fluid_player(out.synth.get()));
  if (!out.player || fluid_player_add(out.player.get(), tune.c_str()) != FLUID_OK) {
    error = "cannot load tune " + tune.string();
    return false;
  }
  fluid_player_set_loop(out.player.get(), passes);
  return true;
}

}  // namespace music
