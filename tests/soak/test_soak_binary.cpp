// SPDX-License-Identifier: GPL-2.0-or-later
// The real program, as a user's environment starts it: headless from a
// generated script, printing to a file, with a music program on PATH. Long
// runs must peak at the resident memory of short ones, every run must end
// with the exit code its script calls for and say nothing else, and every
// printout in the file must be whole.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "soak/printout_check.h"
#include "soak/script_generator.h"
#include "soak/soak_runner.h"
#include "support/harness.h"

extern char** environ;

namespace corvalet::soak {
namespace {

struct Exit {
  int code = -1;  // the exit status, or 128 + the signal that ended it
  long peak_rss_kib = 0;
  std::string stderr_text;
};

std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// True while `pid` waits in the open of a named pipe for a reader.
bool waits_at_pipe(pid_t pid) {
  const std::string proc = "/proc/" + std::to_string(pid);
  if (slurp(proc + "/wchan").find("partner") != std::string::npos) return true;
  const std::string call = slurp(proc + "/syscall");
  return call.starts_with("257 ") || call.starts_with("2 ");  // openat, open
}

long peak_rss_of(pid_t pid) {
  std::istringstream status(slurp("/proc/" + std::to_string(pid) + "/status"));
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// Runs the program with `env` in the pictures folder. When `pause` names a
// named pipe, the script's last line is a snapshot into it: the program
// waits there, at the end of its run, while its peak resident memory is
// read, and then goes on. (The peak the kernel reports at exit would
// include the memory of this test, from which the program was started.)
// A run that outlives the guard is killed and reported as a hang (code -2):
// headless runs finish in moments, so only a program stuck for good gets there.
Exit run_program(const std::vector<std::string>& env, const std::filesystem::path& dir,
                 const std::string& pause) {
  const std::string bin = std::string(CORVALET_BINARY_DIR) + "/corvalet";
  const std::string pictures = std::string(CORVALET_SOURCE_DIR) + "/data/pictures";
  const auto err = dir / "stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, pictures.c_str());
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> envp;
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(bin.c_str()), nullptr};
  pid_t pid = 0;
  Exit out;
  out.peak_rss_kib = -1;
  const int spawned = posix_spawn(&pid, bin.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return out;
  const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(10);
  bool paused = pause.empty();
  int status = 0;
  for (;;) {
    if (waitpid(pid, &status, WNOHANG) == pid) break;
    if (!paused && waits_at_pipe(pid)) {
      paused = true;
      out.peak_rss_kib = peak_rss_of(pid);
      const int fd = open(pause.c_str(), O_RDONLY | O_CLOEXEC);
      char sink[65536];
      while (fd >= 0 && read(fd, sink, sizeof sink) > 0) {
      }
      if (fd >= 0) close(fd);
      continue;
    }
    if (std::chrono::steady_clock::now() > guard) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      out.code = -2;
      return out;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  out.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  out.stderr_text = slurp(err);
  return out;
}

class BinarySoak : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(tmp_.path() / "SBSIM") << "driver\n";
    std::ofstream(tmp_.path() / "MUSIC")
        << "#!/bin/sh\necho \"MUSIC $*\" >> '" << (tmp_.path() / "music.log").string() << "'\n";
    std::filesystem::permissions(tmp_.path() / "MUSIC", std::filesystem::perms::owner_all);
  }

  // With `measured`, the run pauses at its end for its peak memory to be read.
  Exit run(std::string script, bool mouse, int clock, bool measured = false) {
    const auto file = tmp_.path() / "script";
    const auto pipe = tmp_.path() / "pause.png";
    if (measured) {
      std::filesystem::remove(pipe);
      mkfifo(pipe.c_str(), 0600);
      script += "snap " + pipe.string() + "\n";
    }
    std::ofstream(file) << script;
    std::vector<std::string> env = {
        "PATH=" + tmp_.path().string() + ":/usr/bin:/bin",
        "HOME=" + tmp_.path().string(),
        "CORVALET_VIDEO=headless",
        "CORVALET_SCRIPT=" + file.string(),
        std::string("CORVALET_MOUSE=") + (mouse ? "1" : "0"),
        "CORVALET_CLOCK=" + std::to_string(clock),
        "CORVALET_PRINTER=" + printouts_file().string(),
    };
    // The sanitizers' settings reach the program when the suite runs under them.
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
      if (const char* v = std::getenv(name)) env.push_back(std::string(name) + "=" + v);
    return run_program(env, tmp_.path(), measured ? pipe.string() : std::string());
  }

  std::filesystem::path printouts_file() const { return tmp_.path() / "printouts.txt"; }

  testing::TempDir tmp_;
};

// `script` with blank-padded waits added until it has the lines and about the
// bytes of `like`.
std::string padded(std::string script, const std::string& like) {
  const auto lines = [](const std::string& t) { return std::count(t.begin(), t.end(), '\n'); };
  const auto missing = lines(like) - lines(script);
  if (missing <= 0) return script;
  const std::size_t bytes = like.size() > script.size() ? like.size() - script.size() : 0;
  const std::size_t width = std::max<std::size_t>(7, bytes / static_cast<std::size_t>(missing));
  const std::string wait = "wait 0" + std::string(width - 7, ' ') + "\n";
  for (auto i = missing; i > 0; --i) script += wait;
  return script;
}

// Nothing on stderr but the note that the script ran out.
bool quiet(const Exit& e) {
  return e.stderr_text.empty() || e.stderr_text == "script ended\n";
}

// Three tests, which ctest runs side by side: in each input mode a long run
// against a short one, then runs that may end the program on the way. The
// scripts are drawn from one generator in that order whichever test draws
// them, so the three drive the same input as one run after the other.
struct Scripts {
  std::size_t long_lines = 20000;
  ScriptGenerator gen{4711};
  std::string long_script[2];   // keyboard, mouse
  std::string short_script[2];  // the same, 3000 actions padded to the long one's size

