// SPDX-License-Identifier: GPL-2.0-or-later
// The frame as the window's renderer draws it, read back from a software
// renderer's surface: square pixels at a whole multiple, and at any other size
// no output pixel showing a screen pixel that its own area does not cover.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/frame_presenter.h"
#include "platform/surface.h"
#include "support/main_menu_frame.h"

namespace corvalet::platform::sdl {
namespace {

using testing::main_menu_frame;

struct Output {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;  // 0x00RRGGBB
  std::uint32_t at(int x, int y) const {
    return rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x)];
  }
};

// Draws the frame as the window does, into a surface of a window's format.
Output draw(const std::vector<std::uint32_t>& frame, int width, int height, FrameScale scale) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
  if (!surface) throw std::runtime_error(SDL_GetError());
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) throw std::runtime_error(SDL_GetError());
  {
    FramePresenter presenter(renderer.get(), scale);
    presenter.upload(frame.data());
    // Twice: the second draw reuses the enlarged frame kept from the first.
    presenter.draw();
    presenter.draw();
  }
  Output out{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < width; ++x)
      out.rgb[static_cast<std::size_t>(y * width + x)] = row[x] & 0xFFFFFFu;
  }
  return out;
}

// The screen pixels [first, last] along one axis that output pixel `offset`
// of a frame `extent` pixels long covers.
struct Span {
  int first = 0;
  int last = 0;
};
Span covered(int offset, int extent, int screen_extent) {
  const auto scaled = [&](int o) { return static_cast<long long>(o) * screen_extent; };
  return Span{static_cast<int>(scaled(offset) / extent),
              static_cast<int>((scaled(offset + 1) + extent - 1) / extent) - 1};
}

std::uint32_t channel(std::uint32_t rgb, int shift) {
  return (rgb >> shift) & 0xFFu;
}

// Empty when every output pixel inside the frame shows only the screen pixels
// its area covers, exactly one of them where it covers just one; and every
// pixel outside the frame is black. Else the first pixel that does not.
std::string check_sharp(const std::vector<std::uint32_t>& frame, const Output& out,
                        const FrameFit& fit) {
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      const std::uint32_t got = out.at(x, y);
      const std::string where = "output pixel " + std::to_string(x) + "," + std::to_string(y);
      const bool inside =
          x >= fit.x && x < fit.x + fit.width && y >= fit.y && y < fit.y + fit.height;
      if (!inside) {
        if (got != 0) return where + " is outside the frame but not black";
        continue;
      }
      const Span sx = covered(x - fit.x, fit.width, kScreenWidth);
      const Span sy = covered(y - fit.y, fit.height, kScreenHeight);
      for (const int shift : {0, 8, 16}) {
        std::uint32_t low = 255;
        std::uint32_t high = 0;
        for (int v = sy.first; v <= sy.last; ++v) {
          for (int u = sx.first; u <= sx.last; ++u) {
            const std::uint32_t c =
                channel(frame[static_cast<std::size_t>(v * kScreenWidth + u)], shift);
            low = std::min(low, c);
            high = std::max(high, c);
          }
        }
        const std::uint32_t c = channel(got, shift);
        if (c < low || c > high) {
          return where + " shows a colour from outside screen pixels " + std::to_string(sx.first) +
                 ".." + std::to_string(sx.last) + " x " + std::to_string(sy.first) + ".." +
                 std::to_string(sy.last);
        }
      }
    }
  }
  return "";
}

TEST(FramePresenter, DrawsSquarePixelsAtAWholeMultiple) {
  const std::vector<std::uint32_t> frame = main_menu_frame();
  struct Case {
    int width, height;
    FrameScale scale;
  };
  for (const Case c : {Case{1280, 960, FrameScale::Auto}, Case{1300, 980, FrameScale::Auto},
                       Case{1920, 937, FrameScale::Whole}, Case{1280, 960, FrameScale::Sharp}}) {
    const FrameFit fit = fit_frame(c.width, c.height, c.scale);
    ASSERT_TRUE(fit.whole());
    const Output out = draw(frame, c.width, c.height, c.scale);
    int wrong = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const bool inside =
            x >= fit.x && x < fit.x + fit.width && y >= fit.y && y < fit.y + fit.height;
        const std::uint32_t want =
            inside ? frame[static_cast<std::size_t>((y - fit.y) / fit.prescale * kScreenWidth +
                                                    (x - fit.x) / fit.prescale)] &
                         0xFFFFFFu
                   : 0u;
        if (out.at(x, y) != want) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << c.width << "x" << c.height;
  }
}

TEST(FramePresenter, AtOtherSizesBlendsOnlyWherePixelsMeet) {
  const std::vector<std::uint32_t> frame = main_menu_frame();
  struct Case {
    int width, height;
    FrameScale scale;
  };
  // A browser-sized window, one pixel short of 2x, a 16:9 desktop, 4K,
  // smaller than one frame.
  for (const Case c : {Case{1920, 937, FrameScale::Auto}, Case{1279, 960, FrameScale::Auto},
                       Case{1920, 1080, FrameScale::Auto}, Case{3840, 2160, FrameScale::Auto},
                       Case{1300, 980, FrameScale::Sharp}, Case{600, 400, FrameScale::Auto}}) {
    const FrameFit fit = fit_frame(c.width, c.height, c.scale);
    ASSERT_FALSE(fit.whole());
    const Output out = draw(frame, c.width, c.height, c.scale);
    EXPECT_EQ(check_sharp(frame, out, fit), "") << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace corvalet::platform::sdl
