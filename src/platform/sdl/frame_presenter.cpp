// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sdl/frame_presenter.h"

#include <stdexcept>
#include <string>

#include "platform/surface.h"

namespace corvalet::platform::sdl {
namespace {

constexpr int kFramePitch_bytes = kScreenWidth * static_cast<int>(sizeof(std::uint32_t));

TexturePtr make_frame_texture(SDL_Renderer* renderer) {
  TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight));
  if (!texture) {
    throw std::runtime_error(std::string("cannot create the screen texture: ") + SDL_GetError());
  }
  // Every pixel is opaque: copying them as they are spares the renderer
  // blending each one.
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
  return texture;
}

void copy(SDL_Renderer* renderer, SDL_Texture* texture, SDL_ScaleMode mode,
          const SDL_Rect* destination) {
  SDL_SetTextureScaleMode(texture, mode);
  SDL_RenderCopy(renderer, texture, nullptr, destination);
}

}  // namespace

FramePresenter::FramePresenter(SDL_Renderer* renderer, FrameScale scale)
    : renderer_(renderer), scale_(scale) {
  recreate();
}

void FramePresenter::recreate() {
  enlarged_.reset();
  enlarged_scale_ = 0;
  enlarged_current_ = false;
  frame_ = make_frame_texture(renderer_);
}

void FramePresenter::upload(const std::uint32_t* frame_argb) {
  SDL_UpdateTexture(frame_.get(), nullptr, frame_argb, kFramePitch_bytes);
  enlarged_current_ = false;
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
  const SDL_Rect destination{frame.x, frame.y, frame.width, frame.height};
  if (frame.whole()) {
    copy(renderer_, frame_.get(), SDL_ScaleModeNearest, &destination);
  } else if (frame.prescale == 1) {
    // Smaller than one frame: nothing to enlarge.
    copy(renderer_, frame_.get(), SDL_ScaleModeLinear, &destination);
  } else {
    draw_enlarged(frame);
  }
  SDL_RenderPresent(renderer_);
}

void FramePresenter::draw_enlarged(const FrameFit& frame) {
  const SDL_Rect destination{frame.x, frame.y, frame.width, frame.height};
  if (!enlarged_ || enlarged_scale_ != frame.prescale) {
    enlarged_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      kScreenWidth * frame.prescale,
                                      kScreenHeight * frame.prescale));
    if (enlarged_) SDL_SetTextureBlendMode(enlarged_.get(), SDL_BLENDMODE_NONE);
    enlarged_scale_ = frame.prescale;
    enlarged_current_ = false;
  }
  // A renderer that cannot draw into a texture, or not one that large, still
  // shows square pixels, if not all of one size.
  if (!enlarged_) {
    copy(renderer_, frame_.get(), SDL_ScaleModeNearest, &destination);
    return;
  }
  if (!enlarged_current_) {
    SDL_SetRenderTarget(renderer_, enlarged_.get());
    copy(renderer_, frame_.get(), SDL_ScaleModeNearest, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    enlarged_current_ = true;
  }
  copy(renderer_, enlarged_.get(), SDL_ScaleModeLinear, &destination);
}

}  // namespace corvalet::platform::sdl
