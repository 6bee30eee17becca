// SPDX-License-Identifier: GPL-2.0-or-later
// The page's soundfont is cut from the whole one by tools/sf2cut. Every tune,
// and small tunes that make the synthesizer fall back to another preset, must
// sound sample for sample the same with the cut as with the whole soundfont,
// through the desktop's own synthesizer and sound settings; so must every
// tune with the parts the page cuts the soundfont into, stacked as the page
// has them when the tune starts; the cut must be smaller; and a broken
// soundfont or tune must be refused with a message, leaving no file behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "music/locations.h"
#include "music/options.h"
#include "music/tune_synth.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

constexpr double kSampleRate = 44100.0;
constexpr int kBlockFrames = 512;
constexpr int kTailFrames = 2 * 44100;  // releases and echo after the last event
constexpr float kAudible = 0.01f;       // -40 dB below full scale

const fs::path kTool = fs::path(CORVALET_BINARY_DIR) / "host_tools" / "sf2cut";
const fs::path kTunes = fs::path(CORVALET_SOURCE_DIR) / "data" / "tunes";

fs::path whole_soundfont() {
  std::string error;
  const auto found = music::find_soundfont(std::getenv("CORVALET_SOUNDFONT"), error);
  return found ? *found : fs::path();
}

std::vector<std::uint8_t> read_bytes(const fs::path& path) {
  return corvalet::platform::read_whole_file(path.string(), std::size_t{1} << 30)
      .value_or(std::vector<std::uint8_t>{});
}

void write_bytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

struct CutRun {
  int exit_code = -1;
  std::string errors;
};

CutRun run_cut(const fs::path& whole, const fs::path& cut, const std::vector<fs::path>& tunes) {
  auto quoted = [](const fs::path& path) { return "'" + path.string() + "'"; };
  const fs::path errors = cut.string() + ".errors";
  std::string command = quoted(kTool) + " " + quoted(whole) + " " + quoted(cut);
  for (const auto& tune : tunes) command += " " + quoted(tune);
  command += " >/dev/null 2>" + quoted(errors);
  const int status = std::system(command.c_str());
  CutRun run;
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  const auto text = read_bytes(errors);
  run.errors.assign(text.begin(), text.end());
  fs::remove(errors);
  return run;
}

std::vector<fs::path> all_tunes() {
  std::vector<fs::path> tunes;
  for (int tune = 1; tune <= music::kTuneCount; ++tune) {
    tunes.push_back(kTunes / music::tune_file_name(tune));
  }
  return tunes;
}

// The first and last tune of a group "NN" or "NN-NN"; nothing for any other
// word.
std::optional<std::pair<int, int>> tune_group(const std::string& word) {
  const auto number_at = [&](std::size_t at) -> std::optional<int> {
    if (at + 2 > word.size() || !std::isdigit(static_cast<unsigned char>(word[at])) ||
        !std::isdigit(static_cast<unsigned char>(word[at + 1]))) {
      return std::nullopt;
    }
    return (word[at] - '0') * 10 + (word[at + 1] - '0');
  };
  const auto first = number_at(0);
  if (!first) return std::nullopt;
  if (word.size() == 2) return std::pair{*first, *first};
  const auto last = number_at(3);
  if (word.size() != 5 || word[2] != '-' || !last) return std::nullopt;
  return std::pair{*first, *last};
}

// The tunes of each part of the page's soundfont, in the order the page
// loads the parts (cmake/page_soundfonts.cmake: "01 02-13").
std::vector<std::vector<int>> page_parts() {
  std::vector<std::vector<int>> parts;
  std::istringstream groups(CORVALET_PAGE_SOUNDFONT_GROUPS);
  for (std::string word; groups >> word;) {
    const auto group = tune_group(word);
    if (!group) {
      ADD_FAILURE() << "a soundfont group that is not NN or NN-NN: " << word;
      continue;
    }
    std::vector<int> tunes;
    for (int tune = group->first; tune <= group->second; ++tune) tunes.push_back(tune);
    parts.push_back(tunes);
  }
  return parts;
}

