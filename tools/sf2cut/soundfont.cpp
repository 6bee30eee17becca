// SPDX-License-Identifier: GPL-2.0-or-later
#include "soundfont.h"

#include <algorithm>
#include <optional>

#include "riff.h"

namespace sf2cut {
namespace {

// How each kind of record is laid out in its table, in file order.
template <typename Record>
struct Layout;

// Takes the bytes as they are, including any after a terminating zero, so that a name is written
// back exactly as it was read.
Name read_name(const Bytes& in, std::size_t at) {
  Name name{};
  for (std::size_t i = 0; i < name.size(); ++i) name[i] = in.byte(at + i);
  return name;
}

std::uint16_t u16(const Bytes& in, std::size_t at) {
  return static_cast<std::uint16_t>(in.le(at, 2));
}

// The 38 bytes are the 20-byte name, three 16-bit fields up to offset 26 and three 32-bit ones.
// The size, the offsets in read() and the order in write() have to change together, here and in
// the layouts below.
template <>
struct Layout<PresetHeader> {
  static constexpr std::size_t kSize = 38;
  static PresetHeader read(const Bytes& in, std::size_t at) {
    // The values fill the record by position, so their order must match the order of the members
    // in PresetHeader.
    return {read_name(in, at), u16(in, at + 20),  u16(in, at + 22), u16(in, at + 24),
            in.le(at + 26, 4), in.le(at + 30, 4), in.le(at + 34, 4)};
  }
  static void write(RiffWriter& out, const PresetHeader& r) {
    out.bytes(r.name);
    out.u16(r.program);
    out.u16(r.bank);
    out.u16(r.first_zone);
    out.u32(r.library);
    out.u32(r.genre);
    out.u32(r.morphology);
  }
};

template <>
struct Layout<InstrumentHeader> {
  static constexpr std::size_t kSize = 22;
  static InstrumentHeader read(const Bytes& in, std::size_t at) {
    return {read_name(in, at), u16(in, at + 20)};
  }
  static void write(RiffWriter& out, const InstrumentHeader& r) {
    out.bytes(r.name);
    out.u16(r.first_zone);
  }
};

template <>
struct Layout<Zone> {
  static constexpr std::size_t kSize = 4;
  static Zone read(const Bytes& in, std::size_t at) { return {u16(in, at), u16(in, at + 2)}; }
  static void write(RiffWriter& out, const Zone& r) {
    out.u16(r.first_generator);
    out.u16(r.first_modulator);
  }
};

template <>
struct Layout<Generator> {
  static constexpr std::size_t kSize = 4;
  // The amount stays as 16 raw bits, because its meaning depends on the kind. It is an index into
  // another table only for the instrument and sample generators; for other kinds it passes through
  // untouched.
  static Generator read(const Bytes& in, std::size_t at) { return {u16(in, at), u16(in, at + 2)}; }
  static void write(RiffWriter& out, const Generator& r) {
    out.u16(r.kind);
    out.u16(r.amount);
  }
};

template <>
struct Layout<Modulator> {
  static constexpr std::size_t kSize = 10;
  // A modulator is carried as opaque bytes, so kSize has to equal the length of its array.
  static Modulator read(const Bytes& in, std::size_t at) {
    Modulator r;
    for (std::size_t i = 0; i < r.bytes.size(); ++i) r.bytes[i] = in.byte(at + i);
    return r;
  }
  static void write(RiffWriter& out, const Modulator& r) { out.bytes(r.bytes); }
};

template <>
struct Layout<SampleHeader> {
  static constexpr std::size_t kSize = 46;
  static SampleHeader read(const Bytes& in, std::size_t at) {
    return {read_name(in, at), in.le(at + 20, 4), in.le(at + 24, 4), in.le(at + 28, 4),
            in.le(at + 32, 4), in.le(at + 36, 4), in.byte(at + 40),  in.byte(at + 41),
            u16(in, at + 42),  u16(in, at + 44)};
  }
  static void write(RiffWriter& out, const SampleHeader& r) {
    out.bytes(r.name);
    out.u32(r.start);
    out.u32(r.end);
    out.u32(r.loop_start);
    out.u32(r.loop_end);
    out.u32(r.sample_rate);
    out.u8(r.original_pitch);
    out.u8(r.pitch_correction);
    out.u16(r.link);
    out.u16(r.type);
  }
};

// Returns null when there is no such chunk, and refuses a second one rather than choosing between
// them. The pointer leads into `chunks`, so it is good only as long as that vector lives
// unchanged.
const Chunk* find(const std::vector<Chunk>& chunks, std::string_view id, const Bytes& where) {
  const Chunk* found = nullptr;
  for (const auto& chunk : chunks) {
    if (chunk.id != id) continue;
    if (found) throw FormatError(where.what() + " holds two " + std::string(id) + " chunks");
    found = &chunk;
  }
  return found;
}

const Chunk& require(const std::vector<Chunk>& chunks, std::string_view id, const Bytes& where) {
  const Chunk* found = find(chunks, id, where);
  if (!found) throw FormatError(where.what() + " has no " + std::string(id) + " chunk");
  return *found;
}

// The top-level LIST of the given type.
Bytes require_list(const std::vector<Chunk>& chunks, std::string_view type, const Bytes& where) {
  std::optional<Bytes> found;
  for (const auto& chunk : chunks) {
    // The size test comes before tag(), which would throw on a shorter body. A list that is too
    // short or of another type is passed over, not refused.
    if (chunk.id != "LIST" || chunk.body.size() < 4 || chunk.body.tag(0) != type) continue;
    if (found) throw FormatError(where.what() + " holds two " + std::string(type) + " lists");
    found = list_body(chunk, type);
  }
  if (!found) throw FormatError(where.what() + " has no " + std::string(type) + " list");
  return *found;
}

// The table returned includes its terminal record, so the number of real records is size() - 1. A
// phdr chunk of 76 bytes, for example, gives two records, which is one preset and the terminal
// one.
template <typename Record>
std::vector<Record> read_table(const std::vector<Chunk>& chunks, std::string_view id,
                               const Bytes& where) {
  const Bytes& body = require(chunks, id, where).body;
  constexpr std::size_t size = Layout<Record>::kSize;
  if (body.size() % size != 0) {
    throw FormatError(body.what() + " is " + std::to_string(body.size()) +
                      " bytes, not a whole number of " + std::to_string(size) + "-byte records");
  }
  // Later code calls back() and computes size() - 1 on these tables, and both need at least one
  // record.
  if (body.size() == 0) throw FormatError(body.what() + " lacks its terminal record");
  std::vector<Record> table;
  table.reserve(body.size() / size);
  for (std::size_t at = 0; at < body.size(); at += size)
    table.push_back(Layout<Record>::read(body, at));
  return table;
}

template <typename Record>
void write_table(RiffWriter& out, std::string_view id, const std::vector<Record>& table) {
  const std::size_t chunk = out.begin(id);
  for (const auto& record : table) Layout<Record>::write(out, record);
  out.end(chunk);
}

// Headers name the first of their zones, which run up to the next header's;
// zones name the first of their generators and modulators likewise. Returns
// how many zones the headers use.
template <typename Header>
std::size_t check_header_zones(const std::vector<Header>& headers, std::size_t zone_count,
                               const std::string& what) {
  // Equal starts are allowed and mean a header without zones. As the starts never decrease, the
  // test of the last one below bounds all of them.
  for (std::size_t i = 0; i + 1 < headers.size(); ++i) {
    if (headers[i].first_zone > headers[i + 1].first_zone) {
      throw FormatError(what + " record " + std::to_string(i) +
                        ": its zones begin after those of the next record");
    }
  }
  const std::size_t used = headers.back().first_zone;
  // The terminal header's start is the number of zones in use, and the zone at that index must
  // exist too, since it ends the last real zone. With 5 zones used, the table needs at least 6
  // records; surplus records are accepted.
  if (used >= zone_count) {
    throw FormatError(what + " uses " + std::to_string(used) + " zones and a terminal one; its " +
                      "zone table holds " + std::to_string(zone_count) + " records");
  }
  return used;
}

// Returns how many generators the zones use.
std::size_t check_zones(const std::vector<Zone>& zones, std::size_t used, std::size_t generators,
                        std::size_t modulators, const std::string& what) {
  // `used` must be below zones.size(), as check_header_zones() ensures; otherwise zones[i + 1] and
  // zones[used] would be read past the end.
  for (std::size_t i = 0; i < used; ++i) {
    if (zones[i].first_generator > zones[i + 1].first_generator ||
        zones[i].first_modulator > zones[i + 1].first_modulator) {
      throw FormatError(what + " zone " + std::to_string(i) +
                        ": its generators or modulators begin after those of the next zone");
    }
  }
  // The terminal zone holds the largest starts, so testing it covers every zone before it.
  // Equality is refused because the terminal generator and modulator are read at these indices
  // when the tables are cut.
  if (zones[used].first_generator >= generators || zones[used].first_modulator >= modulators) {
    throw FormatError(what + " zones use " + std::to_string(zones[used].first_generator) +
                      " generators and " + std::to_string(zones[used].first_modulator) +
                      " modulators, more than their tables hold with the terminal records");
  }
  return zones[used].first_generator;
}

// `count` leaves out the terminal record, so with 3 samples the amounts 0 to 2 pass and 3 is
// refused. The cut uses these amounts as indices without testing them again. Generators from
// `used` on belong to no zone and are not looked at.
void check_references(const std::vector<Generator>& generators, std::size_t used,
                      std::uint16_t kind, std::size_t count, const std::string& what,
                      const char* target) {
  for (std::size_t i = 0; i < used; ++i) {
    if (generators[i].kind == kind && generators[i].amount >= count) {
      throw FormatError(what + " generator " + std::to_string(i) + " names " + target + " " +
                        std::to_string(generators[i].amount) + " of " + std::to_string(count));
    }
  }
}

void check_samples(const SoundFont& font) {
  const std::size_t count = font.samples.size() - 1;
  const std::size_t points = font.point_count();
  for (std::size_t i = 0; i < count; ++i) {
    const SampleHeader& s = font.samples[i];
    const std::string what = "sample " + std::to_string(i);
    // Refuses any bit other than the ROM flag and the low four.
    if ((s.type & ~(kRomSample | 0x000F)) != 0) {
      throw FormatError(what + " has sample type " + std::to_string(s.type) +
                        ", which is not one of SoundFont 2's");
    }
    // Only a type with a link bit has its link tested, as only then is the link followed. This
    // comes before the ROM samples are skipped, because keeping a sample's partner follows their
    // links as well.
    if ((s.type & kLinkedSampleBits) != 0 && s.link >= count) {
      throw FormatError(what + " is linked to sample " + std::to_string(s.link) + " of " +
                        std::to_string(count));
    }
    // The positions of a ROM sample do not refer to the points in this file, so they cannot be
    // measured against them.
    if ((s.type & kRomSample) != 0) continue;
    // Positions may equal the point count, as an end is one past the last point. Loop points may
    // lie outside start to end, which copy_sample() allows for, but not outside the data. Having
    // start no later than end keeps the length it computes from wrapping.
    if (s.start > s.end || s.end > points || s.loop_start > points || s.loop_end > points) {
      throw FormatError(what + " lies outside the " + std::to_string(points) +
                        " points of sample data (start " + std::to_string(s.start) + ", end " +
                        std::to_string(s.end) + ", loop " + std::to_string(s.loop_start) + " to " +
                        std::to_string(s.loop_end) + ")");
    }
  }
}

// Bytes is only a view of the file, so the font takes its own copy and does not depend on the
// caller's buffer.
std::vector<std::uint8_t> copy(const Bytes& body) {
  return {body.span().begin(), body.span().end()};
}

}  // namespace

// Reads the three lists into a SoundFont and then checks every index that the cut will follow, so
// that cut_soundfont() can use them without bounds checks. Any failure throws FormatError, and no
// partly read font is returned.
SoundFont read_soundfont(std::span<const std::uint8_t> file, const std::string& name) {
  const Bytes whole(file, name);
  // The size is tested first, so that a very short file gets this message and not one about
  // truncation.
  if (whole.size() < 12 || whole.tag(0) != "RIFF" || whole.tag(8) != "sfbk") {
    throw FormatError(name + " is not a SoundFont 2 file (no RIFF sfbk header)");
  }
  const std::uint32_t riff_size = whole.le(4, 4);
  // The RIFF size counts from offset 8 and includes the 4-byte type. In a file of 1000 bytes it
  // may be at most 992, which leaves 988 bytes of chunks from offset 12. Below 4, the subtraction
  // in the slice would wrap. Bytes after the stated size are ignored.
  if (riff_size < 4 || riff_size > whole.size() - 8) {
    throw FormatError(name + " is truncated: its RIFF header says " + std::to_string(riff_size) +
                      " bytes, " + std::to_string(whole.size() - 8) + " follow");
  }
  const Bytes riff = whole.slice(12, riff_size - 4, name);
  const auto top = read_chunks(riff);

  SoundFont font;
  const Bytes info = require_list(top, "INFO", riff);
  const auto items = read_chunks(info);
  // Every item is kept in file order, whatever its id, so that it can be written back.
  for (const auto& item : items) font.info.push_back({item.id, copy(item.body)});
  const auto& version = require(items, "ifil", info).body;
  // The first 16 bits are the major version, which must be 2; the minor version in the other two
  // bytes is not tested.
  if (version.size() != 4 || version.le(0, 2) != 2) {
    throw FormatError(name + " is not a SoundFont of version 2");
  }

  const Bytes sdta = require_list(top, "sdta", riff);
  const auto data = read_chunks(sdta);
  const Bytes& points = require(data, "smpl", sdta).body;
  if (points.size() % 2 != 0) throw FormatError(points.what() + " holds half a sample point");
  // The points have to be in place before point_count() is used to measure the sm24 chunk below.
  font.points = copy(points);
  // The optional chunk holds one more byte for each point, where smpl holds two. Extra bytes at
  // its end are dropped, so that points_24 has exactly one entry a point.
  if (const Chunk* low = find(data, "sm24", sdta)) {
    if (low->body.size() < font.point_count()) {
      throw FormatError(low->body.what() + " is shorter than the sample data it completes");
    }
    font.has_24 = true;
    font.points_24.assign(
        low->body.span().begin(),
        low->body.span().begin() + static_cast<std::ptrdiff_t>(font.point_count()));
  }

  const Bytes pdta = require_list(top, "pdta", riff);
  const auto tables = read_chunks(pdta);
  font.presets = read_table<PresetHeader>(tables, "phdr", pdta);
  font.preset_zones = read_table<Zone>(tables, "pbag", pdta);
  font.preset_modulators = read_table<Modulator>(tables, "pmod", pdta);
  font.preset_generators = read_table<Generator>(tables, "pgen", pdta);
  font.instruments = read_table<InstrumentHeader>(tables, "inst", pdta);
  font.instrument_zones = read_table<Zone>(tables, "ibag", pdta);
  font.instrument_modulators = read_table<Modulator>(tables, "imod", pdta);
  font.instrument_generators = read_table<Generator>(tables, "igen", pdta);
  font.samples = read_table<SampleHeader>(tables, "shdr", pdta);

  const std::string presets = name + " presets";
  // Each check relies on the one before it: the headers give the number of zones in use, those
  // zones give the number of generators in use, and only that many generators have their
  // references tested.
  const std::size_t preset_zones =
      check_header_zones(font.presets, font.preset_zones.size(), presets);
  const std::size_t preset_generators =
      check_zones(font.preset_zones, preset_zones, font.preset_generators.size(),
                  font.preset_modulators.size(), presets);
  check_references(font.preset_generators, preset_generators, kInstrumentGenerator,
                   font.instruments.size() - 1, presets, "instrument");
  const std::string instruments = name + " instruments";
  const std::size_t instrument_zones =
      check_header_zones(font.instruments, font.instrument_zones.size(), instruments);
  const std::size_t instrument_generators =
      check_zones(font.instrument_zones, instrument_zones, font.instrument_generators.size(),
                  font.instrument_modulators.size(), instruments);
  check_references(font.instrument_generators, instrument_generators, kSampleGenerator,
                   font.samples.size() - 1, instruments, "sample");
  check_samples(font);
  return font;
}

// Chunks are nested by pairing each begin() with an end(), innermost first, since end() takes the
// size from all that has been written so far. The tables must already hold their terminal records,
// as none are added here.
std::vector<std::uint8_t> write_soundfont(const SoundFont& font) {
  RiffWriter out;
  const std::size_t riff = out.begin("RIFF", "sfbk");

  const std::size_t info = out.begin("LIST", "INFO");
  // The version item is written from here with the rest, so `info` must contain ifil for the
  // result to be readable again.
  for (const auto& item : font.info) {
    const std::size_t chunk = out.begin(item.id);
    out.bytes(item.data);
    out.end(chunk);
  }
  out.end(info);

  const std::size_t sdta = out.begin("LIST", "sdta");
  const std::size_t smpl = out.begin("smpl");
  out.bytes(font.points);
  out.end(smpl);
  // The chunk is left out entirely when there are no 24-bit bytes, since its presence is what sets
  // has_24 on reading.
  if (font.has_24) {
    const std::size_t sm24 = out.begin("sm24");
    out.bytes(font.points_24);
    out.end(sm24);
  }
  out.end(sdta);

  const std::size_t pdta = out.begin("LIST", "pdta");
  // SoundFont 2 prescribes this order of the nine tables, with modulators before generators at
  // both levels.
  write_table(out, "phdr", font.presets);
  write_table(out, "pbag", font.preset_zones);
  write_table(out, "pmod", font.preset_modulators);
  write_table(out, "pgen", font.preset_generators);
  write_table(out, "inst", font.instruments);
  write_table(out, "ibag", font.instrument_zones);
  write_table(out, "imod", font.instrument_modulators);
  write_table(out, "igen", font.instrument_generators);
  write_table(out, "shdr", font.samples);
  out.end(pdta);

  out.end(riff);
  return out.take();
}

}  // namespace sf2cut
