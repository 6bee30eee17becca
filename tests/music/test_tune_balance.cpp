// SPDX-License-Identifier: GPL-2.0-or-later
// The thirteen tunes side by side: one screen's tune must not jump out louder
// or sink quieter than the next, and no part may play every note at one level.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <numbers>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "loudness.h"
#include "midi_notes.h"
#include "music/locations.h"
#include "music/midi_length.h"
#include "music/offline_render.h"
#include "music/options.h"
#include "wav_reader.h"

namespace {

namespace fs = std::filesystem;
using music_test::integrated_lufs;

// ---- the meter itself -------------------------------------------------------

std::vector<std::int16_t> stereo_tone(double hz, double dbfs, double seconds, int rate) {
  const double amplitude = 32767.0 * std::pow(10.0, dbfs / 20.0);
  std::vector<std::int16_t> out;
  const auto frames = static_cast<std::size_t>(seconds * rate);
  for (std::size_t i = 0; i < frames; ++i) {
    const auto v = static_cast<std::int16_t>(
        std::lround(amplitude * std::sin(2 * std::numbers::pi * hz * i / rate)));
    out.push_back(v);
    out.push_back(v);
  }
  return out;
}

std::vector<std::int16_t> silence(double seconds, int rate) {
  return std::vector<std::int16_t>(static_cast<std::size_t>(seconds * rate) * 2, 0);
}

std::vector<std::int16_t> joined(std::vector<std::int16_t> a, const std::vector<std::int16_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(LoudnessMeter, ReadsTheReferenceToneAtEverySampleRate) {
  // A 997 Hz tone in both channels reads its own level in dBFS as LUFS.
  for (int rate : {22050, 44100, 48000}) {
    for (double dbfs : {-3.0, -20.0, -40.0}) {
      EXPECT_NEAR(integrated_lufs(stereo_tone(997, dbfs, 5, rate), 2, rate), dbfs, 0.05)
          << rate << " Hz, " << dbfs << " dBFS";
    }
  }
}

TEST(LoudnessMeter, WeighsBassDownAndTrebleUpAlikeAtEachRate) {
  // The response of the standard's filters, relative to 997 Hz.
  const double reference = integrated_lufs(stereo_tone(997, -20, 5, 48000), 2, 48000);
  EXPECT_NEAR(integrated_lufs(stereo_tone(30, -20, 5, 48000), 2, 48000) - reference, -9.0, 0.1);
  EXPECT_NEAR(integrated_lufs(stereo_tone(8000, -20, 5, 48000), 2, 48000) - reference, 3.35, 0.1);
  // The rate conversion of the filters keeps their shape.
  for (double hz : {30.0, 100.0, 1000.0, 4000.0, 8000.0}) {
    EXPECT_NEAR(integrated_lufs(stereo_tone(hz, -20, 5, 44100), 2, 44100),
                integrated_lufs(stereo_tone(hz, -20, 5, 48000), 2, 48000), 0.1)
        << hz << " Hz";
  }
}

TEST(LoudnessMeter, GatesOutSilenceAndMuchQuieterStretches) {
  const int rate = 44100;
  const auto tone = stereo_tone(997, -20, 10, rate);
  EXPECT_NEAR(integrated_lufs(joined(tone, silence(10, rate)), 2, rate), -20.0, 0.1);
  // 25 LU down falls under the relative gate; 5 LU down counts.
  EXPECT_NEAR(integrated_lufs(joined(tone, stereo_tone(997, -45, 10, rate)), 2, rate), -20.0, 0.1);
  EXPECT_NEAR(integrated_lufs(joined(tone, stereo_tone(997, -25, 10, rate)), 2, rate),
              10 * std::log10((std::pow(10.0, -2.0) + std::pow(10.0, -2.5)) / 2), 0.1);
  EXPECT_EQ(integrated_lufs(silence(5, rate), 2, rate), -HUGE_VAL);
}

// ---- the tunes --------------------------------------------------------------

constexpr double kMaxSpreadLu = 2.0;
constexpr int kMinLevelsPerTune = 4;

fs::path tune_path(int tune) {
  return fs::path(CORVALET_SOURCE_DIR) / "data" / "tunes" / music::tune_file_name(tune);
}

struct Measured {
  double seconds = 0;
  double lufs = 0;
  double peak_dbfs = 0;
};

fs::path rendered(const fs::path& work, int tune, const char* suffix) {
  return work / ("tune" + std::to_string(tune) + suffix);
}

// Every tune rendered twice through, as the player loops it, into the work
// folder. All at once, each in a process of its own: one after the other they
// take most of half a minute, and the synthesizer library does not render
// two tunes at once in one process. A tune that cannot be rendered leaves
// why in its ".error" file.
void render_every_tune(const fs::path& soundfont, const fs::path& work) {
  std::vector<pid_t> renders;
  for (int tune = 1; tune <= music::kTuneCount; ++tune) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      std::string error;
      const bool ok =
          music::render_tune({tune_path(tune), soundfont, rendered(work, tune, ".wav"), 2}, error);
      if (!ok) std::ofstream(rendered(work, tune, ".error")) << error;
      std::_Exit(ok ? 0 : 1);
    }
    if (pid < 0) std::ofstream(rendered(work, tune, ".error")) << "cannot start a process";
    renders.push_back(pid);
  }
  for (const pid_t pid : renders) {
    int status = 0;
    if (pid > 0) ::waitpid(pid, &status, 0);
  }
}