// The tune played once with the player's sound settings, and a tail after
// it, as interleaved stereo floats: no dither, nothing random. The
// soundfonts are loaded in their order, each onto the synthesizer's stack.
std::vector<float> render(const fs::path& tune, const std::vector<fs::path>& soundfonts) {
  music::FluidSettings settings = music::make_tune_settings();
  if (settings) {
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
  }
  music::TuneSynth synth;
  std::string error;
  if (soundfonts.empty() ||
      !music::load_tune(synth, std::move(settings), tune, soundfonts.front(), 1, error)) {
    ADD_FAILURE() << error;
    return {};
  }
  for (std::size_t i = 1; i < soundfonts.size(); ++i) {
    if (fluid_synth_sfload(synth.synth.get(), soundfonts[i].c_str(), 1) == FLUID_FAILED) {
      ADD_FAILURE() << "cannot load " << soundfonts[i];
      return {};
    }
  }
  if (fluid_player_play(synth.player.get()) != FLUID_OK) {
    ADD_FAILURE() << "cannot play " << tune;
    return {};
  }
  std::vector<float> out;
  for (int tail = 0; tail < kTailFrames;) {
    const bool playing = fluid_player_get_status(synth.player.get()) == FLUID_PLAYER_PLAYING;
    const std::size_t at = out.size();
    out.resize(at + 2 * kBlockFrames);
    fluid_synth_write_float(synth.synth.get(), kBlockFrames, out.data() + at, 0, 2, out.data() + at,
                            1, 2);
    if (!playing) tail += kBlockFrames;
  }
  return out;
}

std::vector<float> render(const fs::path& tune, const fs::path& soundfont) {
  return render(tune, std::vector<fs::path>{soundfont});
}

float peak(const std::vector<float>& samples) {
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::fabs(sample));
  return loudest;
}

// Bit for bit: the cut must hand the synthesizer exactly the same sample data,
// generators and modulators.
void expect_same_sound(const std::vector<float>& whole, const std::vector<float>& cut) {
  ASSERT_FALSE(whole.empty());
  ASSERT_EQ(whole.size(), cut.size()) << "the renders differ in length";
  if (std::memcmp(whole.data(), cut.data(), whole.size() * sizeof(float)) == 0) return;
  const auto [a, b] = std::mismatch(whole.begin(), whole.end(), cut.begin());
  const auto frame = (a - whole.begin()) / 2;
  ADD_FAILURE() << "the cut first sounds different " << frame / kSampleRate << " s in: " << *a
                << " against " << *b;
}

class SoundfontCutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    work_ = fs::temp_directory_path() / ("corvalet-soundfont-cut-" + std::to_string(::getpid()));
    fs::create_directories(work_);
  }
  static void TearDownTestSuite() { fs::remove_all(work_); }
  void SetUp() override { ASSERT_FALSE(whole_soundfont().empty()) << "no soundfont installed"; }

  // The cut for every tune, made once for the tests of a suite.
  static fs::path tunes_cut() {
    const fs::path cut = work_ / "tunes.sf2";
    if (!fs::exists(cut)) {
      const CutRun run = run_cut(whole_soundfont(), cut, all_tunes());
      EXPECT_EQ(run.exit_code, 0) << run.errors;
    }
    return cut;
  }

  // The page's parts of the soundfont, cut as its build cuts them, in their
  // order; made once for the tests of a suite.
  static std::vector<fs::path> page_cuts() {
    const auto parts = page_parts();
    std::vector<fs::path> cuts;
    for (std::size_t part = 0; part < parts.size(); ++part) {
      const fs::path cut = work_ / ("page-part-" + std::to_string(part) + ".sf2");
      if (!fs::exists(cut)) {
        std::vector<fs::path> tunes;
        for (const int tune : parts[part]) tunes.push_back(kTunes / music::tune_file_name(tune));
        const CutRun run = run_cut(whole_soundfont(), cut, tunes);
        EXPECT_EQ(run.exit_code, 0) << run.errors;
      }
      cuts.push_back(cut);
    }
    return cuts;
  }

  static fs::path work() { return work_; }

 private:
  static inline fs::path work_;
};

