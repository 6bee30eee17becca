// SPDX-License-Identifier: GPL-2.0-or-later
// The thirteen tunes side by side: one screen's tune must not jump out louder
// or sink quieter than the next, and no part may play every note at one level.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "loudness.h"
#include "midi_notes.h"
#include "music/locations.h"
#include "music/midi_length.h"
#include "music/options.h"
#include "music/tune_synth.h"

namespace {

namespace fs = std::filesystem;
using music_test::integrated_lufs;

// ---- the meter itself -------------------------------------------------------

std::vector<std::int16_t> stereo_tone(double hz, double dbfs, double seconds, int rate) {
  const double amplitude = 32767.0 * std::pow(10.0, dbfs / 20.0);
  std::vector<std::int16_t> out;
  const auto frames = static_cast<std::size_t>(seconds * rate);
  for (std::size_t i = 0; i < frames; ++i) {
    const auto v = static_cast<std::int16_t>(
        std::lround(amplitude * std::sin(2 * std::numbers::pi * hz * i / rate)));
    out.push_back(v);
    out.push_back(v);
  }
  return out;
}

std::vector<std::int16_t> silence(double seconds, int rate) {
  return std::vector<std::int16_t>(static_cast<std::size_t>(seconds * rate) * 2, 0);
}

std::vector<std::int16_t> joined(std::vector<std::int16_t> a, const std::vector<std::int16_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(LoudnessMeter, ReadsTheReferenceToneAtEverySampleRate) {
  // A 997 Hz tone in both channels reads its own level in dBFS as LUFS.
  for (int rate : {22050, 44100, 48000}) {
    for (double dbfs : {-3.0, -20.0, -40.0}) {
      EXPECT_NEAR(integrated_lufs(stereo_tone(997, dbfs, 5, rate), 2, rate), dbfs, 0.05)
          << rate << " Hz, " << dbfs << " dBFS";
    }
  }
}

TEST(LoudnessMeter, WeighsBassDownAndTrebleUpAlikeAtEachRate) {
  // The response of the standard's filters, relative to 997 Hz.
  const double reference = integrated_lufs(stereo_tone(997, -20, 5, 48000), 2, 48000);
  EXPECT_NEAR(integrated_lufs(stereo_tone(30, -20, 5, 48000), 2, 48000) - reference, -9.0, 0.1);
  EXPECT_NEAR(integrated_lufs(stereo_tone(8000, -20, 5, 48000), 2, 48000) - reference, 3.35, 0.1);
  // The rate conversion of the filters keeps their shape.
  for (double hz : {30.0, 100.0, 1000.0, 4000.0, 8000.0}) {
    EXPECT_NEAR(integrated_lufs(stereo_tone(hz, -20, 5, 44100), 2, 44100),
                integrated_lufs(stereo_tone(hz, -20, 5, 48000), 2, 48000), 0.1)
        << hz << " Hz";
  }
}

TEST(LoudnessMeter, GatesOutSilenceAndMuchQuieterStretches) {
  const int rate = 44100;
  const auto tone = stereo_tone(997, -20, 10, rate);
  EXPECT_NEAR(integrated_lufs(joined(tone, silence(10, rate)), 2, rate), -20.0, 0.1);
  // 25 LU down falls under the relative gate; 5 LU down counts.
  EXPECT_NEAR(integrated_lufs(joined(tone, stereo_tone(997, -45, 10, rate)), 2, rate), -20.0, 0.1);
  EXPECT_NEAR(integrated_lufs(joined(tone, stereo_tone(997, -25, 10, rate)), 2, rate),
              10 * std::log10((std::pow(10.0, -2.0) + std::pow(10.0, -2.5)) / 2), 0.1);
  EXPECT_EQ(integrated_lufs(silence(5, rate), 2, rate), -HUGE_VAL);
}

// ---- the tunes --------------------------------------------------------------

constexpr double kMaxSpreadLu = 2.0;          // between the thirteen tunes
constexpr double kMaxSectionSpreadLu = 2.0;   // between the strains of one tune
constexpr double kMinLeadOverRestLu = 1.0;    // the tune's line over all the rest
constexpr double kDeepestDipAtLoopLu = 10.0;  // below the tune, where it loops
constexpr double kQuietestPartLu = 12.0;      // under its tune: any lower and it is lost
constexpr double kLoopWindowSeconds = 1.0;    // either side of the loop point
constexpr double kLoudestPeakDbfs = -7.0;
constexpr double kQuietestPeakDbfs = -13.0;
constexpr int kMinLevelsPerTune = 4;
// The screens users stay on longest: the title tune plays on under the notice
// page and the main menu, tune 8 under the reading of thirteen cards, tune 10
// under the planetary one. Each has a second strain; the first two loop in no
// less than this.
constexpr int kLongestHeardTunes[] = {1, 8, 10};
constexpr int kLongLoopTunes[] = {1, 8};
constexpr double kLongLoopSeconds = 80.0;
constexpr int kBlockFrames = 64;

fs::path tune_path(int tune) {
  return fs::path(CORVALET_SOURCE_DIR) / "data" / "tunes" / music::tune_file_name(tune);
}

// A strain of a tune as its marker names it: "A lead=flute+oboe".
struct Section {
  std::string name;
  double start_seconds = 0;
  std::uint32_t lead_channels = 0;  // a bit per MIDI channel
  double lufs = 0;                  // the whole mix over the strain
  double lead_lufs = 0;
  double rest_lufs = 0;
};

struct Measured {
  int stems = 0;  // one per MIDI channel, up to the highest the tune uses
  double seconds = 0;
  double lufs = 0;
  double peak_dbfs = 0;
  double loop_dip_lu = 0;  // quietest 400 ms across the loop point, against the tune
  std::vector<Section> sections;
  std::vector<std::pair<std::string, double>> parts;  // each part's own loudness
};

// The strains from the tune's markers, their leads as channels.
std::optional<std::vector<Section>> read_sections(const fs::path& path, double seconds,
                                                  std::vector<std::string>& part_names,
                                                  std::string& error) {
  const auto file = music_test::read_tune_file(path);
  if (!file || file->end_tick == 0) {
    error = "cannot read the notes";
    return std::nullopt;
  }
  std::vector<Section> sections;
  for (const auto& marker : file->markers) {
    std::istringstream words(marker.text);
    Section section;
    std::string leads;
    words >> section.name >> leads;
    if (!leads.starts_with("lead=")) continue;
    section.start_seconds = seconds * marker.tick / file->end_tick;
    std::istringstream names(leads.substr(5));
    for (std::string name; std::getline(names, name, '+');) {
      const auto part = std::find_if(file->parts.begin(), file->parts.end(),
                                     [&](const auto& p) { return p.name == name; });
      if (part == file->parts.end()) {
        error = "strain " + section.name + " is led by " + name + ", which plays no notes";
        return std::nullopt;
      }
      section.lead_channels |= 1u << part->channel;
    }
    sections.push_back(section);
  }
  for (const auto& part : file->parts) {
    if (part_names.size() <= static_cast<std::size_t>(part.channel)) {
      part_names.resize(part.channel + 1);
    }
    part_names[part.channel] = part.name;
  }
  if (sections.empty()) error = "no strain is marked with its lead";
  if (sections.empty()) return std::nullopt;
  return sections;
}

// Renders the tune twice through as the player loops it, with each MIDI
// channel on a stem of its own (its share of the reverb and chorus with it),
// and measures the second pass as it goes: the whole mix, and in each strain
// its lead against the rest.
std::optional<Measured> render_and_measure(int tune, const fs::path& soundfont,
                                           std::string& error) {
  const auto length = music::midi_file_length(tune_path(tune), error);
  if (!length) return std::nullopt;
  Measured m;
  m.seconds = length->seconds;
  std::vector<std::string> part_names;  // by channel; empty for a channel without notes
  const auto sections = read_sections(tune_path(tune), m.seconds, part_names, error);
  if (!sections) return std::nullopt;
  m.sections = *sections;
  m.stems = static_cast<int>(part_names.size());

  music::FluidSettings settings = music::make_tune_settings();
  if (settings) {
    fluid_settings_setint(settings.get(), "synth.audio-channels", m.stems);
    fluid_settings_setint(settings.get(), "synth.audio-groups", m.stems);
    fluid_settings_setint(settings.get(), "synth.effects-groups", m.stems);
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
  }
  music::TuneSynth synth;
  if (!music::load_tune(synth, std::move(settings), tune_path(tune), soundfont, 2, error)) {
    return std::nullopt;
  }
  double rate = 0;
  fluid_settings_getnum(synth.settings.get(), "synth.sample-rate", &rate);
  const int effects = fluid_synth_count_effects_channels(synth.synth.get());
  if (fluid_player_play(synth.player.get()) != FLUID_OK) {
    error = "cannot play the tune";
    return std::nullopt;
  }

  // The meters start a window before the loop point, on the grid of their
  // 100 ms segments, which the loop point is then on as well.
  const auto pass = static_cast<std::size_t>(std::llround(m.seconds * rate));
  const auto window = static_cast<std::size_t>(kLoopWindowSeconds * rate);
  const std::size_t window_segments = 10 * static_cast<std::size_t>(kLoopWindowSeconds);
  music_test::SegmentMeter mix(2, static_cast<int>(rate));
  music_test::SegmentMeter lead(2, static_cast<int>(rate));
  music_test::SegmentMeter rest(2, static_cast<int>(rate));
  std::vector<music_test::SegmentMeter> stem_meters(m.stems, {2, static_cast<int>(rate)});
  std::vector<std::array<float, 2>> stem(m.stems);
  std::vector<std::vector<float>> dry(2 * m.stems, std::vector<float>(kBlockFrames));
  std::vector<std::vector<float>> wet(2 * m.stems * effects, std::vector<float>(kBlockFrames));
  std::vector<float*> dry_out;
  std::vector<float*> wet_out;
  for (auto& b : dry) dry_out.push_back(b.data());
  for (auto& b : wet) wet_out.push_back(b.data());
  float peak = 0;
  std::size_t frame = 0;
  std::size_t section = 0;
  while (fluid_player_get_status(synth.player.get()) == FLUID_PLAYER_PLAYING && frame < 2 * pass) {
    for (auto& b : dry) std::fill(b.begin(), b.end(), 0.0f);
    for (auto& b : wet) std::fill(b.begin(), b.end(), 0.0f);
    if (fluid_synth_process(synth.synth.get(), kBlockFrames, static_cast<int>(wet_out.size()),
                            wet_out.data(), static_cast<int>(dry_out.size()),
                            dry_out.data()) != FLUID_OK) {
      error = "rendering failed";
      return std::nullopt;
    }
    for (int i = 0; i < kBlockFrames; ++i, ++frame) {
      if (frame >= pass) {
        const double at = static_cast<double>(frame - pass) / rate;
        while (section + 1 < m.sections.size() && at >= m.sections[section + 1].start_seconds) {
          ++section;
        }
      }
      float all[2] = {0, 0}, led[2] = {0, 0};
      for (int c = 0; c < m.stems; ++c) {
        for (int side = 0; side < 2; ++side) {
          float v = dry[2 * c + side][i];
          for (int e = 0; e < effects; ++e) v += wet[2 * (c * effects + e) + side][i];
          stem[c][side] = v;
          all[side] += v;
          if (m.sections[section].lead_channels & (1u << c)) led[side] += v;
        }
      }
      peak = std::max({peak, std::abs(all[0]), std::abs(all[1])});
      if (frame + window < pass) continue;
      const float others[2] = {all[0] - led[0], all[1] - led[1]};
      mix.add_frame(all);
      lead.add_frame(led);
      rest.add_frame(others);
      for (int c = 0; c < m.stems; ++c) stem_meters[c].add_frame(stem[c].data());
    }
  }
  if (frame < 2 * pass) {
    error = "no full second pass in the render";
    return std::nullopt;
  }
  const std::size_t end = mix.segment_count();
  m.lufs = mix.lufs(window_segments, end);
  m.peak_dbfs = peak > 0 ? 20 * std::log10(peak) : -HUGE_VAL;
  const auto around_loop = mix.block_powers(0, 2 * window_segments);
  m.loop_dip_lu =
      music_test::power_to_lufs(*std::min_element(around_loop.begin(), around_loop.end())) - m.lufs;
  for (std::size_t s = 0; s < m.sections.size(); ++s) {
    auto segment = [&](double seconds) {
      return window_segments + static_cast<std::size_t>(std::lround(seconds * 10));
    };
    const std::size_t first = segment(m.sections[s].start_seconds);
    const std::size_t last =
        s + 1 < m.sections.size() ? segment(m.sections[s + 1].start_seconds) : end;
    m.sections[s].lufs = mix.lufs(first, last);
    m.sections[s].lead_lufs = lead.lufs(first, last);
    m.sections[s].rest_lufs = rest.lufs(first, last);
  }
  for (int c = 0; c < m.stems; ++c) {
    if (part_names[c].empty()) continue;
    m.parts.emplace_back(part_names[c], stem_meters[c].lufs(window_segments, end));
  }
  return m;
}

// What a render process hands back: a line for the tune, one per strain and
// one per part.
void write_measured(const fs::path& path, const Measured& m) {
  std::ofstream out(path);
  out << std::setprecision(17) << m.seconds << ' ' << m.lufs << ' ' << m.peak_dbfs << ' '
      << m.loop_dip_lu << '\n';
  for (const auto& s : m.sections) {
    out << "strain " << s.name << ' ' << s.start_seconds << ' ' << s.lufs << ' ' << s.lead_lufs
        << ' ' << s.rest_lufs << '\n';
  }
  for (const auto& [name, lufs] : m.parts) out << "part " << name << ' ' << lufs << '\n';
}

std::optional<Measured> read_measured(const fs::path& path) {
  std::ifstream in(path);
  Measured m;
  if (!(in >> m.seconds >> m.lufs >> m.peak_dbfs >> m.loop_dip_lu)) return std::nullopt;
  for (std::string kind; in >> kind;) {
    if (kind == "strain") {
      Section s;
      in >> s.name >> s.start_seconds >> s.lufs >> s.lead_lufs >> s.rest_lufs;
      m.sections.push_back(s);
    } else if (kind == "part") {
      std::string name;
      double lufs = 0;
      in >> name >> lufs;
      m.parts.emplace_back(name, lufs);
    }
  }
  if (!in.eof()) return std::nullopt;
  return m;
}

fs::path result_path(const fs::path& work, int tune, const char* suffix) {
  return work / ("tune" + std::to_string(tune) + suffix);
}

// Every tune measured at once, each in a process of its own: one after the
// other they take most of a minute, and the synthesizer library does not
// render two tunes at once in one process. A tune that cannot be measured
// leaves why in its ".error" file.
std::vector<std::optional<Measured>> measure_every_tune(const fs::path& soundfont,
                                                        const fs::path& work) {
  std::vector<pid_t> renders;
  for (int tune = 1; tune <= music::kTuneCount; ++tune) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      std::string error;
      const auto m = render_and_measure(tune, soundfont, error);
      if (m) write_measured(result_path(work, tune, ".txt"), *m);
      if (!m) std::ofstream(result_path(work, tune, ".error")) << error;
      std::_Exit(m ? 0 : 1);
    }
    if (pid < 0) std::ofstream(result_path(work, tune, ".error")) << "cannot start a process";
    renders.push_back(pid);
  }
  for (const pid_t pid : renders) {
    int status = 0;
    if (pid > 0) ::waitpid(pid, &status, 0);
  }
  std::vector<std::optional<Measured>> all;
  for (int tune = 1; tune <= music::kTuneCount; ++tune) {
    std::string error;
    if (std::ifstream failed(result_path(work, tune, ".error")); failed) {
      std::getline(failed, error);
      ADD_FAILURE() << "tune " << tune << ": " << error;
    }
    all.push_back(read_measured(result_path(work, tune, ".txt")));
    if (!all.back() && error.empty()) ADD_FAILURE() << "tune " << tune << ": no figures";
  }
  return all;
}

