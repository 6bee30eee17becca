// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string_view>

#include "music/player_record.h"
#include "music/proc_stat.h"

namespace {

TEST(ProcStat, ReadsNameStateAndStartTime) {
  struct Case {
    std::string line;
    std::optional<std::string_view> comm;  // empty when the line must be refused
    char state;
    std::uint64_t start;
  };
  // Fields 4 to 24 of a real line; field 22 is 987654.
  const std::string tail = " 1 1 1 0 -1 4194560 100 0 0 0 5 3 0 0 20 0 1 0 987654 1000 200";
  const Case cases[] = {
      {"42 (corvalet-player) S" + tail, "corvalet-player", 'S', 987654},
      {"42 (a b) c)) Z" + tail, "a b) c)", 'Z', 987654},  // names may hold ") " themselves
      {"42 (sleep) S 1 2 3", std::nullopt, '?', 0},       // cut short
      {"42 sleep S" + tail, std::nullopt, '?', 0},
      {"", std::nullopt, '?', 0},
  };
  for (const Case& c : cases) {
    const auto stat = music::parse_proc_stat(c.line);
    ASSERT_EQ(stat.has_value(), c.comm.has_value()) << c.line;
    if (!stat) continue;
    EXPECT_EQ(stat->comm, *c.comm);
    EXPECT_EQ(stat->state, c.state);
    EXPECT_EQ(stat->start_time_ticks, c.start);
    EXPECT_EQ(stat->parent, 1);
    EXPECT_EQ(stat->group, 1);
  }
}

TEST(ProcStat, ReadsThisProcess) {
  const auto stat = music::read_proc_stat(::getpid());
  ASSERT_TRUE(stat);
  EXPECT_TRUE(stat->alive());
  EXPECT_GT(stat->start_time_ticks, 0u);
  EXPECT_EQ(stat->parent, ::getppid());
  EXPECT_EQ(stat->group, ::getpgrp());
}

TEST(PlayerRecord, RoundTripsAndRefusesJunk) {
  for (const music::PlayerRecord& record : {music::PlayerRecord{1234, 5678901234, {}},
                                            music::PlayerRecord{1234, 56, "4321.17:a_b-c"}}) {
    EXPECT_EQ(music::parse_record(music::format_record(record)), record) << record.owner;
  }
  // Records written before they named an owner still read.
  EXPECT_EQ(music::parse_record("12 34\n"), (music::PlayerRecord{12, 34, {}}));
  EXPECT_EQ(music::parse_record("12 34 56\n"), (music::PlayerRecord{12, 34, "56"}));
  const std::string too_long = "12 34 " + std::string(65, 'a') + "\n";
  for (std::string_view junk : {"", "1234", "1234 x\n", "-5 10\n", "1 10\n", "x y", "12 34 a b\n",
                                "12 34  a\n", "12 34 a/b\n", "12 34 \n", "12 34a\n"}) {
    EXPECT_FALSE(music::parse_record(junk)) << junk;
  }
  EXPECT_FALSE(music::parse_record(too_long));
}

TEST(PlayerRecord, WritesNoOwnerThatWouldNotReadBack) {
  // An owner that could break the record is left out rather than written.
  for (const std::string& owner : {std::string("a b"), std::string("a\nb"), std::string(65, 'x')}) {
    const auto parsed = music::parse_record(music::format_record({12, 34, owner}));
    ASSERT_TRUE(parsed) << owner;
    EXPECT_EQ(parsed->owner, "");
  }
}

// A record naming a live process that is not a player, even one with the
// right start time, is never taken for the player.
TEST(PlayerRecord, DoesNotNameAnotherProcess) {
  const auto self = music::read_proc_stat(::getpid());
  ASSERT_TRUE(self);
  EXPECT_FALSE(music::record_names_our_player({::getpid(), self->start_time_ticks}));
  EXPECT_FALSE(music::record_names_our_player({::getpid(), self->start_time_ticks + 1}));
}

}  // namespace
