// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Background music through the music program's command lines.

namespace corvalet {
struct Program;
}

namespace corvalet::devices {

inline constexpr int kMusicOff = 10;

// Looks for the driver SBSIM on the search path; none found, or no sound
// card (CORVALET_MUSIC=0), turns music off.
void Path(Program& p);
// "MUSIC /Q /START:n" alone (the title tune), when music is on.
void start_tune(Program& p, int tune);
// "MUSIC /Q /STOP" then "MUSIC /Q /START:n", when music is on.
void switch_tune(Program& p, int tune);

}  // namespace corvalet::devices
