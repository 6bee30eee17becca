// SPDX-License-Identifier: GPL-2.0-or-later
// Opens the desktop's audio for the player, under the program's name.
#pragma once

#include <string>

#include "music/fluid_handles.h"

namespace music {

// $CORVALET_AUDIO_DRIVER, if set, is the only driver tried ("file" writes to
// $CORVALET_AUDIO_FILE, or to /dev/null: a silent output that keeps time).
// Otherwise the sound servers first, then the bare devices. Empty when no
// audio can be had; `error` then says, in one short line, why and what to do.
FluidAudioDriver open_audio_output(fluid_settings_t* settings, fluid_synth_t* synth,
                                   std::string& error);

}  // namespace music
