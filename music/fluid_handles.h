// SPDX-License-Identifier: GPL-2.0-or-later
// Owning handles for the synthesiser library's objects. Declare them in the
// order settings, synth, player, driver so they are destroyed the other way
// round: the audio thread stops before what it plays from goes away.
#pragma once

#include <fluidsynth.h>

#include <memory>

namespace music {

struct FluidDeleter {
  void operator()(fluid_settings_t* p) const { delete_fluid_settings(p); }
  void operator()(fluid_synth_t* p) const { delete_fluid_synth(p); }
  void operator()(fluid_player_t* p) const { delete_fluid_player(p); }
  void operator()(fluid_audio_driver_t* p) const { delete_fluid_audio_driver(p); }
  void operator()(fluid_file_renderer_t* p) const { delete_fluid_file_renderer(p); }
};

using FluidSettings = std::unique_ptr<fluid_settings_t, FluidDeleter>;
using FluidSynth = std::unique_ptr<fluid_synth_t, FluidDeleter>;
using FluidPlayer = std::unique_ptr<fluid_player_t, FluidDeleter>;
using FluidAudioDriver = std::unique_ptr<fluid_audio_driver_t, FluidDeleter>;
using FluidFileRenderer = std::unique_ptr<fluid_file_renderer_t, FluidDeleter>;

}  // namespace music