  Scripts() {
    const char* budget_env = std::getenv("CORVALET_SOAK_ACTIONS");
    const std::size_t budget =
        budget_env && *budget_env ? std::strtoull(budget_env, nullptr, 10) : 100000;
    long_lines = std::max<std::size_t>(6000, budget / 5);
    for (const int mode : {0, 1}) {
      // The script is held whole, so the short run's is padded with waits to
      // the long one's lines and bytes: what differs is what 3000 actions and
      // what all of them leave behind.
      long_script[mode] = gen.script(long_lines, Quits::Never);
      short_script[mode] = padded(gen.script(3000, Quits::Never), long_script[mode]);
    }
  }
};

std::size_t whole_printouts(const std::string& text) {
  const auto printed = check_printouts(text);
  EXPECT_EQ(printed.error, "");
  return printed.printouts;
}

class BinarySoakLongRun : public BinarySoak, public ::testing::WithParamInterface<bool> {};

TEST_P(BinarySoakLongRun, PeaksWhereAShortOneDoesAndPrintsWhole) {
  const bool mouse = GetParam();
  const Scripts scripts;
  const Exit short_run = run(scripts.short_script[mouse], mouse, 1700000000, true);
  const Exit long_run = run(scripts.long_script[mouse], mouse, 1700000000, true);
  EXPECT_GT(short_run.peak_rss_kib, 0) << "the run did not pause at its end";
  EXPECT_GT(long_run.peak_rss_kib, 0) << "the run did not pause at its end";
  EXPECT_EQ(short_run.code, 3) << short_run.stderr_text;
  EXPECT_EQ(long_run.code, 3) << long_run.stderr_text;
  EXPECT_TRUE(quiet(short_run)) << short_run.stderr_text;
  EXPECT_TRUE(quiet(long_run)) << long_run.stderr_text;
  if (kResidentSetIsMeaningful) {
    EXPECT_LE(long_run.peak_rss_kib, short_run.peak_rss_kib + 4096)
        << "peak resident memory grew from " << short_run.peak_rss_kib << " KiB in 3000 actions to "
        << long_run.peak_rss_kib << " KiB in " << scripts.long_lines;
  }
  const std::size_t printouts = whole_printouts(slurp(printouts_file()));
  EXPECT_GT(printouts, 0u);
  std::printf(
      "binary soak %-8s peak RSS %ld KiB after 3000 actions, %ld KiB after %zu; %zu printouts\n",
      mouse ? "mouse" : "keyboard", short_run.peak_rss_kib, long_run.peak_rss_kib,
      scripts.long_lines, printouts);
}

INSTANTIATE_TEST_SUITE_P(BothModes, BinarySoakLongRun, ::testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "mouse" : "keyboard"; });

TEST_F(BinarySoak, RunsThatMayEndOnTheWayEndWellAndPrintWhole) {
  Scripts scripts;
  std::size_t driven = 0;
  int ended_by_input = 0;
  for (int i = 0; i < 6; ++i) {
    const Exit e =
        run(scripts.gen.script(2000, Quits::Sometimes), i % 2 == 1, 1600000000 + i * 86400);
    EXPECT_TRUE(e.code == 0 || e.code == 3) << "run " << i << ": exit " << e.code << "\n"
                                            << e.stderr_text;
    EXPECT_TRUE(quiet(e)) << e.stderr_text;
    if (e.code == 3) driven += 2000;
    if (e.code == 0) ++ended_by_input;
  }
  const std::size_t printouts = whole_printouts(slurp(printouts_file()));
  std::printf("binary soak: at least %zu actions in 6 runs (%d ended by input), %zu printouts\n",
              driven, ended_by_input, printouts);
}

}  // namespace
}  // namespace corvalet::soak