// The loudness of a rendered tune is that of its second pass, which starts
// with the first pass's reverb still in the room, the way a listener hears
// every pass after the first.
std::optional<Measured> measure(int tune, const fs::path& work) {
  std::string error;
  const auto length = music::midi_file_length(tune_path(tune), error);
  const fs::path out = rendered(work, tune, ".wav");
  if (std::ifstream failed(rendered(work, tune, ".error")); failed) {
    std::getline(failed, error);
    ADD_FAILURE() << "tune " << tune << ": " << error;
    return std::nullopt;
  }
  if (!length) {
    ADD_FAILURE() << "tune " << tune << ": " << error;
    return std::nullopt;
  }
  const auto wav = music_test::read_wav(out);
  fs::remove(out);
  const auto frames = static_cast<std::size_t>(length->seconds * (wav ? wav->sample_rate : 0));
  if (!wav || wav->frames() < 2 * frames) {
    ADD_FAILURE() << "tune " << tune << ": no full second pass in the render";
    return std::nullopt;
  }
  const std::span<const std::int16_t> all(wav->samples);
  const auto second = all.subspan(frames * wav->channels, frames * wav->channels);
  return Measured{length->seconds, integrated_lufs(second, wav->channels, wav->sample_rate),
                  music_test::peak_dbfs(all)};
}

TEST(TuneBalance, EveryTuneWithinTwoLoudnessUnitsOfTheOthers) {
  std::string error;
  const auto soundfont = music::find_soundfont(std::getenv("CORVALET_SOUNDFONT"), error);
  ASSERT_TRUE(soundfont) << error;
  const fs::path work =
      fs::temp_directory_path() / ("corvalet-balance-" + std::to_string(::getpid()));
  fs::create_directories(work);
  std::ostringstream table;
  table << std::fixed << std::setprecision(1) << "tune  length  LUFS  peak dBFS\n";
  double quietest = HUGE_VAL;
  double loudest = -HUGE_VAL;
  render_every_tune(*soundfont, work);
  for (int tune = 1; tune <= music::kTuneCount; ++tune) {
    const auto m = measure(tune, work);
    if (!m) continue;
    table << std::setw(4) << tune << std::setw(7) << m->seconds << " s" << std::setw(6) << m->lufs
          << std::setw(8) << m->peak_dbfs << "\n";
    quietest = std::min(quietest, m->lufs);
    loudest = std::max(loudest, m->lufs);
  }
  fs::remove_all(work);
  std::cout << table.str();
  EXPECT_LE(loudest - quietest, kMaxSpreadLu) << table.str();
}

TEST(TuneDynamics, EveryPartShapedAndTheLeadLoudestAtItsTop) {
  for (int tune = 1; tune <= music::kTuneCount; ++tune) {
    const auto parts = music_test::read_parts(tune_path(tune));
    ASSERT_TRUE(parts && !parts->empty()) << "cannot read the notes of tune " << tune;
    std::set<int> tune_levels;
    for (const auto& part : *parts) {
      std::set<int> levels;
      for (const auto& note : part.notes) levels.insert(note.velocity);
      tune_levels.insert(levels.begin(), levels.end());
      EXPECT_GE(levels.size(), 2u)
          << "tune " << tune << ": " << part.name << " plays every note at one velocity";
    }
    std::cout << "tune " << tune << ": " << tune_levels.size() << " velocity levels, "
              << *tune_levels.begin() << " to " << *tune_levels.rbegin() << "\n";
    EXPECT_GE(tune_levels.size(), static_cast<std::size_t>(kMinLevelsPerTune))
        << "tune " << tune << " has " << tune_levels.size() << " velocity levels";

    // The first part carries the tune: its highest note is a phrase peak and
    // is played above the part's usual level.
    const auto& lead = parts->front().notes;
    std::vector<int> velocities;
    for (const auto& note : lead) velocities.push_back(note.velocity);
    std::nth_element(velocities.begin(), velocities.begin() + velocities.size() / 2,
                     velocities.end());
    const int median = velocities[velocities.size() / 2];
    const int top = std::max_element(lead.begin(), lead.end(), [](auto& a, auto& b) {
                      return a.pitch < b.pitch;
                    })->pitch;
    for (const auto& note : lead) {
      if (note.pitch == top) {
        EXPECT_GT(note.velocity, median)
            << "tune " << tune << ": the top note of " << parts->front().name << " at tick "
            << note.tick << " is no louder than the rest";
      }
    }
  }
}

}  // namespace