// One render per tune serves every check on its sound.
class TuneBalance : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    const auto soundfont = music::find_soundfont(std::getenv("CORVALET_SOUNDFONT"), error);
    if (!soundfont) {
      soundfont_error_ = new std::string(error);
      return;
    }
    const fs::path work =
        fs::temp_directory_path() / ("corvalet-balance-" + std::to_string(::getpid()));
    fs::create_directories(work);
    measured_ = new std::vector<std::optional<Measured>>(measure_every_tune(*soundfont, work));
    fs::remove_all(work);
    std::cout << table();
  }
  static void TearDownTestSuite() {
    delete measured_;
    delete soundfont_error_;
    measured_ = nullptr;
    soundfont_error_ = nullptr;
  }
  void SetUp() override {
    ASSERT_EQ(soundfont_error_, nullptr) << *soundfont_error_;
    ASSERT_NE(measured_, nullptr);
  }

  // Loudness in LUFS, the lead's and the rest's in each strain, and the
  // lead's margin over the rest.
  static std::string table() {
    std::ostringstream out;
    out << std::fixed << std::setprecision(1)
        << "tune length   LUFS  peak  loop dip | strain  from    LUFS   lead   rest  lead-rest\n";
    for (int tune = 1; tune <= music::kTuneCount; ++tune) {
      const auto& m = (*measured_)[tune - 1];
      if (!m) continue;
      out << std::setw(4) << tune << std::setw(6) << m->seconds << " s" << std::setw(7) << m->lufs
          << std::setw(6) << m->peak_dbfs << std::setw(10) << m->loop_dip_lu << " |";
      bool first = true;
      for (const auto& s : m->sections) {
        if (!first) out << std::string(35, ' ') << " |";
        first = false;
        out << std::setw(7) << s.name << std::setw(6) << s.start_seconds << std::setw(8) << s.lufs
            << std::setw(7) << s.lead_lufs << std::setw(7) << s.rest_lufs << std::setw(11)
            << s.lead_lufs - s.rest_lufs << "\n";
      }
    }
    out << "each part against its tune, LU:\n";
    for (int tune = 1; tune <= music::kTuneCount; ++tune) {
      const auto& m = (*measured_)[tune - 1];
      if (!m) continue;
      out << std::setw(4) << tune << ' ';
      for (const auto& [name, lufs] : m->parts) out << ' ' << name << ' ' << lufs - m->lufs;
      out << "\n";
    }
    return out.str();
  }

  static std::vector<std::optional<Measured>>* measured_;
  static std::string* soundfont_error_;
};

