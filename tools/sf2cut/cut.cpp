// SPDX-License-Identifier: GPL-2.0-or-later
#include "cut.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include "bytes.h"

namespace sf2cut {
namespace {

constexpr std::size_t kCommentLimit =
    65536;  // bytes of an ICMT item, its terminating zero included

std::vector<bool> wanted_presets(const SoundFont& full, const std::set<PresetRequest>& requests) {
  const std::size_t count = full.presets.size() - 1;
  std::vector<bool> kept(count, false);
  auto keep = [&](std::uint16_t bank, std::uint16_t program) {
    bool found = false;
    for (std::size_t i = 0; i < count; ++i) {
      if (full.presets[i].bank == bank && full.presets[i].program == program) {
        kept[i] = true;
        found = true;
      }
    }
    return found;
  };
  for (const PresetRequest& request : requests) {
    if (keep(request.bank, request.program)) continue;
    if (request.drums) {
      keep(kDrumBank, 0);
    } else if (!keep(0, request.program)) {
      keep(0, 0);
    }
  }
  return kept;
}

// One level of the tables: headers with their zones, generators and
// modulators, presets over instruments or instruments over samples.
template <typename Header>
struct Level {
  const std::vector<Header>& headers;
  const std::vector<Zone>& zones;
  const std::vector<Generator>& generators;
  const std::vector<Modulator>& modulators;
};

template <typename Header>
struct LevelCopy {
  std::vector<Header> headers;
  std::vector<Zone> zones;
  std::vector<Generator> generators;
  std::vector<Modulator> modulators;
};

// Marks every record that the kept headers' `kind` generators name.
template <typename Header>
std::vector<bool> referenced(const Level<Header>& level, const std::vector<bool>& kept,
                             std::uint16_t kind, std::size_t target_count) {
  std::vector<bool> used(target_count, false);
  for (std::size_t h = 0; h < kept.size(); ++h) {
    if (!kept[h]) continue;
    const std::size_t first = level.zones[level.headers[h].first_zone].first_generator;
    const std::size_t last = level.zones[level.headers[h + 1].first_zone].first_generator;
    for (std::size_t g = first; g < last; ++g) {
      if (level.generators[g].kind == kind) used[level.generators[g].amount] = true;
    }
  }
  return used;
}

// New indices of the kept records, in their old order.
std::vector<std::uint16_t> renumber(const std::vector<bool>& kept) {
  std::vector<std::uint16_t> number(kept.size(), 0);
  std::uint16_t next = 0;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (kept[i]) number[i] = next++;
  }
  return number;
}

template <typename Header>
LevelCopy<Header> copy_level(const Level<Header>& level, const std::vector<bool>& kept,
                             std::uint16_t kind, const std::vector<std::uint16_t>& number) {
  LevelCopy<Header> out;
  auto index = [](std::size_t size) { return static_cast<std::uint16_t>(size); };
  for (std::size_t h = 0; h < kept.size(); ++h) {
    if (!kept[h]) continue;
    Header header = level.headers[h];
    header.first_zone = index(out.zones.size());
    out.headers.push_back(header);
    for (std::size_t z = level.headers[h].first_zone; z < level.headers[h + 1].first_zone; ++z) {
      out.zones.push_back({index(out.generators.size()), index(out.modulators.size())});
      for (std::size_t g = level.zones[z].first_generator; g < level.zones[z + 1].first_generator;
           ++g) {
        Generator generator = level.generators[g];
        if (generator.kind == kind) generator.amount = number[generator.amount];
        out.generators.push_back(generator);
      }
      out.modulators.insert(out.modulators.end(),
                            level.modulators.begin() + level.zones[z].first_modulator,
                            level.modulators.begin() + level.zones[z + 1].first_modulator);
    }
  }
  // The terminal records, with the counts of what was kept.
  const Zone& end_zone = level.zones[level.headers.back().first_zone];
  Header end = level.headers.back();
  end.first_zone = index(out.zones.size());
  out.headers.push_back(end);
  out.zones.push_back({index(out.generators.size()), index(out.modulators.size())});
  out.generators.push_back(level.generators[end_zone.first_generator]);
  out.modulators.push_back(level.modulators[end_zone.first_modulator]);
  return out;
}

// A stereo sample's partner plays with it, so it is kept with it.
void keep_partners(const SoundFont& full, std::vector<bool>& kept) {
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t i = 0; i < kept.size(); ++i) {
      const SampleHeader& s = full.samples[i];
      if (kept[i] && (s.type & kLinkedSampleBits) != 0 && !kept[s.link]) {
        kept[s.link] = true;
        grew = true;
      }
    }
  }
}

