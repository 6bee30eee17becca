// SPDX-License-Identifier: GPL-2.0-or-later
#include "music/audio_output.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace music {
namespace {

// JACK is left out on purpose: trying it can start a JACK server that takes
// the sound card from the desktop. Name it in $CORVALET_AUDIO_DRIVER to use it.
constexpr const char* kDesktopDrivers[] = {"pipewire", "pulseaudio", "alsa", "sdl2", "oss"};

// What a desktop's mixer shows for the stream: the program's name and the
// icon its desktop entry installs, instead of the synthesiser library's own
// name. Sound servers read these from the environment when the player
// connects: PulseAudio's client library (and so PipeWire's PulseAudio
// service) the first, PipeWire's own the second. A user's own setting wins.
constexpr const char* kPulseProperties =
    "application.name='Corvalet' application.icon_name='corvalet' application.id='corvalet'";
constexpr const char* kPipeWireProperties =
    "{ application.name = \"Corvalet\" application.icon-name = \"corvalet\" "
    "application.id = \"corvalet\" }";

// Background music does not care about latency, but a CPU does: the library's
// default 64-frame periods cost several times the synthesis itself.
constexpr int kPeriodFrames = 1024;
constexpr int kPeriods = 8;

// The library says why a driver failed only through its log; while a driver
// opens, its first error is kept as the reason.
class ErrorCapture {
 public:
  ErrorCapture() {
    for (int level : {FLUID_PANIC, FLUID_ERR}) fluid_set_log_function(level, &keep, &first_);
  }
  ~ErrorCapture() {
    for (int level : {FLUID_PANIC, FLUID_ERR}) fluid_set_log_function(level, nullptr, nullptr);
  }
  ErrorCapture(const ErrorCapture&) = delete;
  ErrorCapture& operator=(const ErrorCapture&) = delete;

  const std::string& first() const { return first_; }

 private:
  static void keep(int, const char* message, void* data) {
    auto& first = *static_cast<std::string*>(data);
    if (!first.empty() || !message) return;
    first = message;
    while (!first.empty() && (first.back() == '.' || first.back() == ' ' || first.back() == '\n')) {
      first.pop_back();
    }
  }
  std::string first_;
};

FluidAudioDriver try_driver(fluid_settings_t* settings, fluid_synth_t* synth, const char* name,
                            std::string& reason) {
  if (fluid_settings_setstr(settings, "audio.driver", name) != FLUID_OK) {
    reason = "not built into the synthesiser library";
    return FluidAudioDriver();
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
  const ErrorCapture capture;
  FluidAudioDriver driver(new_fluid_audio_driver(settings, synth));
  if (!driver) reason = capture.first().empty() ? "cannot be opened" : capture.first();
  return driver;
}

void add_option(void* data, const char*, const char* option) {
  static_cast<std::vector<std::string>*>(data)->emplace_back(option);
}

// The drivers this build of the synthesiser library has.
std::vector<std::string> built_in_drivers(fluid_settings_t* settings) {
  std::vector<std::string> names;
  fluid_settings_foreach_option(settings, "audio.driver", &names, &add_option);
  return names;
}

// "Failed to create ..., because pa_simple_new() failed with error: Connection
// refused" says what matters in its last clause.
std::string last_clause(const std::string& reason) {
  const auto colon = reason.rfind(": ");
  return colon == std::string::npos ? reason : reason.substr(colon + 2);
}

}  // namespace

FluidAudioDriver open_audio_output(fluid_settings_t* settings, fluid_synth_t* synth,
                                   std::string& error) {
  fluid_settings_setint(settings, "audio.period-size", kPeriodFrames);
  fluid_settings_setint(settings, "audio.periods", kPeriods);
  ::setenv("PULSE_PROP_OVERRIDE", kPulseProperties, 0);
  ::setenv("PIPEWIRE_PROPS", kPipeWireProperties, 0);
  std::string reason;
  if (const char* chosen = std::getenv("CORVALET_AUDIO_DRIVER"); chosen && *chosen) {
    auto driver = try_driver(settings, synth, chosen, reason);
    if (!driver) error = std::string(chosen) + " (from $CORVALET_AUDIO_DRIVER): " + reason;
    return driver;
  }
  const std::vector<std::string> built_in = built_in_drivers(settings);
  std::string first_failure;
  for (const char* name : kDesktopDrivers) {
    if (std::find(built_in.begin(), built_in.end(), name) == built_in.end()) continue;
    if (auto driver = try_driver(settings, synth, name, reason)) return driver;
    if (first_failure.empty()) first_failure = std::string(name) + ": " + last_clause(reason);
  }
  // One line that a user reads once: the first sound server's answer says
  // most; every driver's would run to several hundred characters.
  error = "no sound server or sound card answered";
  if (!first_failure.empty()) error += " (" + first_failure + ")";
  error += "; start the desktop's sound server, or set CORVALET_MUSIC=0 to play without music";
  return FluidAudioDriver();
}

}  // namespace music
