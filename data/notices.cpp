// SPDX-License-Identifier: GPL-2.0-or-later
// Notice texts: the title screen's one-line notice and the opening notice page.

#include "app/notices.h"

namespace corvalet::app {

const std::string_view kTitleNotice =
    "Corvalet (c) 2026 Quillmere. Free software under the GNU GPL.";

// clang-format off
const NoticePage kNoticePage = {
    .heading = "About Corvalet",
    .lines = {{
        // The program and its rights, and the fonts built into it.
        {135, "Corvalet (c) 2026 Quillmere is free software under"},
        {150, "the GNU GPL 2 or later and comes with NO WARRANTY."},
        {165, "Glyphs from Linux console-data and the Hershey fonts."},
        // The card numbers and attributes.
        {190, "Card numbers follow the face values of the figures;"},
        {205, "the attributes and challenges were written for"},
        {220, "Corvalet by Quillmere, (c) 2026."},
        // The music files.
        {245, "The tunes are original music files made for"},
        {260, "Corvalet, (c) 2026 Quillmere."},
        // What stands in for the sound card's music program and drivers, and
        // the rights in it: only MUSIC and the player are Corvalet's.
        {285, "Corvalet stands in for the sound card's MUSIC program"},
        {300, "and its drivers SBSIM, SBFMDRV and SBMIDI with a MUSIC"},
        {315, "command of its own, an SBSIM marker file that turns"},
        {330, "the music on, and a player that plays the tunes on"},
        {345, "FluidSynth with the TimGM6mb soundfont (their own"},
        {360, "licences). MUSIC and the player (c) 2026 Quillmere."},
    }},
};
// clang-format on

}  // namespace corvalet::app