TEST_F(SoundfontCutTest, IsSmallerAndSaysItWasCut) {
  const auto whole = read_bytes(whole_soundfont());
  const auto cut = read_bytes(tunes_cut());
  std::cout << "cut soundfont: " << cut.size() << " bytes, whole: " << whole.size() << " bytes ("
            << 100 * cut.size() / whole.size() << " %)\n";
  EXPECT_LT(cut.size(), whole.size());
  const std::string text(cut.begin(), cut.end());
  EXPECT_NE(text.find("Cut for Corvalet"), std::string::npos) << "no note of the cut in its INFO";
}

// The cut keeps only what the tunes reach, laid out as a cut lays it out:
// cutting it again for the same tunes gives the same file.
TEST_F(SoundfontCutTest, CutOfTheCutIsTheSameFile) {
  const fs::path again = work() / "again.sf2";
  const CutRun run = run_cut(tunes_cut(), again, all_tunes());
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(read_bytes(again), read_bytes(tunes_cut()));
}

// Every tune is in one part of the page's soundfont, and none in two.
TEST(PageSoundfont, HasEachTuneInOnePart) {
  std::vector<int> seen(music::kTuneCount + 1, 0);
  for (const auto& part : page_parts()) {
    for (const int tune : part) {
      ASSERT_TRUE(tune >= 1 && tune <= music::kTuneCount) << "no tune " << tune;
      ++seen[tune];
    }
  }
  for (int tune = 1; tune <= music::kTuneCount; ++tune) {
    EXPECT_EQ(seen[tune], 1) << "tune " << tune << " is in " << seen[tune] << " parts";
  }
}

// Each tune sounds as with the whole soundfont with the cut for every tune,
// and with the page's parts as the page stacks them. The page loads the
// first part at once and every other part when one of its tunes first
// starts, each onto the synthesizer's stack, so when a tune starts the stack
// holds the first part, the parts of the tunes started before it and its
// own, in the order they came: the tune is heard with the fewest the page
// can have then (the first part and its own) and with the most (every part,
// in the page's order). The whole soundfont's render is made once for all.
class TuneWithCutSoundfonts : public SoundfontCutTest, public ::testing::WithParamInterface<int> {};

TEST_P(TuneWithCutSoundfonts, SoundsTheSameAsWithTheWholeSoundfont) {
  const int number = GetParam();
  const fs::path tune = kTunes / music::tune_file_name(number);
  const auto parts = page_parts();
  const auto cuts = page_cuts();
  ASSERT_EQ(parts.size(), cuts.size());
  const auto own = std::find_if(parts.begin(), parts.end(), [&](const std::vector<int>& tunes) {
    return std::find(tunes.begin(), tunes.end(), number) != tunes.end();
  });
  ASSERT_NE(own, parts.end()) << "no part of the page's soundfont has tune " << number;
  std::vector<fs::path> fewest{cuts.front()};
  if (own != parts.begin()) fewest.push_back(cuts[own - parts.begin()]);
  std::vector<std::vector<fs::path>> stacks{fewest};
  if (fewest != cuts) stacks.push_back(cuts);
  const auto whole = render(tune, whole_soundfont());
  EXPECT_GT(peak(whole), kAudible);
  {
    SCOPED_TRACE("the cut for every tune");
    expect_same_sound(whole, render(tune, tunes_cut()));
  }
  for (const auto& stack : stacks) {
    std::string names;
    for (const auto& cut : stack) names += " " + cut.filename().string();
    SCOPED_TRACE("stacked:" + names);
    expect_same_sound(whole, render(tune, stack));
  }
}

INSTANTIATE_TEST_SUITE_P(AllTunes, TuneWithCutSoundfonts,
                         ::testing::Range(1, music::kTuneCount + 1), [](const auto& param_info) {
                           return "tune" + std::to_string(param_info.param);
                         });

// Small tunes, one track each, written here.
struct Event {
  std::uint32_t delta = 0;  // ticks since the event before
  std::vector<std::uint8_t> bytes;
};

