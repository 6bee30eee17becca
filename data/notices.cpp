// Notice texts: the title screen's one-line notice and the opening notice page.

#include "app/notices.h"

namespace corvalet::app {

const std::string_view kTitleNotice = "Corvalet (c) 2026 Quillmere. All rights reserved.";

// clang-format off
const NoticePage kNoticePage = {
    .heading = "About Corvalet",
    .lines = {{
        // The program and its rights.
        {135, "Corvalet - a card-reading program"},
        {150, "Copyright (c) 2026 Quillmere."},
        {165, "All rights reserved."},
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
        {330, "through the desktop's synthesizer."},
        {345, "MUSIC, SBSIM, SBFMDRV, SBMIDI (c) 2026 Quillmere."},
        {360, "All rights reserved."},
    }},
};
// clang-format on

}  // namespace corvalet::app
