// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The main menu as the program draws it, as the frame a window shows: text,
// bars, pictures, all 16 colours. The frame tests and the presentation
// benchmark draw it the same way.

#include <cstdint>
#include <vector>

#include "catalogue/main_menu.h"
#include "platform/frame_expand.h"
#include "platform/surface.h"
#include "screen/pictures.h"
#include "screen/regions.h"
#include "support/machine.h"

namespace corvalet::testing {

inline std::vector<std::uint32_t> main_menu_frame() {
  Machine machine{{.music = false}};
  Program& program = machine.program();
  machine.pc().gfx().init_mode();
  screen::Startup_Mask(program);
  screen::MaskMain(program, catalogue::main_bar());
  screen::Lady(program);
  screen::Deck1(program);
  screen::Deck(program);
  std::vector<std::uint32_t> frame(platform::kScreenWidth * platform::kScreenHeight);
  platform::expand_frame(machine.pc().gfx(), frame.data(), platform::kScreenWidth);
  return frame;
}

}  // namespace corvalet::testing