// Copies the points from the sample's start to its end, or on to a loop point
// that lies beyond its end, and the zero points the format asks for after
// them; moves every point of the header by the same amount. A loop point
// before the start is never played (the synthesizer moves it to the start),
// so it only has to stay before the start.
void copy_sample(const SoundFont& full, SampleHeader& sample, SoundFont& cut) {
  const std::uint32_t from = sample.start;
  std::uint32_t to = sample.end;
  for (const std::uint32_t loop : {sample.loop_start, sample.loop_end}) {
    if (loop >= from) to = std::max(to, loop);
  }
  const std::size_t at = cut.point_count();
  if (at + (to - from) + kSamplePadPoints > std::numeric_limits<std::uint32_t>::max()) {
    throw FormatError("the cut soundfont would hold more sample points than the format can count");
  }
  const auto begin = full.points.begin() + static_cast<std::ptrdiff_t>(2 * std::size_t{from});
  cut.points.insert(cut.points.end(), begin, begin + static_cast<std::ptrdiff_t>(2 * (to - from)));
  cut.points.insert(cut.points.end(), 2 * kSamplePadPoints, 0);
  if (full.has_24) {
    const auto low = full.points_24.begin() + static_cast<std::ptrdiff_t>(from);
    cut.points_24.insert(cut.points_24.end(), low, low + static_cast<std::ptrdiff_t>(to - from));
    cut.points_24.insert(cut.points_24.end(), kSamplePadPoints, 0);
  }
  const auto new_start = static_cast<std::uint32_t>(at);
  auto move = [&](std::uint32_t point) -> std::uint32_t {
    if (point >= from) return point - from + new_start;
    const std::uint32_t before = from - point;
    return before < new_start ? new_start - before : 0;
  };
  sample.start = move(sample.start);
  sample.end = move(sample.end);
  sample.loop_start = move(sample.loop_start);
  sample.loop_end = move(sample.loop_end);
}

// The INFO comment with the note after what it said before.
std::vector<std::uint8_t> comment_with(std::span<const std::uint8_t> old, std::string_view note) {
  std::string text(old.begin(), std::find(old.begin(), old.end(), std::uint8_t{0}));
  // A cut of a cut says so once.
  if (text.find(note) == std::string::npos) {
    const std::size_t room = kCommentLimit - 1 - note.size() - 1;
    if (text.size() > room) text.resize(room);
    if (!text.empty()) text += '\n';
    text += note;
  }
  std::vector<std::uint8_t> data(text.begin(), text.end());
  data.push_back(0);
  if (data.size() % 2 != 0) data.push_back(0);
  return data;
}

}  // namespace

SoundFont cut_soundfont(const SoundFont& full, const std::set<PresetRequest>& requests,
                        std::string_view note) {
  SoundFont cut;
  cut.info = full.info;
  auto comment = std::find_if(cut.info.begin(), cut.info.end(),
                              [](const InfoItem& item) { return item.id == "ICMT"; });
  if (comment != cut.info.end()) {
    comment->data = comment_with(comment->data, note);
  } else {
    cut.info.push_back({"ICMT", comment_with({}, note)});
  }

  const Level<PresetHeader> presets{full.presets, full.preset_zones, full.preset_generators,
                                    full.preset_modulators};
  const Level<InstrumentHeader> instruments{full.instruments, full.instrument_zones,
                                            full.instrument_generators, full.instrument_modulators};
  const std::vector<bool> kept_presets = wanted_presets(full, requests);
  const std::vector<bool> kept_instruments =
      referenced(presets, kept_presets, kInstrumentGenerator, full.instruments.size() - 1);
  std::vector<bool> kept_samples =
      referenced(instruments, kept_instruments, kSampleGenerator, full.samples.size() - 1);
  keep_partners(full, kept_samples);

  auto preset_copy =
      copy_level(presets, kept_presets, kInstrumentGenerator, renumber(kept_instruments));
  cut.presets = std::move(preset_copy.headers);
  cut.preset_zones = std::move(preset_copy.zones);
  cut.preset_generators = std::move(preset_copy.generators);
  cut.preset_modulators = std::move(preset_copy.modulators);
  auto instrument_copy =
      copy_level(instruments, kept_instruments, kSampleGenerator, renumber(kept_samples));
  cut.instruments = std::move(instrument_copy.headers);
  cut.instrument_zones = std::move(instrument_copy.zones);
  cut.instrument_generators = std::move(instrument_copy.generators);
  cut.instrument_modulators = std::move(instrument_copy.modulators);

  // Zero points first, so that a loop point before a sample's start can stay
  // before it even for the first sample.
  cut.has_24 = full.has_24;
  cut.points.assign(2 * kSamplePadPoints, 0);
  if (cut.has_24) cut.points_24.assign(kSamplePadPoints, 0);
  const std::vector<std::uint16_t> sample_number = renumber(kept_samples);
  for (std::size_t i = 0; i < kept_samples.size(); ++i) {
    if (!kept_samples[i]) continue;
    SampleHeader sample = full.samples[i];
    if ((sample.type & kLinkedSampleBits) != 0) sample.link = sample_number[sample.link];
    // A sample in a sound card's memory has no points in the file.
    if ((sample.type & kRomSample) == 0) copy_sample(full, sample, cut);
    cut.samples.push_back(sample);
  }
  cut.samples.push_back(full.samples.back());
  return cut;
}

}  // namespace sf2cut
