// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "music/locations.h"

namespace {

namespace fs = std::filesystem;

// Checks how tunes, soundfonts and the audio output file are turned into paths. Each fixture test
// gets a temporary root with empty tunes and env folders, fills them with stub files through put,
// then compares the returned path and the error text. The audio file test touches no files, so it
// runs without the fixture.
class FindTune : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at once apart; tests in one process reuse the
    // name, so TearDown has to clear it.
    root_ = fs::temp_directory_path() / ("corvalet-locations-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "tunes");
    fs::create_directories(root_ / "env");
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path put(const fs::path& dir, int tune) {
    const fs::path file = dir / music::tune_file_name(tune);
    // The temporary stream closes with this statement, so the stub is complete before a lookup.
    std::ofstream(file) << "MThd";
    return file;
  }

  fs::path root_;
};

TEST_F(FindTune, PrefersTheInstalledFolderThenTheVariable) {
  const fs::path installed = put(root_ / "tunes", 3);
  put(root_ / "env", 3);
  const fs::path listed = put(root_ / "env", 4);
  const std::string env = (root_ / "env").string();

  struct Case {
    int tune;
    const char* tunes_env;
    fs::path expected;  // empty: not found
  };
  // Tune 3 lies in both folders; tune 4 only in env, so a null or empty variable misses it; tune 5
  // is nowhere.
  const Case cases[] = {
      {3, env.c_str(), installed}, {4, env.c_str(), listed}, {4, nullptr, {}}, {4, "", {}},
      {5, env.c_str(), {}},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto found = music::find_tune(c.tune, root_ / "tunes", c.tunes_env, error);
    EXPECT_EQ(found.value_or(fs::path()), c.expected) << "tune " << c.tune;
    EXPECT_EQ(found.has_value(), error.empty()) << error;
  }
}

// The player works from the root folder, so a relative file must be resolved
// where MUSIC was started, as the tune folder and the soundfont are.
TEST(AudioFile, IsMadeAbsoluteAgainstTheCurrentFolder) {
  const fs::path here = fs::current_path();
  struct Case {
    const char* env;
    std::optional<fs::path> expected;
  };
  const Case cases[] = {
      {nullptr, std::nullopt},
      {"", std::nullopt},
      {"out.raw", here / "out.raw"},
      {"sub/out.wav", here / "sub/out.wav"},
      {"/var/tmp/out.raw", fs::path("/var/tmp/out.raw")},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(music::audio_file(c.env, error), c.expected) << (c.env ? c.env : "(unset)");
    EXPECT_EQ(error, "");
  }
}

// The card program runs in its picture folder; its launchers tell where the
// user started it, and a relative setting is taken from there.
TEST_F(FindTune, RelativeSettingsAreTakenFromTheFolderTheUserStartedIn) {
  const fs::path user = root_ / "user";
  fs::create_directories(user / "fonts");
  std::ofstream(user / "fonts/mine.sf2") << "sfbk";
  put(root_ / "user", 6);
  ::setenv("CORVALET_START_DIR", user.c_str(), 1);
  std::string error;
  // Paths compare element by element, so the dot kept here shows that the setting is joined to the
  // start folder without being normalised.
  EXPECT_EQ(music::find_tune(6, root_ / "tunes", ".", error), user / "./tune06.mid") << error;
  EXPECT_EQ(music::find_soundfont("fonts/mine.sf2", error), user / "fonts/mine.sf2") << error;
  EXPECT_EQ(music::audio_file("out.raw", error), user / "out.raw") << error;
  EXPECT_EQ(music::audio_file("/var/tmp/out.raw", error), fs::path("/var/tmp/out.raw")) << error;
  ::setenv("CORVALET_START_DIR", "", 1);
  // An empty start folder counts as none, and the current folder is used again.
  EXPECT_EQ(music::audio_file("out.raw", error), fs::current_path() / "out.raw") << error;
  ::unsetenv("CORVALET_START_DIR");
}

}  // namespace
