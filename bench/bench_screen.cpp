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

void FrameMemcpy(benchmark::State& state) {
  std::vector<std::uint8_t> a(640 * 480, 3), b(640 * 480);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size());
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(FrameMemcpy);

void MainMenuScreen(benchmark::State& state) {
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
BENCHMARK(MainMenuScreen);

// A screen as the program shows it: drawn, then presented as the loop does
// before it waits, which is where the backend gets each changed frame.
void MainMenuPresented(benchmark::State& state) {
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
BENCHMARK(MainMenuPresented);

// A card turned over on the main bar: picture and panel drawn, then presented.
void CardRevealPresented(benchmark::State& state) {
  Machine m;
  screen::Startup_Mask(m.program);
  screen::MaskMain(m.program, catalogue::main_bar());
  m.program.state.CardNo = 13;
  m.program.state.Positive = 3;
  for (auto _ : state) {
    screen::EraseBoth(m.program);
    deck::Display4(m.program);
    deck::PicInt(m.program);
    m.pc.present_if_changed();
  }
}
BENCHMARK(CardRevealPresented);

// What the screen says, read back in reading order: the work each frame
// whose text changed adds to its presentation.
void TextOfAScreen(benchmark::State& state) {
  Machine m;
  screen::Startup_Mask(m.program);
  screen::MaskMain(m.program, catalogue::main_bar());
  m.program.state.CardNo = 13;
  m.program.state.Positive = 3;
  screen::EraseBoth(m.program);
  deck::Display4(m.program);
  deck::PicInt(m.program);
  for (auto _ : state) benchmark::DoNotOptimize(m.pc.gfx().text().lines());
}
BENCHMARK(TextOfAScreen);

void CardPictureLoadAndDraw(benchmark::State& state) {
  Machine m;
  m.program.state.CardNo = 13;
  for (auto _ : state) deck::Display4(m.program);
}
BENCHMARK(CardPictureLoadAndDraw);

void FullScreenFloodFill(benchmark::State& state) {
  Machine m;
  int colour = 1;
  for (auto _ : state) {
    m.pc.gfx().setfillstyle(platform::FillPattern::Solid, colour);
    m.pc.gfx().floodfill(320, 240, 15);
    colour = colour % 14 + 1;
  }
}
BENCHMARK(FullScreenFloodFill);

void FramePresentation(benchmark::State& state) {
  Machine m;
  std::vector<std::uint32_t> texture(640 * 480);
  for (auto _ : state) {
    platform::expand_frame(m.pc.gfx(), texture.data(), 640);
    benchmark::DoNotOptimize(texture.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(FramePresentation);

}  // namespace
}  // namespace corvalet