std::vector<std::optional<Measured>>* TuneBalance::measured_ = nullptr;
std::string* TuneBalance::soundfont_error_ = nullptr;

TEST_F(TuneBalance, EveryTuneWithinTwoLoudnessUnitsOfTheOthers) {
  double quietest = HUGE_VAL;
  double loudest = -HUGE_VAL;
  for (const auto& m : *measured_) {
    if (!m) continue;
    quietest = std::min(quietest, m->lufs);
    loudest = std::max(loudest, m->lufs);
  }
  EXPECT_LE(loudest - quietest, kMaxSpreadLu) << table();
}

TEST_F(TuneBalance, EveryStrainWithinTwoLoudnessUnitsOfTheOthers) {
  for (int tune = 1; tune <= music::kTuneCount; ++tune) {
    const auto& m = (*measured_)[tune - 1];
    if (!m) continue;
    const auto [quietest, loudest] = std::minmax_element(
        m->sections.begin(), m->sections.end(), [](auto& a, auto& b) { return a.lufs < b.lufs; });
    EXPECT_LE(loudest->lufs - quietest->lufs, kMaxSectionSpreadLu)
        << "tune " << tune << ": strain " << loudest->name << " is louder than strain "
        << quietest->name << " by " << loudest->lufs - quietest->lufs << " LU";
  }
}

