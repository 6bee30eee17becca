// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sdl/frame_presenter.h"

#include <stdexcept>
#include <string>

#include "platform/surface.h"

namespace corvalet::platform::sdl {
namespace {

// Keeps the uploaded frame in one streaming texture and, where the fit is no whole multiple, a
// second one filled on the CPU at the fit's size. An upload replaces the first and marks the
// second out of date. Each draw works out the fit afresh, so a resized output needs no call of its
// own, and refills the second only when the frame or the size has changed.
constexpr int kFramePitch_bytes = kScreenWidth * static_cast<int>(sizeof(std::uint32_t));

TexturePtr make_texture(SDL_Renderer* renderer, int width, int height) {
  TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STREAMING, width, height));
  // Every pixel is opaque: copying them as they are spares the renderer
  // blending each one.
  if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
  return texture;
}

}  // namespace

FramePresenter::FramePresenter(SDL_Renderer* renderer, FrameScale scale)
    : renderer_(renderer), scale_(scale) {
  recreate();
}

void FramePresenter::recreate() {
  // Dropping the scaled texture is enough: the next sharp draw finds none and makes it again.
  scaled_.reset();
  scaled_current_ = false;
  frame_ = make_texture(renderer_, kScreenWidth, kScreenHeight);
  if (!frame_) {
    throw std::runtime_error(std::string("cannot create the screen texture: ") + SDL_GetError());
  }
  // At a whole multiple the renderer does the enlarging alone: at 1280 x 960 every screen pixel
  // becomes a 2 x 2 block.
  SDL_SetTextureScaleMode(frame_.get(), SDL_ScaleModeNearest);
}

void FramePresenter::upload(const std::uint32_t* frame_argb) {
  // Only the pointer is kept, for a sharp draw at a new size reads the pixels again without an
  // upload.
  frame_argb_ = frame_argb;
  SDL_UpdateTexture(frame_.get(), nullptr, frame_argb, kFramePitch_bytes);
  scaled_current_ = false;
}

FrameFit FramePresenter::fit() const {
  int output_width = 0;
  int output_height = 0;
  SDL_GetRendererOutputSize(renderer_, &output_width, &output_height);
  return fit_frame(output_width, output_height, scale_);
}

void FramePresenter::draw() {
  const FrameFit frame = fit();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // Before the first upload the scaler has no pixels to read, so the texture is stretched instead.
  if (frame.whole() || frame_argb_ == nullptr) {
    const SDL_Rect destination{frame.x, frame.y, frame.width, frame.height};
    SDL_RenderCopy(renderer_, frame_.get(), nullptr, &destination);
  } else {
    draw_sharp(frame);
  }
  SDL_RenderPresent(renderer_);
}

void FramePresenter::draw_sharp(const FrameFit& frame) {
  const SDL_Rect destination{frame.x, frame.y, frame.width, frame.height};
  // A streaming texture's size is fixed, so a new size needs a new texture; a frame that only
  // moves keeps its own.
  if (!scaled_ || frame.width != scaled_fit_.width || frame.height != scaled_fit_.height) {
    scaled_ = make_texture(renderer_, frame.width, frame.height);
    scaled_current_ = false;
  }
  scaled_fit_ = frame;
  void* pixels = nullptr;
  int pitch_bytes = 0;
  // The pitch comes in bytes and may exceed the row's width, while the scaler steps in pixels. If
  // the lock fails the flag stays false, and the next draw tries again.
  if (scaled_ && !scaled_current_ &&
      SDL_LockTexture(scaled_.get(), nullptr, &pixels, &pitch_bytes) == 0) {
    scaler_.scale(frame, frame_argb_, static_cast<std::uint32_t*>(pixels),
                  pitch_bytes / static_cast<int>(sizeof(std::uint32_t)));
    SDL_UnlockTexture(scaled_.get());
    scaled_current_ = true;
  }
  // A renderer that cannot hold a texture that large still shows square
  // pixels, if not all of one size.
  SDL_RenderCopy(renderer_, scaled_current_ ? scaled_.get() : frame_.get(), nullptr, &destination);
}

}  // namespace corvalet::platform::sdl
