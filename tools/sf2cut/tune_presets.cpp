// SPDX-License-Identifier: GPL-2.0-or-later
#include "tune_presets.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "bytes.h"

namespace sf2cut {
namespace {

constexpr std::size_t kChannels = 16;
constexpr std::size_t kDrumChannel = 9;  // channel 10, counted from 0
constexpr std::uint8_t kBankSelect = 0;

class TrackReader {
 public:
  explicit TrackReader(Bytes track) : track_(std::move(track)) {}

  bool done() const { return at_ >= track_.size(); }
  std::uint8_t peek() const { return track_.byte(at_); }
  std::uint8_t next() { return track_.byte(at_++); }
  void skip(std::size_t count) {
    track_.slice(at_, count, track_.what());
    at_ += count;
  }
  // A variable-length quantity: at most four bytes.
  std::uint32_t variable() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint8_t byte = next();
      value = (value << 7) | (byte & 0x7Fu);
      if ((byte & 0x80u) == 0) return value;
    }
    throw FormatError(where() + ": a variable-length number runs past four bytes");
  }
  std::string where() const { return track_.what() + " at offset " + std::to_string(at_); }

 private:
  Bytes track_;
  std::size_t at_ = 0;
};

// What one channel does in a tune.
struct Channel {
  struct Change {
    std::uint64_t tick = 0;
    std::uint8_t program = 0;
    bool bank_before = false;  // a bank select on the channel earlier in the same track
  };
  std::set<std::uint8_t> banks;
  std::vector<Change> changes;
  std::optional<std::uint64_t> first_bank_tick;
  // The first note with no program change before it in its own track.
  std::optional<std::uint64_t> first_open_note_tick;
  bool plays = false;
};
using Channels = std::array<Channel, kChannels>;

void read_track(TrackReader in, Channels& channels) {
  std::uint64_t tick = 0;
  std::uint8_t running_status = 0;
  std::array<bool, kChannels> bank_in_track{};
  std::array<bool, kChannels> change_in_track{};
  while (!in.done()) {
    tick += in.variable();
    const std::uint8_t first = in.peek();
    if (first == 0xFF) {
      in.next();
      const std::uint8_t type = in.next();
      in.skip(in.variable());
      if (type == 0x2F) return;  // end of track: the player reads no further
      continue;
    }
    if (first == 0xF0 || first == 0xF7) {
      // A system exclusive message can reset the synthesizer or make any
      // channel a drum channel, which the cut does not follow.
      throw FormatError(in.where() + ": a system exclusive message, which the cut cannot follow");
    }
    std::uint8_t status = running_status;
    if ((first & 0x80u) != 0) {
      if (first >= 0xF0) {
        throw FormatError(in.where() + ": status byte " + std::to_string(first) +
                          " does not belong in a MIDI file");
      }
      status = in.next();
    }
    if (status == 0) throw FormatError(in.where() + ": a data byte with no status before it");
    running_status = status;
    const std::uint8_t kind = status & 0xF0u;
    const int length = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
    std::array<std::uint8_t, 2> data{};
    for (int i = 0; i < length; ++i) {
      data[i] = in.next();
      if ((data[i] & 0x80u) != 0) {
        throw FormatError(in.where() + ": a channel message with a data byte above 127");
      }
    }
    const std::size_t number = status & 0x0Fu;
    Channel& channel = channels[number];
    if (kind == 0xC0) {
      channel.changes.push_back({tick, data[0], bank_in_track[number]});
      change_in_track[number] = true;
    }
    if (kind == 0x90 && data[1] > 0) {
      channel.plays = true;
      if (!change_in_track[number])
        channel.first_open_note_tick = std::min(channel.first_open_note_tick.value_or(tick), tick);
    }
    if (kind == 0xB0 && data[0] == kBankSelect) {
      channel.banks.insert(data[1]);
      bank_in_track[number] = true;
      channel.first_bank_tick = std::min(channel.first_bank_tick.value_or(tick), tick);
    }
  }
}

Channels read_tune(std::span<const std::uint8_t> file, const std::string& name) {
  const Bytes whole(file, name);
  if (whole.size() < 14 || whole.tag(0) != "MThd") {
    throw FormatError(name + " is not a standard MIDI file (no MThd header)");
  }
  const std::uint32_t header_size = whole.be(4, 4);
  if (header_size < 6) throw FormatError(name + ": its MThd header is too short");
  const Bytes header = whole.slice(8, header_size, name + " MThd");
  if (header.be(0, 2) > 2) throw FormatError(name + " is of no standard MIDI file format");
  const std::uint32_t track_count = header.be(2, 2);

  Channels channels{};
  std::size_t at = 8 + header_size;
  for (std::uint32_t track = 0; track < track_count;) {
    if (whole.size() - at < 8) {
      throw FormatError(name + " is truncated: it holds " + std::to_string(track) + " of its " +
                        std::to_string(track_count) + " tracks");
    }
    const std::string id = whole.tag(at);
    const std::uint32_t size = whole.be(at + 4, 4);
    const std::string what = name + " track " + std::to_string(track + 1);
    const Bytes body = whole.slice(at + 8, size, id == "MTrk" ? what : name + " chunk " + id);
    at += 8 + size;
    if (id != "MTrk") continue;  // the format lets readers skip chunks they do not know
    read_track(TrackReader(body), channels);
    ++track;
  }
  return channels;
}

}  // namespace

void TunePresets::add_tune(std::span<const std::uint8_t> file, const std::string& name) {
  Channels channels = read_tune(file, name);
  for (std::size_t number = 0; number < kChannels; ++number) {
    Channel& channel = channels[number];
    // A channel that sounds no note needs no preset, whatever it selects.
    if (!channel.plays) continue;
    const bool drums = number == kDrumChannel;
    // The preset of the reset synthesizer sounds unless a program change
    // surely comes before every note: earlier in the note's track, or at an
    // earlier time in another (tracks at the same time interleave either way).
    const bool open_note =
        channel.first_open_note_tick &&
        std::none_of(channel.changes.begin(), channel.changes.end(), [&](const Channel::Change& c) {
          return c.tick < *channel.first_open_note_tick;
        });
    if (open_note) requests_.insert(drums ? PresetRequest{kDrumBank, 0, true} : PresetRequest{});
    if (drums) {
      for (const auto& change : channel.changes)
        requests_.insert({kDrumBank, change.program, true});
      continue;
    }
    for (const auto& change : channel.changes) {
      const bool bank_surely_before =
          change.bank_before || (channel.first_bank_tick && *channel.first_bank_tick < change.tick);
      if (!bank_surely_before) channel.banks.insert(0);
    }
    for (const auto& change : channel.changes) {
      for (const std::uint8_t bank : channel.banks) requests_.insert({bank, change.program, false});
    }
  }
}

}  // namespace sf2cut
