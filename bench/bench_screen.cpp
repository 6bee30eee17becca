// SPDX-License-Identifier: GPL-2.0-or-later
// Drawing costs, each beside a memcpy of the 640x480 frame measured in the
// same run, so that the figures read as ratios on a noisy machine.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "catalogue/main_menu.h"
#include "deck/panel.h"
#include "platform/frame_expand.h"
#include "screen/pictures.h"
#include "screen/regions.h"
#include "support/machine.h"

namespace corvalet {
namespace {

// A machine in graphics mode with the card back loaded.
struct Machine {
  Machine() {
    pc.gfx().init_mode();
    screen::Deck1(program);
  }
  testing::Machine machine{{.music = false}};
  platform::Pc& pc = machine.pc();
  Program& program = machine.program();
};

void frame_memcpy(benchmark::State& state) {
  std::vector<std::uint8_t> a(640 * 480, 3), b(640 * 480);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size());
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(frame_memcpy);

void main_menu_screen(benchmark::State& state) {
  Machine m;
  for (auto _ : state) {
    m.pc.gfx().cleardevice();
    screen::Startup_Mask(m.program);
    screen::MaskMain(m.program, catalogue::main_bar());
    screen::Lady(m.program);
    screen::Deck(m.program);
    benchmark::DoNotOptimize(m.pc.gfx().pixels().data());
  }
}
BENCHMARK(main_menu_screen);

// A screen as the program shows it: drawn, then presented as the loop does
// before it waits, which is where the backend gets each changed frame.
void main_menu_presented(benchmark::State& state) {
  Machine m;
  for (auto _ : state) {
    m.pc.gfx().cleardevice();
    screen::Startup_Mask(m.program);
    screen::MaskMain(m.program, catalogue::main_bar());
    screen::Lady(m.program);
    screen::Deck(m.program);
    m.pc.present_if_changed();
  }
}
BENCHMARK(main_menu_presented);

// The main bar with card 13 upright, ready to be turned over.
void main_bar_with_a_card(Machine& m) {
  screen::Startup_Mask(m.program);
  screen::MaskMain(m.program, catalogue::main_bar());
  m.program.state.CardNo = 13;
  m.program.state.Positive = 3;
}

// The card turned over: its picture and panel drawn.
void turn_the_card(Machine& m) {
  screen::EraseBoth(m.program);
  deck::Display4(m.program);
  deck::PicInt(m.program);
}

// A card turned over on the main bar: picture and panel drawn, then presented.
void card_reveal_presented(benchmark::State& state) {
  Machine m;
  main_bar_with_a_card(m);
  for (auto _ : state) {
    turn_the_card(m);
    m.pc.present_if_changed();
  }
}
BENCHMARK(card_reveal_presented);

// What the screen says, read back in reading order: the work each frame
// whose text changed adds to its presentation.
void text_of_a_screen(benchmark::State& state) {
  Machine m;
  main_bar_with_a_card(m);
  turn_the_card(m);
  for (auto _ : state) benchmark::DoNotOptimize(m.pc.gfx().text().lines());
}
BENCHMARK(text_of_a_screen);

void card_picture_load_and_draw(benchmark::State& state) {
  Machine m;
  m.program.state.CardNo = 13;
  for (auto _ : state) deck::Display4(m.program);
}
BENCHMARK(card_picture_load_and_draw);

void full_screen_flood_fill(benchmark::State& state) {
  Machine m;
  int colour = 1;
  for (auto _ : state) {
    m.pc.gfx().setfillstyle(platform::FillPattern::Solid, colour);
    m.pc.gfx().floodfill(320, 240, 15);
    colour = colour % 14 + 1;
  }
}
BENCHMARK(full_screen_flood_fill);

void frame_presentation(benchmark::State& state) {
  Machine m;
  std::vector<std::uint32_t> texture(640 * 480);
  for (auto _ : state) {
    platform::expand_frame(m.pc.gfx(), texture.data(), 640);
    benchmark::DoNotOptimize(texture.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(frame_presentation);

}  // namespace
}  // namespace corvalet
