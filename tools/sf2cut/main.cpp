// SPDX-License-Identifier: GPL-2.0-or-later
// Build-time tool: the page's soundfont, cut from the system's General MIDI
// soundfont to the presets the tunes can play, so that the page downloads
// only the samples it sounds.
//
//   sf2cut FULL.sf2 CUT.sf2 TUNE.mid...
//
// A soundfont or tune that is malformed, or that the cut cannot follow, ends
// the build with a message saying what is wrong and where; nothing is written.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cut.h"
#include "soundfont.h"
#include "tune_presets.h"

namespace {

namespace fs = std::filesystem;

constexpr char kNote[] =
    "Cut for Corvalet to the presets its tunes play, with the instruments and samples they use; "
    "sample data, generators and modulators are unchanged.";

std::vector<std::uint8_t> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  // In one read: a soundfont is megabytes, which a character at a time
  // takes seconds to read.
  std::vector<std::uint8_t> bytes(fs::file_size(path));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (in.gcount() != static_cast<std::streamsize>(bytes.size()) || in.bad()) {
    throw std::runtime_error("cannot read " + path.string());
  }
  return bytes;
}

// Through a file beside it, so that a failed run leaves no half-written
// soundfont for the build to take as made.
void write_file(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  const fs::path part = path.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(part, ignored);
      throw std::runtime_error("cannot write " + part.string());
    }
  }
  std::error_code error;
  fs::rename(part, path, error);
  if (error) throw std::runtime_error("cannot write " + path.string() + ": " + error.message());
}

template <typename T>
std::string kept(const std::vector<T>& cut, const std::vector<T>& full, const char* what) {
  return std::to_string(cut.size() - 1) + " of " + std::to_string(full.size() - 1) + " " + what;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: sf2cut FULL.sf2 CUT.sf2 TUNE.mid...\n");
    return 2;
  }
  try {
    const fs::path full_path = argv[1];
    const fs::path cut_path = argv[2];
    sf2cut::TunePresets tunes;
    for (int i = 3; i < argc; ++i) tunes.add_tune(read_file(argv[i]), argv[i]);
    const auto full_bytes = read_file(full_path);
    const sf2cut::SoundFont full = sf2cut::read_soundfont(full_bytes, full_path.string());
    const sf2cut::SoundFont cut = sf2cut::cut_soundfont(full, tunes.requests(), kNote);
    const auto cut_bytes = sf2cut::write_soundfont(cut);
    write_file(cut_path, cut_bytes);
    std::printf("sf2cut: %s: %s, %s, %s; %zu of %zu bytes\n", cut_path.filename().c_str(),
                kept(cut.presets, full.presets, "presets").c_str(),
                kept(cut.instruments, full.instruments, "instruments").c_str(),
                kept(cut.samples, full.samples, "samples").c_str(), cut_bytes.size(),
                full_bytes.size());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sf2cut: %s\n", error.what());
    return 1;
  }
  return 0;
}
