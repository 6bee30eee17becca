// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Draws the 640 x 480 frame into a renderer's output at the place and by the
// filter that the frame's fit gives: square pixels for a whole multiple, and
// at any other size the sharp scaler's crisp, even pixels.

#include <SDL.h>

#include <cstdint>

#include "platform/sdl/frame_layout.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sharp_scaler.h"

namespace corvalet::platform::sdl {

class FramePresenter {
 public:
  // Throws std::runtime_error when the renderer cannot hold the frame.
  FramePresenter(SDL_Renderer* renderer, FrameScale scale);

  // The renderer has dropped its textures (a device reset): made afresh,
  // blank until the next upload.
  void recreate();
  // 640 x 480 pixels, ARGB, a row after the other. They are read again by
  // the draws that follow, so they must stay until the next upload.
  void upload(const std::uint32_t* frame_argb);
  // Clears the output, draws the frame and shows it.
  void draw();

  // Where the frame is now drawn.
  FrameFit fit() const;

 private:
  void draw_sharp(const FrameFit& fit);

  SDL_Renderer* renderer_ = nullptr;
  FrameScale scale_ = FrameScale::Auto;
  const std::uint32_t* frame_argb_ = nullptr;
  TexturePtr frame_{};
  // The frame at the fit's size, kept while neither the frame nor the size
  // changes.
  TexturePtr scaled_{};
  FrameFit scaled_fit_{};
  bool scaled_current_ = false;
  SharpScaler scaler_{};
};

}  // namespace corvalet::platform::sdl
