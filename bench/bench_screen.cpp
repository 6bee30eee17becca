// Drawing costs, each beside a memcpy of the 640x480 frame measured in the
// same run, so that the figures read as ratios on a noisy machine.

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "core/program.h"
#include "deck/panel.h"
#include "platform/frame_expand.h"
#include "platform/headless/headless_backend.h"
#include "screen/pictures.h"
#include "screen/regions.h"

namespace corvalet {
namespace {

struct InPictures {
  InPictures() : old(std::filesystem::current_path()) {
    std::filesystem::current_path(std::filesystem::path(CORVALET_SOURCE_DIR) / "data/pictures");
  }
  ~InPictures() { std::filesystem::current_path(old); }
  std::filesystem::path old;
};

struct Machine {
  Machine() : pc(platform::headless::make_headless_backend({}), {}), program{pc} {
    pc.gfx().init_mode();
    screen::Deck1(program);
  }
  platform::Pc pc;
  Program program;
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
  InPictures here;
  Machine m;
  for (auto _ : state) {
    m.pc.gfx().cleardevice();
    screen::Startup_Mask(m.program);
    screen::MaskMain(m.program);
    screen::Lady(m.program);
    screen::Deck(m.program);
    benchmark::DoNotOptimize(m.pc.gfx().pixels().data());
  }
}
BENCHMARK(MainMenuScreen);

void CardPictureLoadAndDraw(benchmark::State& state) {
  InPictures here;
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
