// SPDX-License-Identifier: GPL-2.0-or-later
#include "music/audio_output.h"

#include <cstdlib>
#include <string>

namespace music {
namespace {

// JACK is left out on purpose: trying it can start a JACK server that takes
// the sound card from the desktop. Name it in $CORVALET_AUDIO_DRIVER to use it.
constexpr const char* kDesktopDrivers[] = {"pipewire", "pulseaudio", "alsa", "sdl2", "oss"};

// Background music does not care about latency, but a CPU does: the library's
// default 64-frame periods cost several times the synthesis itself.
constexpr int kPeriodFrames = 1024;
constexpr int kPeriods = 8;

FluidAudioDriver try_driver(fluid_settings_t* settings, fluid_synth_t* synth, const char* name) {
  if (fluid_settings_setstr(settings, "audio.driver", name) != FLUID_OK) {
    return FluidAudioDriver();  // not built into this library
  }
  if (std::string(name) == "file") {
    const char* file = std::getenv("CORVALET_AUDIO_FILE");
    if (file && *file) {
      fluid_settings_setstr(settings, "audio.file.name", file);
    } else {
      fluid_settings_setstr(settings, "audio.file.name", "/dev/null");
      fluid_settings_setstr(settings, "audio.file.type", "raw");
    }
  }
  return FluidAudioDriver(new_fluid_audio_driver(settings, synth));
}

}  // namespace

FluidAudioDriver open_audio_output(fluid_settings_t* settings, fluid_synth_t* synth) {
  fluid_settings_setint(settings, "audio.period-size", kPeriodFrames);
  fluid_settings_setint(settings, "audio.periods", kPeriods);
  if (const char* chosen = std::getenv("CORVALET_AUDIO_DRIVER"); chosen && *chosen) {
    return try_driver(settings, synth, chosen);
  }
  for (const char* name : kDesktopDrivers) {
    if (auto driver = try_driver(settings, synth, name)) return driver;
  }
  return FluidAudioDriver();
}

}  // namespace music
