// SPDX-License-Identifier: GPL-2.0-or-later
// Command lines: the interpreter runs them, the window keeps answering while
// one is slow, and a program that ends meanwhile leaves none of it behind.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/dos.h"
#include "platform/pc.h"
#include "platform/program_exit.h"
#include "support/counting_wait.h"
#include "support/hooked_backend.h"
#include "support/machine.h"
#include "support/temp_dir.h"

namespace corvalet::platform {
namespace {

// Gone, or a zombie whose parent has yet to reap it: nothing of it runs.
bool runs(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string pid_field, name, state;
  if (!(stat >> pid_field >> name >> state)) return false;
  return state != "Z" && state != "X";
}

// A line that starts a second process in its group, tells both pids, and
// waits: a music program stuck on its player. Its output goes nowhere, so
// that nothing of the test waits for it to let go of a pipe.
class SlowLine {
 public:
  SlowLine() = default;
  SlowLine(const SlowLine&) = delete;
  SlowLine& operator=(const SlowLine&) = delete;
  // What a failed test left running goes with it.
  ~SlowLine() {
    if (started() && (runs(shell()) || runs(child()))) ::kill(-shell(), SIGKILL);
  }

  std::string text() const {
    return "exec >/dev/null 2>&1; sleep 600 & echo $! > '" + at("child") + "'; echo $$ > '" +
           at("told") + "'; mv '" + at("told") + "' '" + at("shell") + "'; wait";
  }
  // True once both pids are told.
  bool started() const { return std::filesystem::exists(at("shell")); }
  pid_t shell() const { return read_pid("shell"); }
  pid_t child() const { return read_pid("child"); }

 private:
  std::string at(const char* name) const { return (dir_.path() / name).string(); }
  pid_t read_pid(const char* name) const {
    pid_t pid = 0;
    std::ifstream(at(name)) >> pid;
    return pid;
  }
  testing::TempDir dir_;
};

// A process that was sent SIGKILL is gone once the kernel has run it down.
bool stops(pid_t pid) {
  for (int i = 0; i < 200 && runs(pid); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return !runs(pid);
}

// Plays the user who asks to end the program once the line has started; no
// call may come after that answer.
class EndOnceStarted final : public WaitHook {
 public:
  explicit EndOnceStarted(const SlowLine& line) : line_(line) {}
  bool keep_waiting() override {
    if (answered_no_) ++calls_after_no_;
    answered_no_ = line_.started();
    return !answered_no_;
  }
  bool answered_no() const { return answered_no_; }
  int calls_after_no() const { return calls_after_no_; }

 private:
  const SlowLine& line_;
  bool answered_no_ = false;
  int calls_after_no_ = 0;
};

TEST(RunCommand, AMissingInterpreterOrAFailingLineIsTheSameAsALineThatRan) {
  testing::TempDir tmp;
  const std::string ran = (tmp.path() / "ran").string();
  testing::CountingWait wait;
  run_command("touch '" + ran + "'", "/nonexistent/command.com", wait);
  EXPECT_FALSE(std::filesystem::exists(ran)) << "a missing interpreter ran the line";
  // An empty COMSPEC is no interpreter either: the shell runs the line.
  run_command("touch '" + ran + "'; exit 3", "", wait);
  EXPECT_TRUE(std::filesystem::exists(ran)) << "the shell did not run the line";
}

TEST(RunCommand, TheWindowIsLookedAtWhileASlowLineRunsToItsEnd) {
  testing::TempDir tmp;
  const std::string done = (tmp.path() / "done").string();
  testing::CountingWait wait;
  run_command("sleep 0.2; touch '" + done + "'", nullptr, wait);
  EXPECT_TRUE(std::filesystem::exists(done));
  EXPECT_GE(wait.calls(), 1);
}

TEST(RunCommand, AnEndAskedForMeanwhileEndsTheLineWithItsWholeGroupAtOnce) {
  const SlowLine line;
  EndOnceStarted user(line);
  run_command(line.text(), nullptr, user);
  ASSERT_TRUE(user.answered_no()) << "the line was not waited for";
  EXPECT_EQ(user.calls_after_no(), 0) << "the wait went on after the user asked to end";
  EXPECT_TRUE(stops(line.shell())) << "the shell runs on";
  EXPECT_TRUE(stops(line.child())) << "what the line started runs on";
}

// Sends the program a signal once the line has started, as a desktop session
// that ends or a user at the terminal would.
class SignalOnceStarted final : public WaitHook {
 public:
  SignalOnceStarted(const SlowLine& line, int signal) : line_(line), signal_(signal) {}
  bool keep_waiting() override {
    if (line_.started()) ::kill(::getpid(), signal_);
    return true;
  }

 private:
  const SlowLine& line_;
  int signal_;
};

// The status of a program that runs the line and is sent `signal` meanwhile.
int status_when_signalled(const SlowLine& line, int signal) {
  // A process of its own, not a death test: that would wait for its pipe,
  // which a line left running would hold.
  const pid_t program = ::fork();
  if (program == 0) {
    ::signal(signal, SIG_DFL);
    SignalOnceStarted sender(line, signal);
    run_command(line.text(), nullptr, sender);
    std::_Exit(0);
  }
  int status = 0;
  ::waitpid(program, &status, 0);
  return status;
}

// A signal that ends the program by default ends it as before, but not
// before the line and all it started are ended.
TEST(RunCommand, ASignalThatEndsTheProgramEndsTheLineFirst) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    const SlowLine line;
    const int status = status_when_signalled(line, signal);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal)
        << strsignal(signal) << ": the program ended with status " << status;
    ASSERT_TRUE(line.started()) << strsignal(signal);
    EXPECT_TRUE(stops(line.shell())) << strsignal(signal) << ": the shell runs on";
    EXPECT_TRUE(stops(line.child())) << strsignal(signal) << ": what the line started runs on";
  }
}

TEST(RunCommand, TheLineGetsTheSignalsAsTheProgramHadThem) {
  testing::TempDir tmp;
  const std::string status = (tmp.path() / "status").string();
  testing::CountingWait wait;
  // The shell's own mask, read from its child, would show every signal held
  // while the shell starts it; grep in the shell's place reads the mask the
  // line was started with.
  run_command("exec grep SigBlk /proc/self/status > '" + status + "'", nullptr, wait);
  std::string field, mask;
  std::ifstream(status) >> field >> mask;
  ASSERT_EQ(field, "SigBlk:");
  const unsigned long long blocked = std::stoull(mask, nullptr, 16);
  for (const int signal : {SIGHUP, SIGINT, SIGTERM})
    EXPECT_EQ(blocked & (1ULL << (signal - 1)), 0u) << strsignal(signal) << " is blocked";
}

TEST(PcSystem, ACloseDuringASlowLineEndsTheProgramAtOnceAsQDoes) {
  const SlowLine line;
  int looks = 0;
  int looks_after_close = 0;
  auto close_once_started = [&](Backend& inner, InputSink& sink) {
    ++looks;
    if (looks_after_close > 0 || line.started()) ++looks_after_close;
    inner.handle_pending(sink);
    if (line.started()) sink.close_requested();
  };
  Pc pc(testing::hooked(testing::script_backend(""), {.handle_pending = close_once_started}),
        PcSettings{});
  try {
    pc.system(line.text());
    ADD_FAILURE() << "the program went on after the close";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
  EXPECT_GE(looks, 1);
  EXPECT_EQ(looks_after_close, 1) << "the wait went on after the close";
  EXPECT_TRUE(stops(line.shell()));
  EXPECT_TRUE(stops(line.child()));
}

}  // namespace
}  // namespace corvalet::platform