std::vector<std::uint8_t> midi_file(const std::vector<Event>& events) {
  std::vector<std::uint8_t> track;
  for (const auto& event : events) {
    std::uint32_t delta = event.delta;
    std::vector<std::uint8_t> number{static_cast<std::uint8_t>(delta & 0x7F)};
    while ((delta >>= 7) != 0) number.insert(number.begin(), 0x80 | (delta & 0x7F));
    track.insert(track.end(), number.begin(), number.end());
    track.insert(track.end(), event.bytes.begin(), event.bytes.end());
  }
  track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
  std::vector<std::uint8_t> file{'M', 'T', 'h', 'd',  0,    0,   0,   6,   0,
                                 0,   0,   1,   0x01, 0xE0, 'M', 'T', 'r', 'k'};
  for (int shift = 24; shift >= 0; shift -= 8) file.push_back((track.size() >> shift) & 0xFF);
  file.insert(file.end(), track.begin(), track.end());
  return file;
}

// Two notes on a channel, half a second each.
std::vector<Event> with_notes(std::vector<Event> events, std::uint8_t channel,
                              std::uint8_t pitch = 60) {
  for (const std::uint8_t key : {pitch, static_cast<std::uint8_t>(pitch + 2)}) {
    events.push_back({0, {static_cast<std::uint8_t>(0x90 | channel), key, 100}});
    events.push_back({480, {static_cast<std::uint8_t>(0x80 | channel), key, 0}});
  }
  return events;
}

struct FallbackCase {
  const char* name;
  std::vector<Event> events;
};

const std::vector<FallbackCase>& fallback_cases() {
  static const std::vector<FallbackCase> cases = {
      {"bank_without_presets_plays_bank_0", with_notes({{0, {0xB0, 0, 5}}, {0, {0xC0, 10}}}, 0)},
      {"bank_select_lsb_is_not_read", with_notes({{0, {0xB1, 32, 1}}, {0, {0xC1, 12}}}, 1)},
      {"missing_drum_kit_plays_kit_0", with_notes({{0, {0xC9, 7}}}, 9, 36)},
      {"drum_channel_takes_no_bank", with_notes({{0, {0xB9, 0, 1}}, {0, {0xC9, 8}}}, 9, 36)},
      {"no_program_change_plays_program_0", with_notes({}, 2)},
      {"running_status_and_a_second_program",
       with_notes({{0, {0xC3, 40}}, {0, {0x93, 48, 90}}, {480, {48, 0}}, {0, {0xC3, 41}}}, 3)},
  };
  return cases;
}

class FallbackWithCutSoundfont : public SoundfontCutTest,
                                 public ::testing::WithParamInterface<std::size_t> {};

TEST_P(FallbackWithCutSoundfont, SoundsTheSameAsWithTheWholeSoundfont) {
  const FallbackCase& test_case = fallback_cases()[GetParam()];
  const fs::path tune = work() / (std::string(test_case.name) + ".mid");
  const fs::path cut = work() / (std::string(test_case.name) + ".sf2");
  write_bytes(tune, midi_file(test_case.events));
  const CutRun run = run_cut(whole_soundfont(), cut, {tune});
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_LT(fs::file_size(cut), fs::file_size(whole_soundfont()));
  const auto whole = render(tune, whole_soundfont());
  EXPECT_GT(peak(whole), kAudible) << "the case plays nothing, so it shows nothing";
  expect_same_sound(whole, render(tune, cut));
}

INSTANTIATE_TEST_SUITE_P(Cases, FallbackWithCutSoundfont,
                         ::testing::Range(std::size_t{0}, fallback_cases().size()),
                         [](const auto& param_info) {
                           return std::string(fallback_cases()[param_info.param].name);
                         });

// Bank 0 of the whole soundfont has every program, so the last fallback, to
// program 0, shows only with a soundfont that lacks the program: a cut.
TEST_F(SoundfontCutTest, MissingProgramPlaysProgram0) {
  const fs::path one = work() / "one_program.mid";
  const fs::path other = work() / "other_program.mid";
  const fs::path base = work() / "one_program.sf2";
  const fs::path cut = work() / "other_program.sf2";
  // Channel 1 plays program 0 of the reset synthesizer, so the base keeps it.
  write_bytes(one, midi_file(with_notes(with_notes({{0, {0xC0, 10}}}, 0), 1)));
  write_bytes(other, midi_file(with_notes({{0, {0xB0, 0, 3}}, {0, {0xC0, 20}}}, 0)));
  ASSERT_EQ(run_cut(whole_soundfont(), base, {one}).exit_code, 0);
  const CutRun run = run_cut(base, cut, {other});
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_LT(fs::file_size(cut), fs::file_size(base));
  const auto from_base = render(other, base);
  EXPECT_GT(peak(from_base), kAudible);
  expect_same_sound(from_base, render(other, cut));
}

