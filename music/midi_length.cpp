// SPDX-License-Identifier: GPL-2.0-or-later
#include "music/midi_length.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <vector>

namespace music {
namespace {

// Works out how long one pass of a MIDI file lasts without playing it. A bounds-checked cursor
// reads big-endian numbers; the file header is read first, then each track is scanned through its
// own cursor for its end tick and tempo changes. The latest end tick and the tempos of all tracks
// together then turn ticks into seconds. Malformed data gives an empty result at every level, and
// the file-loading entry point turns that into an error text.
constexpr std::uint32_t kDefaultTempoUsPerQuarter = 500'000;
constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;  // a tune, not a library

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // pos_ never passes the end, so the subtraction cannot wrap; adding count to pos_ instead could
  // overflow for a huge length.
  bool has(std::size_t count) const { return bytes_.size() - pos_ >= count; }
  std::size_t remaining() const { return bytes_.size() - pos_; }

  std::optional<std::uint32_t> fixed(int count) {
    if (!has(static_cast<std::size_t>(count))) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | bytes_[pos_++];
    return value;
  }

  // Variable-length quantity: at most four bytes by the file format.
  std::optional<std::uint32_t> variable() {
    // Seven bits per byte, high bit set while more follow: 0x81 0x48 gives (1 << 7) | 0x48 = 200.
    // A fourth byte that still has the high bit set is refused.
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      if (!has(1)) return std::nullopt;
      const std::uint8_t byte = bytes_[pos_++];
      value = (value << 7) | (byte & 0x7Fu);
      if ((byte & 0x80u) == 0) return value;
    }
    return std::nullopt;
  }

  std::optional<std::uint8_t> peek() const {
    if (!has(1)) return std::nullopt;
    return bytes_[pos_];
  }

  bool skip(std::size_t count) {
    if (!has(count)) return false;
    pos_ += count;
    return true;
  }