TEST_F(TuneBalance, EveryLeadAboveTheRestOfItsTune) {
  for (int tune = 1; tune <= music::kTuneCount; ++tune) {
    const auto& m = (*measured_)[tune - 1];
    if (!m) continue;
    for (const auto& s : m->sections) {
      EXPECT_GE(s.lead_lufs - s.rest_lufs, kMinLeadOverRestLu)
          << "tune " << tune << ", strain " << s.name << ": the lead is at " << s.lead_lufs
          << " LUFS, the rest at " << s.rest_lufs;
    }
  }
}

TEST_F(TuneBalance, EveryPartHeardInItsTune) {
  for (int tune = 1; tune <= music::kTuneCount; ++tune) {
    const auto& m = (*measured_)[tune - 1];
    if (!m) continue;
    for (const auto& [name, lufs] : m->parts) {
      EXPECT_GE(lufs - m->lufs, -kQuietestPartLu)
          << "tune " << tune << ": " << name << " plays " << m->lufs - lufs << " LU under the tune";
    }
  }
}

TEST_F(TuneBalance, NoHoleWhereTheTuneLoops) {
  for (int tune = 1; tune <= music::kTuneCount; ++tune) {
    const auto& m = (*measured_)[tune - 1];
    if (!m) continue;
    EXPECT_GT(m->loop_dip_lu, -kDeepestDipAtLoopLu)
        << "tune " << tune << " drops " << -m->loop_dip_lu << " LU where it loops";
  }
}

