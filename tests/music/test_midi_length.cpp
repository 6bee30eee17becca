// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "music/midi_length.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes be(std::uint32_t value, int count) {
  Bytes out;
  for (int i = count - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  return out;
}

Bytes join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

Bytes track(const Bytes& events) {
  return join({{'M', 'T', 'r', 'k'}, be(events.size(), 4), events});
}

Bytes file(int format, int division, std::initializer_list<Bytes> tracks) {
  Bytes out =
      join({{'M', 'T', 'h', 'd'}, be(6, 4), be(format, 2), be(tracks.size(), 2), be(division, 2)});
  for (const Bytes& t : tracks) out = join({out, t});
  return out;
}

const Bytes kEnd = {0xFF, 0x2F, 0x00};

TEST(MidiLength, FollowsTempoChangesAndEndOfTrack) {
  // 480 ticks a quarter. Tempo 120 for a quarter, then 60 for the rest; the
  // note track ends two quarters later (delta 0x87 0x40 = 960 ticks).
  const Bytes conductor = join({{0x00, 0xFF, 0x51, 0x03},
                                be(500000, 3),
                                {0x83, 0x60, 0xFF, 0x51, 0x03},
                                be(1000000, 3),
                                {0x00},
                                kEnd});
  const Bytes notes = join({{0x00, 0x90, 60, 90},      // note on
                            {0x83, 0x60, 60, 0},       // running status: off
                            {0x00, 0xC0, 5},           // one data byte
                            {0x00, 0xF0, 0x01, 0xF7},  // sysex
                            {0x87, 0x40},
                            kEnd});
  const auto length = music::midi_length(file(1, 480, {track(conductor), track(notes)}));
  ASSERT_TRUE(length);
  EXPECT_EQ(length->ticks, 480u + 960u);
  EXPECT_EQ(length->track_count, 2);
  EXPECT_DOUBLE_EQ(length->seconds, 0.5 + 2.0);
}

// A tempo of 0 is well-formed but makes every later tick take no time: such
// a tune would loop on the spot, and MUSIC refuses it by its length.
TEST(MidiLength, ATempoOfZeroTakesNoTime) {
  const Bytes events = join({{0x00, 0xFF, 0x51, 0x03},
                             be(0, 3),
                             {0x60, 0x90, 60, 90},
                             {0x83, 0x00, 0x80, 60, 0},
                             {0x00},
                             kEnd});
  const auto length = music::midi_length(file(0, 96, {track(events)}));
  ASSERT_TRUE(length);
  EXPECT_EQ(length->ticks, 96u + 384u);
  EXPECT_DOUBLE_EQ(length->seconds, 0.0);
}

// SMPTE division: 25 frames a second of 40 ticks each, tempo events do not
// count. The length is read, and the file is marked as one the player cannot play.
TEST(MidiLength, ReadsSmpteTimeAndMarksIt) {
  const Bytes events = join({{0x00, 0xFF, 0x51, 0x03},
                             be(250000, 3),
                             {0x00, 0x90, 60, 90},
                             {0x8F, 0x50, 0x80, 60, 0},  // 2000 ticks
                             {0x00},
                             kEnd});
  const int division = (0xE7 << 8) | 40;  // -25 fps
  const auto smpte = music::midi_length(file(0, division, {track(events)}));
  ASSERT_TRUE(smpte);
  EXPECT_EQ(smpte->ticks, 2000u);
  EXPECT_DOUBLE_EQ(smpte->seconds, 2.0);
  EXPECT_TRUE(smpte->frame_timed);
  const auto beats = music::midi_length(file(0, 480, {track(events)}));
  ASSERT_TRUE(beats);
  EXPECT_FALSE(beats->frame_timed);
}

TEST(MidiLength, RefusesBrokenFiles) {
  const Bytes good =
      file(0, 96, {track(join({{0x00, 0x90, 60, 90, 0x60, 0x80, 60, 0, 0x00}, kEnd}))});
  ASSERT_TRUE(music::midi_length(good));
  const std::vector<std::pair<std::string, Bytes>> broken = {
      {"empty", {}},
      {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!', '!'}},
      {"cut short", Bytes(good.begin(), good.end() - 2)},
      {"no end of track", file(0, 96, {track({0x00, 0x90, 60, 90})})},
      {"data without status", file(0, 96, {track(join({{0x00, 60, 90}, kEnd}))})},
      {"no tracks", file(0, 96, {})},
  };
  for (const auto& [name, bytes] : broken) EXPECT_FALSE(music::midi_length(bytes)) << name;
}

}  // namespace