  // Does no bounds check of its own, so callers must have checked has(count) first.
  Reader sub(std::size_t count) {
    Reader inner(bytes_.subspan(pos_, count));
    pos_ += count;
    return inner;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// Only meaningful for channel statuses 0x80 to 0xEF; scan_track turns the others away before
// calling.
int data_bytes_for(std::uint8_t status) {
  switch (status & 0xF0u) {
    case 0xC0:
    case 0xD0:
      return 1;
    default:
      return 2;
  }
}

struct TrackScan {
  std::uint32_t end_tick = 0;
  std::multimap<std::uint32_t, std::uint32_t> tempos;  // tick -> microseconds per quarter
};

std::optional<TrackScan> scan_track(Reader track) {
  TrackScan scan;
  // Wider than the ticks it yields, so that a sum past 32 bits is caught below instead of
  // wrapping.
  std::uint64_t tick = 0;
  std::uint8_t running_status = 0;
  while (track.remaining() > 0) {
    const auto delta = track.variable();
    if (!delta) return std::nullopt;
    tick += *delta;
    if (tick > UINT32_MAX) return std::nullopt;
    const auto first = track.peek();
    if (!first) return std::nullopt;

    if (*first == 0xFF) {
      track.skip(1);
      const auto type = track.fixed(1);
      const auto length = track.variable();
      // Checking the whole length here is what lets the tempo be dereferenced and the skip below
      // go unchecked.
      if (!type || !length || !track.has(*length)) return std::nullopt;
      if (*type == 0x51 && *length == 3) {
        scan.tempos.emplace(static_cast<std::uint32_t>(tick), *track.fixed(3));
      } else {
        track.skip(*length);
      }
      running_status = 0;
      // The scan ends here even if the chunk has bytes left.
      if (*type == 0x2F) {
        scan.end_tick = static_cast<std::uint32_t>(tick);
        return scan;
      }
    } else if (*first == 0xF0 || *first == 0xF7) {
      track.skip(1);
      const auto length = track.variable();
      if (!length || !track.skip(*length)) return std::nullopt;
      running_status = 0;
    } else {
      // The first byte was only peeked at. After 90 3C 40, an event starting with 3E reuses status
      // 90, and 3E is still unread, so the skip below covers both data bytes.
      std::uint8_t status = running_status;
      if (*first & 0x80u) {
        if (*first >= 0xF0) return std::nullopt;  // system messages do not belong in files
        status = *first;
        track.skip(1);
      }
      if (status == 0) return std::nullopt;  // data byte with no status to run on
      running_status = status;
      if (!track.skip(static_cast<std::size_t>(data_bytes_for(status)))) return std::nullopt;
    }
    scan.end_tick = static_cast<std::uint32_t>(tick);
  }
  return std::nullopt;  // no end-of-track event
}

}  // namespace

std::optional<MidiLength> midi_length(std::span<const std::uint8_t> bytes) {
  Reader file(bytes);
  // 14 is the tag, the length and the six header bytes used here; has() comes first, so the reads
  // after it cannot fail.
  if (!file.has(14) || *file.fixed(4) != 0x4D546864u /* MThd */) return std::nullopt;
  const std::uint32_t header_length = *file.fixed(4);
  if (header_length < 6 || !file.has(header_length)) return std::nullopt;
  // A header longer than six bytes is accepted; taking it whole leaves the file cursor at the
  // first chunk.
  Reader header = file.sub(header_length);
  const std::uint32_t format = *header.fixed(2);
  const std::uint32_t track_count = *header.fixed(2);
  const std::uint32_t division = *header.fixed(2);
  if (format > 2 || track_count == 0 || division == 0) return std::nullopt;

  MidiLength result;
  std::multimap<std::uint32_t, std::uint32_t> tempos;
  for (std::uint32_t i = 0; i < track_count; ++i) {
    // Unknown chunk types are allowed by the format and skipped.
    std::optional<std::uint32_t> type;
    std::optional<std::uint32_t> length;
    while (true) {
      // At the end of the data this comes back empty, so a header that promises more tracks than
      // exist is refused.
      type = file.fixed(4);
      length = file.fixed(4);
      if (!type || !length || !file.has(*length)) return std::nullopt;
      if (*type == 0x4D54726Bu /* MTrk */) break;
      file.skip(*length);
    }
    const auto scan = scan_track(file.sub(*length));
    if (!scan) return std::nullopt;
    result.ticks = std::max(result.ticks, scan->end_tick);
    // Equal keys keep their insertion order, so at one tick a later track's tempo comes after an
    // earlier track's.
    tempos.insert(scan->tempos.begin(), scan->tempos.end());
    ++result.track_count;
  }

  if (division & 0x8000u) {  // SMPTE: frames per second and ticks per frame, no tempo
    // The high byte is the negated frame rate: 0xE728 gives 25 frames of 40 ticks, so 2000 ticks
    // last 2 s.
    const int frames = -static_cast<int>(static_cast<std::int8_t>(division >> 8));
    const int ticks_per_frame = static_cast<int>(division & 0xFFu);
    if (frames <= 0 || ticks_per_frame == 0) return std::nullopt;
    result.seconds = static_cast<double>(result.ticks) / (frames * ticks_per_frame);
    result.frame_timed = true;
    return result;
  }

  // Walk the tempo map; a later tempo at the same tick wins, as when played.
  double seconds = 0.0;
  std::uint32_t at_tick = 0;
  std::uint32_t tempo = kDefaultTempoUsPerQuarter;
  // Each stretch is charged at the tempo in force before the change. With division 480, a change
  // to 250000 at tick 960 and the end at 1920, that is 1.0 s + 0.5 s = 1.5 s.
  for (const auto& [tick, us_per_quarter] : tempos) {
    if (tick >= result.ticks) break;
    seconds += static_cast<double>(tick - at_tick) * tempo / 1e6 / division;
    at_tick = tick;
    tempo = us_per_quarter;
  }
  seconds += static_cast<double>(result.ticks - at_tick) * tempo / 1e6 / division;
  result.seconds = seconds;
  return result;
}

std::optional<MidiLength> midi_file_length(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path.string();
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  bytes.reserve(4096);
  char chunk[4096];
  // The last, short read sets the stream's fail state but still delivers bytes; gcount() keeps
  // them from being lost.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    bytes.insert(bytes.end(), chunk, chunk + in.gcount());
    if (bytes.size() > kMaxFileBytes) {
      error = path.string() + " is too large for a tune";
      return std::nullopt;
    }
  }
  auto length = midi_length(bytes);
  if (!length) error = path.string() + " is not a standard MIDI file";
  return length;
}

}  // namespace music
