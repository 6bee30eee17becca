// SPDX-License-Identifier: GPL-2.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "music/player_control.h"
#include "music/start_report.h"

namespace {

using music::StartAnswer;  // MUSIC's side, in player_control.h
using namespace std::chrono_literals;

// Comparing the parse result with the report itself also fails when nothing could be parsed. The
// quotes, colons, spaces and slashes in the reasons must come through unchanged.
TEST(StartReport, ReadsBackWhatItWrites) {
  const music::StartReport cases[] = {
      {true, {}},
      {false, "no audio output: alsa: Failed to open the \"default\" audio device"},
      {false, "cannot load soundfont /x y/z.sf2"},
  };
  for (const auto& report : cases) {
    EXPECT_EQ(music::parse_start_report(music::format_start_report(report)), report)
        << report.failure;
  }
}

TEST(StartReport, AFailureIsAlwaysOneLineWithAReason) {
  struct Case {
    std::string failure;
    std::string reads_as;
  };
  // An inner newline reads back as a space and line ends at the tail are dropped; a reason with
  // nothing left gets a stock one, and 5000 characters are cut to 1000.
  const Case cases[] = {
      {"two\nlines\r\n", "two lines"},
      {"", "unknown reason"},
      {"\n", "unknown reason"},
      {std::string(5000, 'x'), std::string(1000, 'x')},
  };
  for (const auto& c : cases) {
    const auto parsed = music::parse_start_report(music::format_start_report({false, c.failure}));
    ASSERT_TRUE(parsed) << c.failure;
    EXPECT_FALSE(parsed->playing);
    EXPECT_EQ(parsed->failure, c.reads_as);
  }
}

// A report counts only with its closing newline, nothing after it and, for a failure, a reason:
// "playing" lacks the newline, "playing\nx" has a byte too many, "failed \n" gives no reason.
TEST(StartReport, RefusesWhatIsNotAWholeReport) {
  for (std::string_view junk :
       {"", "playing", "playing\nx", "failed \n", "failed why", "failed a\nb\n", "ok\n"}) {
    EXPECT_FALSE(music::parse_start_report(junk)) << junk;
  }
}

struct Pipe {
  Pipe() {
    int ends[2] = {-1, -1};
    EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    read = music::UniqueFd(ends[0]);
    write = music::UniqueFd(ends[1]);
  }
  // Nobody reads while this writes, so the text must fit the pipe's buffer; the longest here is
  // 3000 bytes.
  void put(std::string_view text) const {
    EXPECT_EQ(::write(write.get(), text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  music::UniqueFd read;
  music::UniqueFd write;
};

TEST(StartReport, AwaitsTheAnswerOrTheEndOfThePlayer) {
  struct Case {
    const char* name;
    std::string text;  // written, then the player's end is closed
    StartAnswer answer;
    std::string failure;
  };
  const Case cases[] = {
      {"playing", "playing\n", StartAnswer::kPlaying, ""},
      {"failed", "failed no audio output: x\n", StartAnswer::kFailed, "no audio output: x"},
      {"silent end", "", StartAnswer::kEnded, ""},
      {"cut short", "fail", StartAnswer::kEnded, ""},
      {"junk", std::string(3000, '?'), StartAnswer::kEnded, ""},
  };
  for (const auto& c : cases) {
    Pipe pipe;
    pipe.put(c.text);
    // With the only write end closed, the reader meets the end of the pipe after the text, so
    // "fail" comes out as kEnded without using up the 10 s.
    pipe.write.reset();
    const auto heard = music::await_start_report(pipe.read.get(), 10s);
    EXPECT_EQ(heard.answer, c.answer) << c.name;
    EXPECT_EQ(heard.failure, c.failure) << c.name;
  }
}

TEST(StartReport, PutsTogetherAReportThatComesInPieces) {
  Pipe pipe;
  std::thread player([&pipe] {
    pipe.put("failed cannot ");
    // The pause lets the reader take the first half alone, so it has to keep those bytes and wait
    // for the newline.
    std::this_thread::sleep_for(30ms);
    pipe.put("play\n");
  });
  const auto heard = music::await_start_report(pipe.read.get(), 10s);
  player.join();
  EXPECT_EQ(heard.answer, StartAnswer::kFailed);
  EXPECT_EQ(heard.failure, "cannot play");
}

// A player still loading when the wait runs out is not taken for a failed one.
TEST(StartReport, GivesUpWaitingOnAPlayerThatSaysNothing) {
  Pipe pipe;
  // The write end stays open and the line unfinished, so only the 50 ms limit can end the wait.
  pipe.put("play");
  const auto heard = music::await_start_report(pipe.read.get(), 50ms);
  EXPECT_EQ(heard.answer, StartAnswer::kNoAnswer);
}

// The player keeps running after its report; MUSIC must still see the pipe end.
TEST(StartReport, SendingClosesThePlayersEnd) {
  Pipe pipe;
  // The sender gets a duplicate because it closes what it is given, while the pipe still owns its
  // own descriptor.
  music::send_start_report(::dup(pipe.write.get()), {true, {}});
  pipe.write.reset();
  EXPECT_EQ(music::await_start_report(pipe.read.get(), 10s).answer, StartAnswer::kPlaying);
  // Without blocking, a write end left open makes the read return -1 at once instead of hanging; 0
  // means that every write end is closed.
  ASSERT_EQ(::fcntl(pipe.read.get(), F_SETFL, O_NONBLOCK), 0);
  char byte = 0;
  EXPECT_EQ(::read(pipe.read.get(), &byte, 1), 0) << "the sender's end is still open";
}

}  // namespace
