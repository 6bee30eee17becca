// SPDX-License-Identifier: GPL-2.0-or-later
// Cuts a soundfont down to the presets a set of tunes can reach, with the
// instruments those presets use and the samples those instruments use. Every
// generator and modulator of what is kept stays as it was, and each sample's
// points are copied unchanged with its start, end and loop points moved by
// the same amount, so the synthesizer plays each kept preset exactly as it
// plays it from the whole soundfont.
#pragma once

#include <set>
#include <string_view>

#include "soundfont.h"
#include "tune_presets.h"

namespace sf2cut {

// The presets the synthesizer finds for the requests: the one asked for; if
// the soundfont has none, on the drum channel drum kit 0 of bank 128, on any
// other channel the same program of bank 0, else program 0 of bank 0. Every
// preset with a wanted bank and program is kept, as the synthesizer takes the
// first of them. `note` goes into the INFO comment.
SoundFont cut_soundfont(const SoundFont& full, const std::set<PresetRequest>& requests,
                        std::string_view note);

}  // namespace sf2cut
