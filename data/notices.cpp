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
        // The music program and its drivers.
        {285, "MUSIC and its drivers SBSIM, SBFMDRV and SBMIDI are"},
        {300, "Corvalet's own small music player. They stand in"},
        {315, "for a sound card's music program and play the tunes"},
        {330, "on a software synthesizer of their own."},
        {345, "MUSIC, SBSIM, SBFMDRV, SBMIDI (c) 2026 Quillmere,"},
        {360, "free software under the same licence."},
    }},
};
// clang-format on

}  // namespace corvalet::app
