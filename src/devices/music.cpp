// SPDX-License-Identifier: GPL-2.0-or-later
#include "devices/music.h"

#include <string>

#include "core/program.h"

namespace corvalet::devices {

void Path(Program& p) {
  // Without a sound card its driver counts as not installed, wherever the
  // music program's folder happens to be.
  if (!p.pc.sound_card() || !p.pc.searchpath("SBSIM")) p.state.Music = kMusicOff;
}

void start_tune(Program& p, int tune) {
  if (p.state.Music == kMusicOff) return;
  p.pc.system("MUSIC /Q /START:" + std::to_string(tune));
}

void switch_tune(Program& p, int tune) {
  if (p.state.Music == kMusicOff) return;
  p.pc.system("MUSIC /Q /STOP");
  p.pc.system("MUSIC /Q /START:" + std::to_string(tune));
}

}  // namespace corvalet::devices