TEST_F(TuneBalance, PeaksWellUnderFullScale) {
  for (int tune = 1; tune <= music::kTuneCount; ++tune) {
    const auto& m = (*measured_)[tune - 1];
    if (!m) continue;
    EXPECT_LE(m->peak_dbfs, kLoudestPeakDbfs) << "tune " << tune;
    EXPECT_GE(m->peak_dbfs, kQuietestPeakDbfs) << "tune " << tune;
  }
}

TEST(TuneLength, TheLongestHeardScreensHaveTwoStrainsAndLongLoops) {
  for (const int tune : kLongestHeardTunes) {
    const auto file = music_test::read_tune_file(tune_path(tune));
    ASSERT_TRUE(file) << "cannot read tune " << tune;
    EXPECT_GE(file->markers.size(), 2u) << "tune " << tune << " has one strain";
  }
  for (const int tune : kLongLoopTunes) {
    std::string error;
    const auto length = music::midi_file_length(tune_path(tune), error);
    ASSERT_TRUE(length) << error;
    EXPECT_GE(length->seconds, kLongLoopSeconds) << "tune " << tune;
  }
}

// A bar's shape: where in the bar each note starts and where its pitch ranks
// among the bar's pitches, so that the same figure on another chord, major or
// minor, has the same shape.
using BarShape = std::vector<std::pair<std::uint32_t, int>>;

