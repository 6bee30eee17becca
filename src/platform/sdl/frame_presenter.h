// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Draws the 640 x 480 frame into a renderer's output at the place and by the
// filter that the frame's fit gives: square pixels for a whole multiple, and
// for any other size square pixels enlarged first and then taken smoothly to
// the size, so that pixels stay crisp and even.

#include <SDL.h>

#include <cstdint>

#include "platform/sdl/frame_layout.h"
#include "platform/sdl/sdl_handles.h"

namespace corvalet::platform::sdl {

class FramePresenter {
 public:
  // Throws std::runtime_error when the renderer cannot hold the frame.
  FramePresenter(SDL_Renderer* renderer, FrameScale scale);

  // The renderer has dropped its textures (a device reset): made afresh,
  // blank until the next upload.
  void recreate();
  // The renderer has dropped what was drawn into its textures.
  void targets_lost() { enlarged_current_ = false; }
  // 640 x 480 pixels, ARGB, a row after the other.
  void upload(const std::uint32_t* frame_argb);
  // Clears the output, draws the frame and shows it.
  void draw();

  // Where the frame is now drawn.
  FrameFit fit() const;

 private:
  void draw_enlarged(const FrameFit& fit);

  SDL_Renderer* renderer_ = nullptr;
  FrameScale scale_ = FrameScale::Auto;
  TexturePtr frame_{};
  // The frame enlarged `enlarged_scale_` times with square pixels, a render
  // target kept while neither the frame nor that scale changes.
  TexturePtr enlarged_{};
  int enlarged_scale_ = 0;
  bool enlarged_current_ = false;
};

}  // namespace corvalet::platform::sdl
