// SPDX-License-Identifier: GPL-2.0-or-later
// The settings read from the environment, and the values refused.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/environment.h"

namespace corvalet::app {
namespace {

// The lookup function carries no context of its own, so the variables of the current case reach it
// through this global.
std::map<std::string, std::string> g_vars;
// Null stands for an unset variable and "" for one set to nothing, a difference the tests rely on.
// The pointer is good only until g_vars is next replaced.
const char* lookup(const char* name) {
  const auto it = g_vars.find(name);
  return it == g_vars.end() ? nullptr : it->second.c_str();
}

// Replaces the whole map, so no variable from an earlier case is left over, and the machine's real
// environment plays no part.
Environment read(std::map<std::string, std::string> vars) {
  g_vars = std::move(vars);
  return read_environment(&lookup);
}

// Only the video setting differs between the two reads, so the change in mouse_driver must come
// from it.
TEST(Environment, DefaultsFollowTheVideo) {
  const auto window = read({});
  EXPECT_EQ(window.video, Video::Window);
  EXPECT_TRUE(window.pc.mouse_driver);
  EXPECT_FALSE(window.pc.frozen_time);
  EXPECT_EQ(window.print_deadlines.stall_ms, 10000);
  EXPECT_EQ(window.print_deadlines.job_ms, 60000);
  EXPECT_EQ(window.window_scale, platform::sdl::FrameScale::Auto);
  const auto headless = read({{"CORVALET_VIDEO", "headless"}});
  EXPECT_EQ(headless.video, Video::Headless);
  EXPECT_FALSE(headless.pc.mouse_driver);
  EXPECT_EQ(headless.error, "");
  EXPECT_TRUE(window.pc.sound_card);
}

// Sets every variable at once to values other than the defaults where it can, so a setting that
// was ignored would show.
TEST(Environment, ReadsEverySetting) {
  const auto e = read({{"CORVALET_VIDEO", "headless"},
                       {"CORVALET_MOUSE", "1"},
                       {"CORVALET_CLOCK", "1700000000"},
                       {"CORVALET_SCRIPT", "/tmp/s"},
                       {"CORVALET_PRINTER", "cups:desk"},
                       {"CORVALET_PRINTER_STALL_MS", "250"},
                       {"CORVALET_PRINTER_JOB_MS", "86400000"},
                       {"CORVALET_SCALE", "sharp"},
                       {"PATH", "/a::/b"},
                       {"COMSPEC", "/bin/dash"}});
  EXPECT_EQ(e.error, "");
  // Headless alone would give no mouse driver; the explicit "1" must win over that default.
  EXPECT_TRUE(e.pc.mouse_driver);
  EXPECT_EQ(e.pc.frozen_time, 1700000000);
  EXPECT_EQ(e.script_path, "/tmp/s");
  EXPECT_EQ(e.printer, "cups:desk");
  EXPECT_EQ(e.print_deadlines.stall_ms, 250);
  // The largest value accepted: 86400001 is among the refused ones below.
  EXPECT_EQ(e.print_deadlines.job_ms, 86400000);
  EXPECT_EQ(e.window_scale, platform::sdl::FrameScale::Sharp);
  EXPECT_EQ(read({{"CORVALET_SCALE", "whole"}}).window_scale, platform::sdl::FrameScale::Whole);
  // An empty value counts as unset and gives Auto, although the word "auto" itself is refused.
  EXPECT_EQ(read({{"CORVALET_SCALE", ""}}).window_scale, platform::sdl::FrameScale::Auto);
  EXPECT_EQ(e.pc.path, "/a::/b");
  EXPECT_EQ(e.pc.comspec, "/bin/dash");
  // CORVALET_MUSIC is not in the list above, so this is still the default.
  EXPECT_TRUE(e.pc.sound_card);
  // Only "0" turns the sound card off; empty acts like unset, and none of the three is an error.
  for (const auto& [value, sound_card] :
       std::vector<std::pair<std::string, bool>>{{"0", false}, {"1", true}, {"", true}}) {
    const auto music = read({{"CORVALET_MUSIC", value}});
    EXPECT_EQ(music.error, "") << value;
    EXPECT_EQ(music.pc.sound_card, sound_card) << value;
  }
}

// The program runs in its picture folder: a relative script is taken from
// the folder the launcher was started in. The printer setting is read by the
// printer channel, which takes its relative paths from the same folder.
TEST(Environment, ARelativeScriptIsFromTheFolderTheUserStartedIn) {
  // An empty script means that none must be set, which differs from a script with an empty path.
  struct Case {
    std::map<std::string, std::string> vars;
    std::string start_dir;
    std::optional<std::string> script;
  };
  // The rows cover the joining rules: one slash whether or not the folder ends in one, an absolute
  // script left alone, no script made up from the folder alone, and a relative script kept as
  // written when the folder is unset or empty.
  const Case cases[] = {
      {{{"CORVALET_START_DIR", "/home/u"}, {"CORVALET_SCRIPT", "s.txt"}},
       "/home/u",
       "/home/u/s.txt"},
      {{{"CORVALET_START_DIR", "/home/u/"}, {"CORVALET_SCRIPT", "a/s"}}, "/home/u/", "/home/u/a/s"},
      {{{"CORVALET_START_DIR", "/home/u"}, {"CORVALET_SCRIPT", "/tmp/s"}}, "/home/u", "/tmp/s"},
      {{{"CORVALET_START_DIR", "/home/u"}}, "/home/u", std::nullopt},
      {{{"CORVALET_SCRIPT", "s.txt"}}, "", "s.txt"},
      {{{"CORVALET_START_DIR", ""}, {"CORVALET_SCRIPT", "s.txt"}}, "", "s.txt"},
  };
  for (const Case& c : cases) {
    const auto e = read(c.vars);
    EXPECT_EQ(e.error, "");
    EXPECT_EQ(e.start_dir, c.start_dir);
    // The comparison is between optionals; value_or only gives the failure message something to
    // print.
    EXPECT_EQ(e.script_path, c.script) << c.script.value_or("(none)");
  }
  // The printer must come back exactly as written, not as /home/u/paper.txt.
  const auto e = read({{"CORVALET_START_DIR", "/home/u"}, {"CORVALET_PRINTER", "paper.txt"}});
  EXPECT_EQ(e.printer, "paper.txt");
}

// Each bad value is read on its own, so the error can come from nothing else. "12x" shows that
// leading digits are not enough, "0" and 86400001 lie just outside the range of deadlines, and
// "Sharp" shows that case counts.
TEST(Environment, RefusesValuesItCannotUse) {
  for (auto [name, value] :
       std::vector<std::pair<std::string, std::string>>{{"CORVALET_VIDEO", "vga"},
                                                        {"CORVALET_MOUSE", "yes"},
                                                        {"CORVALET_CLOCK", "soon"},
                                                        {"CORVALET_CLOCK", "12x"},
                                                        {"CORVALET_PRINTER_STALL_MS", "0"},
                                                        {"CORVALET_PRINTER_STALL_MS", "-5"},
                                                        {"CORVALET_PRINTER_JOB_MS", "1.5"},
                                                        {"CORVALET_PRINTER_JOB_MS", "86400001"},
                                                        {"CORVALET_SCALE", "auto"},
                                                        {"CORVALET_SCALE", "Sharp"},
                                                        {"CORVALET_SCALE", "2"},
                                                        {"CORVALET_MUSIC", "off"}}) {
    const auto e = read({{name, value}});
    // Looks only for the variable's name in the message, which leaves the rest of the wording free
    // to change.
    EXPECT_NE(e.error.find(name), std::string::npos) << name << "=" << value;
  }
}

}  // namespace
}  // namespace corvalet::app