std::vector<BarShape> bar_shapes(const music_test::Part& part, std::uint32_t bar_ticks) {
  std::map<std::uint32_t, std::vector<music_test::Note>> bars;
  for (const auto& note : part.notes) bars[note.tick / bar_ticks].push_back(note);
  std::vector<BarShape> shapes;
  for (auto& [bar, notes] : bars) {
    std::set<int> pitches;
    for (const auto& note : notes) pitches.insert(note.pitch);
    BarShape shape;
    for (const auto& note : notes) {
      const auto rank = std::distance(pitches.begin(), pitches.find(note.pitch));
      shape.emplace_back(note.tick % bar_ticks, static_cast<int>(rank));
    }
    std::sort(shape.begin(), shape.end());
    shapes.push_back(std::move(shape));
  }
  return shapes;
}

TEST(TuneVariety, NoRunningFigureInMoreThanTwoTunes) {
  // A running figure: a bar of at least this many notes that a part plays
  // in at least this many bars.
  constexpr std::size_t kFigureNotes = 4;
  constexpr int kFigureBars = 4;
  constexpr std::size_t kMostTunesPerFigure = 2;
  std::map<BarShape, std::set<int>> tunes_by_figure;
  for (int tune = 1; tune <= music::kTuneCount; ++tune) {
    const auto file = music_test::read_tune_file(tune_path(tune));
    ASSERT_TRUE(file && file->bar_ticks > 0) << "cannot read tune " << tune;
    for (const auto& part : file->parts) {
      std::map<BarShape, int> bars;
      for (auto& shape : bar_shapes(part, file->bar_ticks)) {
        if (shape.size() >= kFigureNotes) ++bars[std::move(shape)];
      }
      for (const auto& [shape, count] : bars) {
        if (count >= kFigureBars) tunes_by_figure[shape].insert(tune);
      }
    }
  }
  for (const auto& [shape, tunes] : tunes_by_figure) {
    std::ostringstream names;
    for (const int tune : tunes) names << ' ' << tune;
    EXPECT_LE(tunes.size(), kMostTunesPerFigure)
        << "one figure of " << shape.size() << " notes runs through tunes" << names.str();
  }
}

