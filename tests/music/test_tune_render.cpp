// SPDX-License-Identifier: GPL-2.0-or-later
// Every tune, rendered offline with the player's own sound settings: it plays,
// it lasts as long as its MIDI file says, and a second pass follows the first
// without a gap, which is what the player's looping relies on; nor does the
// music itself fall into a hole where it starts again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "loudness.h"
#include "music/locations.h"
#include "music/midi_length.h"
#include "music/offline_render.h"
#include "music/options.h"
#include "wav_reader.h"

namespace {

namespace fs = std::filesystem;

constexpr double kShortestTuneSeconds = 20.0;
constexpr double kLongestTuneSeconds = 120.0;
constexpr double kLoopToleranceSeconds = 0.01;   // a few synthesis blocks
constexpr double kLongestReleaseSeconds = 15.0;  // bells and reverb ringing on after the end
constexpr int kSlices = 8;                       // no eighth of a tune may be silent
constexpr int kAudibleSample = 300;              // about -40 dB below full scale
constexpr int kFullScale = 32767;
constexpr double kLoopWindowSeconds = 1.0;    // either side of the loop point
constexpr double kDeepestDipAtLoopLu = 20.0;  // below the tune's own loudness

fs::path soundfont() {
  std::string error;
  const auto found = music::find_soundfont(std::getenv("CORVALET_SOUNDFONT"), error);
  return found ? *found : fs::path();
}

class TuneRender : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    work_ = fs::temp_directory_path() /
            ("corvalet-render-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
    fs::create_directories(work_);
  }
  void TearDown() override { fs::remove_all(work_); }

  music_test::Wav render(const fs::path& tune, int passes) {
    const fs::path out = work_ / ("pass" + std::to_string(passes) + ".wav");
    std::string error;
    EXPECT_TRUE(music::render_tune({tune, soundfont(), out, passes}, error)) << error;
    const auto wav = music_test::read_wav(out);
    EXPECT_TRUE(wav) << "no readable WAV from " << tune;
    return wav.value_or(music_test::Wav{});
  }

  fs::path work_;
};

TEST_P(TuneRender, PlaysForItsLengthAndLoopsCleanly) {
  ASSERT_FALSE(soundfont().empty()) << "no General MIDI soundfont installed";
  const fs::path tune =
      fs::path(CORVALET_SOURCE_DIR) / "data" / "tunes" / music::tune_file_name(GetParam());
  std::string error;
  const auto length = music::midi_file_length(tune, error);
  ASSERT_TRUE(length) << error;
  EXPECT_GE(length->seconds, kShortestTuneSeconds);
  EXPECT_LE(length->seconds, kLongestTuneSeconds);

  const music_test::Wav once = render(tune, 1);
  const music_test::Wav twice = render(tune, 2);
  ASSERT_GT(once.sample_rate, 0);
  ASSERT_EQ(once.sample_rate, twice.sample_rate);

  EXPECT_NEAR(twice.seconds() - once.seconds(), length->seconds, kLoopToleranceSeconds);
  EXPECT_GE(once.seconds(), length->seconds - kLoopToleranceSeconds);
  EXPECT_LE(once.seconds(), length->seconds + kLongestReleaseSeconds);

  const std::size_t tune_samples =
      static_cast<std::size_t>(length->seconds * once.sample_rate) * once.channels;
  ASSERT_LE(tune_samples, once.samples.size());
  for (int slice = 0; slice < kSlices; ++slice) {
    const auto begin = once.samples.begin() + tune_samples * slice / kSlices;
    const auto end = once.samples.begin() + tune_samples * (slice + 1) / kSlices;
    int peak = 0;
    for (auto it = begin; it != end; ++it) peak = std::max(peak, std::abs(static_cast<int>(*it)));
    EXPECT_GT(peak, kAudibleSample) << "silent stretch in slice " << slice + 1 << " of " << kSlices;
  }
  const auto clipped = std::count_if(once.samples.begin(), once.samples.end(), [](auto sample) {
    return std::abs(static_cast<int>(sample)) >= kFullScale;
  });
  EXPECT_EQ(clipped, 0) << "the tune is too loud and clips";

  // 400 ms windows across the loop point of the two-pass render, against the
  // loudness of the whole second pass.
  const std::span<const std::int16_t> two(twice.samples);
  const std::size_t pass = tune_samples;
  const auto window = static_cast<std::size_t>(kLoopWindowSeconds * twice.sample_rate) *
                      static_cast<std::size_t>(twice.channels);
  ASSERT_LE(2 * pass, two.size());
  const double level =
      music_test::integrated_lufs(two.subspan(pass, pass), twice.channels, twice.sample_rate);
  const auto blocks = music_test::block_powers(two.subspan(pass - window, 2 * window),
                                               twice.channels, twice.sample_rate, 400, 100);
  ASSERT_FALSE(blocks.empty());
  const double quietest =
      music_test::power_to_lufs(*std::min_element(blocks.begin(), blocks.end()));
  EXPECT_GT(quietest, level - kDeepestDipAtLoopLu)
      << "the music drops to " << quietest << " LUFS where it loops, against " << level
      << " LUFS for the tune";
}

INSTANTIATE_TEST_SUITE_P(AllTunes, TuneRender, ::testing::Range(1, music::kTuneCount + 1),
                         [](const auto& param_info) {
                           return "tune" + std::to_string(param_info.param);
                         });

}  // namespace
