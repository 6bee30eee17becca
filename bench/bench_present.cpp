// SPDX-License-Identifier: GPL-2.0-or-later
// What showing one new frame costs the window's software renderer at common
// window sizes: the frame's upload and its drawing into the window's image,
// by the fit the window now uses ("Auto") beside the whole multiple it used
// before, drawn as it was then ("WholeBefore"), and the sharp scaler alone.
// The window system's own copy of the window's image to the screen comes on
// top, the same for each at one window size.
//   build/bench/corvalet_bench --benchmark_filter='^(present|sharp_scale)'

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "platform/sdl/frame_presenter.h"
#include "platform/surface.h"
#include "support/main_menu_frame.h"

namespace corvalet {
namespace {

using platform::sdl::FrameScale;

using testing::main_menu_frame;

// A window's image: the format X and Wayland windows have.
struct Target {
  Target(int width, int height)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
        renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr) {
    if (!renderer) throw std::runtime_error(SDL_GetError());
  }
  platform::sdl::SurfacePtr surface;
  platform::sdl::RendererPtr renderer;
};

void present(benchmark::State& state, FrameScale scale) {
  const auto frame = main_menu_frame();
  Target target(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  platform::sdl::FramePresenter presenter(target.renderer.get(), scale);
  for (auto _ : state) {
    presenter.upload(frame.data());
    presenter.draw();
  }
  const auto fit = presenter.fit();
  state.SetLabel(std::to_string(fit.width) + "x" + std::to_string(fit.height) +
                 (fit.whole() ? " whole" : " sharp, prescale " + std::to_string(fit.prescale)));
}

// The presentation as it was: the whole multiple that fits, copied with square
// pixels from a texture drawn with blending.
void present_whole_before(benchmark::State& state) {
  const auto frame = main_menu_frame();
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  Target target(width, height);
  SDL_Renderer* renderer = target.renderer.get();
  platform::sdl::TexturePtr texture(
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                        platform::kScreenWidth, platform::kScreenHeight));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
  const auto fit = platform::sdl::fit_frame(width, height, FrameScale::Whole);
  const SDL_Rect destination{fit.x, fit.y, fit.width, fit.height};
  for (auto _ : state) {
    SDL_UpdateTexture(texture.get(), nullptr, frame.data(),
                      platform::kScreenWidth * static_cast<int>(sizeof(std::uint32_t)));
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture.get(), nullptr, &destination);
    SDL_RenderPresent(renderer);
  }
  state.SetLabel(std::to_string(fit.width) + "x" + std::to_string(fit.height) + " whole");
}

// 2x exactly; one pixel short of it; a browser-sized window; a 16:9 desktop; 4K.
void window_sizes(benchmark::internal::Benchmark* b) {
  for (const auto& [w, h] : {std::pair{1280, 960}, std::pair{1279, 960}, std::pair{1920, 937},
                             std::pair{1920, 1080}, std::pair{3840, 2160}})
    b->Args({w, h});
  b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(present_whole_before)->Apply(window_sizes);
BENCHMARK_CAPTURE(present, Auto, FrameScale::Auto)->Apply(window_sizes);
BENCHMARK_CAPTURE(present, Whole, FrameScale::Whole)->Apply(window_sizes);

}  // namespace
}  // namespace corvalet

namespace corvalet {
namespace {
// The sharp scaler alone, into memory.
void sharp_scale(benchmark::State& state) {
  const auto frame = main_menu_frame();
  const auto fit = platform::sdl::fit_frame(static_cast<int>(state.range(0)),
                                            static_cast<int>(state.range(1)), FrameScale::Sharp);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(fit.width) * fit.height);
  platform::sdl::SharpScaler scaler;
  for (auto _ : state) {
    scaler.scale(fit, frame.data(), out.data(), fit.width);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(sharp_scale)->Apply(window_sizes);
}  // namespace
}  // namespace corvalet