TEST(TuneDynamics, EveryPartShapedAndTheLeadLoudestAtItsTop) {
  for (int tune = 1; tune <= music::kTuneCount; ++tune) {
    const auto parts = music_test::read_parts(tune_path(tune));
    ASSERT_TRUE(parts && !parts->empty()) << "cannot read the notes of tune " << tune;
    std::set<int> tune_levels;
    for (const auto& part : *parts) {
      std::set<int> levels;
      for (const auto& note : part.notes) levels.insert(note.velocity);
      tune_levels.insert(levels.begin(), levels.end());
      EXPECT_GE(levels.size(), 2u)
          << "tune " << tune << ": " << part.name << " plays every note at one velocity";
    }
    std::cout << "tune " << tune << ": " << tune_levels.size() << " velocity levels, "
              << *tune_levels.begin() << " to " << *tune_levels.rbegin() << "\n";
    EXPECT_GE(tune_levels.size(), static_cast<std::size_t>(kMinLevelsPerTune))
        << "tune " << tune << " has " << tune_levels.size() << " velocity levels";

    // The first part carries the tune: its highest note is a phrase peak and
    // is played above the part's usual level.
    const auto& lead = parts->front().notes;
    std::vector<int> velocities;
    for (const auto& note : lead) velocities.push_back(note.velocity);
    std::nth_element(velocities.begin(), velocities.begin() + velocities.size() / 2,
                     velocities.end());
    const int median = velocities[velocities.size() / 2];
    const int top = std::max_element(lead.begin(), lead.end(), [](auto& a, auto& b) {
                      return a.pitch < b.pitch;
                    })->pitch;
    for (const auto& note : lead) {
      if (note.pitch == top) {
        EXPECT_GT(note.velocity, median)
            << "tune " << tune << ": the top note of " << parts->front().name << " at tick "
            << note.tick << " is no louder than the rest";
      }
    }
  }
}

}  // namespace
