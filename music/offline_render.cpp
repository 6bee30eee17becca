// SPDX-License-Identifier: GPL-2.0-or-later
#include "music/offline_render.h"

#include "music/tune_synth.h"

namespace music {

// Plays a tune through the synthesiser into a file renderer instead of an audio device. Settings
// must be complete before load_tune takes them over; then the player is started and blocks are
// rendered until it stops playing.
bool render_tune(const RenderRequest& request, std::string& error) {
  FluidSettings settings = make_tune_settings();
  if (settings) {
    fluid_settings_setstr(settings.get(), "audio.file.name", request.output.c_str());
    // Time follows the samples written, not the wall clock.
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
  }
  TuneSynth tune;
  if (!load_tune(tune, std::move(settings), request.tune, request.soundfont, request.passes,
                 error)) {
    return false;
  }
  // Declared after tune, so it is destroyed before the synth it draws from.
  const FluidFileRenderer renderer(new_fluid_file_renderer(tune.synth.get()));
  if (!renderer) {
    error = "cannot write " + request.output.string();
    return false;
  }
  if (fluid_player_play(tune.player.get()) != FLUID_OK) {
    error = "cannot play " + request.tune.string();
    return false;
  }
  // With sample timing, rendering blocks is what moves the player forward.
  while (fluid_player_get_status(tune.player.get()) == FLUID_PLAYER_PLAYING) {
    if (fluid_file_renderer_process_block(renderer.get()) != FLUID_OK) {
      error = "rendering failed";
      return false;
    }
  }
  return true;
}

}  // namespace music