// A channel that sounds no note needs no preset: neither the reset
// synthesizer's nor the ones it selects.
TEST_F(SoundfontCutTest, ChannelsWithoutNotesAddNoPresets) {
  const fs::path plain = work() / "plain.mid";
  const fs::path silent = work() / "silent_channels.mid";
  const fs::path plain_cut = work() / "plain.sf2";
  const fs::path silent_cut = work() / "silent_channels.sf2";
  write_bytes(plain, midi_file(with_notes({{0, {0xC0, 10}}}, 0)));
  write_bytes(silent,
              midi_file(with_notes(
                  {{0, {0xC0, 10}}, {0, {0xB4, 0, 0}}, {0, {0xC4, 30}}, {0, {0xC9, 16}}}, 0)));
  ASSERT_EQ(run_cut(whole_soundfont(), plain_cut, {plain}).exit_code, 0);
  ASSERT_EQ(run_cut(whole_soundfont(), silent_cut, {silent}).exit_code, 0);
  EXPECT_EQ(fs::file_size(silent_cut), fs::file_size(plain_cut));
  expect_same_sound(render(silent, whole_soundfont()), render(silent, silent_cut));
}

// Where a chunk's body starts: a top-level one, or one in the list `list`.
std::optional<std::size_t> chunk_at(const std::vector<std::uint8_t>& file, const char* id,
                                    const char* list = nullptr) {
  auto tag_at = [&](std::size_t at, const char* tag) {
    return at + 4 <= file.size() && std::memcmp(file.data() + at, tag, 4) == 0;
  };
  auto size_at = [&](std::size_t at) {
    return static_cast<std::size_t>(file[at] | file[at + 1] << 8 | file[at + 2] << 16 |
                                    static_cast<std::uint32_t>(file[at + 3]) << 24);
  };
  for (std::size_t at = 12; at + 8 <= file.size();) {
    const std::size_t size = size_at(at + 4);
    if (!list && tag_at(at, id)) return at + 8;
    if (list && tag_at(at, "LIST") && tag_at(at + 8, list)) {
      for (std::size_t inner = at + 12; inner + 8 <= at + 8 + size;) {
        if (tag_at(inner, id)) return inner + 8;
        inner += 8 + size_at(inner + 4) + (size_at(inner + 4) & 1);
      }
    }
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

void put16(std::vector<std::uint8_t>& file, std::size_t at, std::uint16_t value) {
  file[at] = value & 0xFF;
  file[at + 1] = value >> 8;
}

void put32(std::vector<std::uint8_t>& file, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) file[at + i] = (value >> (8 * i)) & 0xFF;
}

// The first generator of `kind` in a generator table.
std::size_t generator_at(const std::vector<std::uint8_t>& file, const char* table,
                         std::uint16_t kind) {
  std::size_t at = chunk_at(file, table, "pdta").value();
  while (file[at] != (kind & 0xFF) || file[at + 1] != kind >> 8) at += 4;
  return at;
}

struct RefusalCase {
  const char* name;
  std::function<void(std::vector<std::uint8_t>& font, std::vector<std::uint8_t>& tune)> damage;
  const char* says;
};

const std::vector<RefusalCase>& refusal_cases() {
  using Bytes = std::vector<std::uint8_t>;
  static const std::vector<RefusalCase> cases = {
      {"empty_soundfont", [](Bytes& font, Bytes&) { font.clear(); }, "is not a SoundFont 2 file"},
      {"not_a_riff_file", [](Bytes& font, Bytes&) { font[0] = 'X'; }, "is not a SoundFont 2 file"},
      {"cut_off_in_the_samples", [](Bytes& font, Bytes&) { font.resize(font.size() / 2); },
       "is truncated"},
      {"cut_off_in_the_tables", [](Bytes& font, Bytes&) { font.resize(font.size() - 999); },
       "is truncated"},
      {"chunk_longer_than_its_list",
       [](Bytes& font, Bytes&) {
         put32(font, chunk_at(font, "smpl", "sdta").value() - 4, 0xFFFFFFF0);
       },
       "says it holds"},
      {"no_preset_tables",
       [](Bytes& font, Bytes&) {
         // The list's type, before the header of its first chunk.
         font[chunk_at(font, "phdr", "pdta").value() - 12 + 3] = 'x';
       },
       "has no pdta list"},
      {"table_of_broken_records",
       [](Bytes& font, Bytes&) {
         // The last sample header loses a byte to a chunk of its own after it.
         const std::size_t body = chunk_at(font, "shdr", "pdta").value();
         const std::size_t size = font[body - 4] | font[body - 3] << 8 | font[body - 2] << 16;
         put32(font, body - 4, static_cast<std::uint32_t>(size - 10));
         std::memcpy(font.data() + body + size - 10, "junk\x02\0\0\0", 8);
       },
       "not a whole number of 46-byte records"},
      {"zones_out_of_order",
       [](Bytes& font, Bytes&) {
         put16(font, chunk_at(font, "phdr", "pdta").value() + 24, 0xFFFF);
       },
       "begin after those of the next record"},
      {"presets_past_their_zones",
       [](Bytes& font, Bytes&) {
         const std::size_t body = chunk_at(font, "phdr", "pdta").value();
         const std::size_t size = font[body - 4] | font[body - 3] << 8 | font[body - 2] << 16;
         put16(font, body + size - 38 + 24, 0xFFFF);
       },
       "zone table holds"},
      {"instrument_that_is_not_there",
       [](Bytes& font, Bytes&) { put16(font, generator_at(font, "pgen", 41) + 2, 5000); },
       "names instrument 5000"},
      {"sample_that_is_not_there",
       [](Bytes& font, Bytes&) { put16(font, generator_at(font, "igen", 53) + 2, 60000); },
       "names sample 60000"},
      {"sample_beyond_the_data",
       [](Bytes& font, Bytes&) {
         put32(font, chunk_at(font, "shdr", "pdta").value() + 24, 0x7FFFFFFF);
       },
       "lies outside"},
      {"stereo_partner_that_is_not_there",
       [](Bytes& font, Bytes&) {
         const std::size_t header = chunk_at(font, "shdr", "pdta").value();
         put16(font, header + 42, 9999);
         put16(font, header + 44, 2);
       },
       "is linked to sample 9999"},
      {"not_a_tune", [](Bytes&, Bytes& tune) { tune[0] = 'X'; }, "is not a standard MIDI file"},
      {"tune_cut_off", [](Bytes&, Bytes& tune) { tune.resize(tune.size() / 2); }, "truncated"},
      {"tune_with_system_exclusive",
       [](Bytes&, Bytes& tune) {
         tune = midi_file({{0, {0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7}}});
       },
       "system exclusive"},
      {"tune_data_without_status",
       [](Bytes&, Bytes& tune) {
         tune = midi_file({{0, {0x40, 0x40}}});
       },
       "no status"},
  };
  return cases;
}

class BrokenInput : public SoundfontCutTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(BrokenInput, IsRefusedWithAMessageAndNoFile) {
  const RefusalCase& test_case = refusal_cases()[GetParam()];
  auto font = read_bytes(whole_soundfont());
  auto tune = read_bytes(kTunes / music::tune_file_name(1));
  test_case.damage(font, tune);
  const fs::path font_path = work() / (std::string(test_case.name) + ".full.sf2");
  const fs::path tune_path = work() / (std::string(test_case.name) + ".mid");
  const fs::path cut = work() / (std::string(test_case.name) + ".sf2");
  write_bytes(font_path, font);
  write_bytes(tune_path, tune);
  const CutRun run = run_cut(font_path, cut, {tune_path});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.errors.find(test_case.says), std::string::npos)
      << "the message should say \"" << test_case.says << "\"; it says: " << run.errors;
  EXPECT_FALSE(fs::exists(cut));
  EXPECT_FALSE(fs::exists(cut.string() + ".part"));
  fs::remove(font_path);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenInput,
                         ::testing::Range(std::size_t{0}, refusal_cases().size()),
                         [](const auto& param_info) {
                           return std::string(refusal_cases()[param_info.param].name);
                         });

}  // namespace
