// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "platform/frame_expand.h"
#include "platform/screen_text.h"
#include "platform/sdl/frame_layout.h"
#include "platform/sdl/key_translation.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/window_icon.h"
#include "platform/surface.h"

namespace corvalet::platform {
namespace {

using sdl::FrameRect;

constexpr char kWindowTitle[] = "Corvalet";
constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;
// A pause wakes at least this often, so a clock that jumps cannot stall it.
constexpr int kLongestWaitSlice_ms = 250;
constexpr int kFramePitch_bytes = kScreenWidth * static_cast<int>(sizeof(std::uint32_t));

[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

sdl::WindowSize window_size_for_desktop() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return sdl::initial_window_size(0, 0);
    usable.w = mode.w;
    usable.h = mode.h;
  }
  return sdl::initial_window_size(usable.w, usable.h);
}

class SdlBackend final : public Backend {
 public:
  SdlBackend() {
    const sdl::WindowSize size = window_size_for_desktop();
    window_.reset(SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.width, size.height, SDL_WINDOW_RESIZABLE));
    if (!window_) fail("cannot open a window");
    // Smaller, rows of the screen would be dropped and its text break apart.
    SDL_SetWindowMinimumSize(window_.get(), kScreenWidth, kScreenHeight);
    set_icon();
    // No vsync: frames are shown only when they change, and waiting for the
    // display would hold up input handling for nothing.
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) fail("cannot draw in the window");
    create_texture();
    frame_argb_.fill(kOpaqueBlack);
    upload_frame();
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    redraw();
  }

  void present(const Surface& surface) override {
    if (surface.in_graphics_mode()) {
      expand_frame(surface, frame_argb_.data(), kScreenWidth);
    } else {
      frame_argb_.fill(kOpaqueBlack);
    }
    upload_frame();
    redraw();
  }

  void poll(InputSink& sink, int max_wait_ms) override {
    const bool handled = drain(sink);
    if (!handled && max_wait_ms > 0 && !sink.keys_waiting()) {
      SDL_WaitEventTimeout(nullptr, max_wait_ms);
      drain(sink);
    }
  }

  void pause(InputSink& sink, int duration_ms) override {
    const std::uint64_t end_ms = now_ms() + static_cast<std::uint64_t>(std::max(duration_ms, 0));
    for (;;) {
      drain(sink);
      // A request to close ends the pause: the program ends at once, not
      // when the title screen's 3 s are over.
      if (close_seen_) return;
      const std::uint64_t now = now_ms();
      if (now >= end_ms) return;
      const auto remaining_ms = static_cast<int>(
          std::min<std::uint64_t>(end_ms - now, static_cast<std::uint64_t>(kLongestWaitSlice_ms)));
      SDL_WaitEventTimeout(nullptr, remaining_ms);
    }
  }

  // The window's title names the screen, for the taskbar, the window
  // switcher and a screen reader.
  void show_text(const ScreenText& text) override {
    std::string title = text.name.empty() ? std::string(kWindowTitle)
                                          : std::string(kWindowTitle) + " - " + text.name;
    // Most new text (a typed digit, a turned card) leaves the name as it was.
    if (title == title_) return;
    title_ = std::move(title);
    SDL_SetWindowTitle(window_.get(), title_.c_str());
  }

  void set_cursor_visible(bool visible) override {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  }

  std::uint64_t now_ms() override { return SDL_GetTicks64(); }

 private:
  // Handles everything queued; true when there was anything at all.
  bool drain(InputSink& sink) {
    bool any = false;
    SDL_Event event{};
    while (SDL_PollEvent(&event) != 0) {
      any = true;
      handle(event, sink);
    }
    if (redraw_pending_) redraw();
    return any;
  }

  void handle(const SDL_Event& event, InputSink& sink) {
    switch (event.type) {
      case SDL_QUIT:
        close_seen_ = true;
        sink.close_requested();
        break;
      case SDL_KEYDOWN:
        if (sdl::is_fullscreen_toggle(event.key)) {
          if (event.key.repeat == 0) toggle_fullscreen();
        } else {
          keys_.key_down(event.key, sink);
        }
        break;
      case SDL_KEYUP:
        keys_.key_up(event.key, sink);
        break;
      case SDL_TEXTINPUT:
        keys_.text(event.text.text, sink);
        break;
      case SDL_MOUSEMOTION:
        move_mouse(event.motion.x, event.motion.y, sink);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
          move_mouse(event.button.x, event.button.y, sink);
          sink.mouse_button(event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          redraw_pending_ = true;
        }
        break;
      case SDL_RENDER_DEVICE_RESET:
        // The renderer has dropped its textures; rebuild from the kept frame.
        create_texture();
        upload_frame();
        redraw_pending_ = true;
        break;
      case SDL_RENDER_TARGETS_RESET:
        redraw_pending_ = true;
        break;
      case SDL_DROPFILE:
      case SDL_DROPTEXT:
        SDL_free(event.drop.file);
        break;
      default:
        break;
    }
  }

  void move_mouse(int window_x, int window_y, InputSink& sink) {
    int window_width = 0;
    int window_height = 0;
    SDL_GetWindowSize(window_.get(), &window_width, &window_height);
    int output_width = 0;
    int output_height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &output_width, &output_height);
    // Window points and renderer pixels differ on high-density displays.
    const int output_x = window_width > 0 ? window_x * output_width / window_width : window_x;
    const int output_y = window_height > 0 ? window_y * output_height / window_height : window_y;
    const sdl::ScreenPoint point =
        sdl::to_screen(sdl::fit_frame(output_width, output_height), output_x, output_y);
    sink.mouse_moved(point.x, point.y);
  }

  void toggle_fullscreen() {
    const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    redraw_pending_ = true;
  }

  // The card back in the taskbar and the window switcher. A desktop that
  // cannot take it keeps its generic icon; the program runs on.
  void set_icon() {
    const sdl::WindowIconImage& icon = sdl::kWindowIcon;
    sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(icon.rgba.data()), icon.width, icon.height, 32, icon.width * 4,
        SDL_PIXELFORMAT_RGBA32));
    if (surface) SDL_SetWindowIcon(window_.get(), surface.get());
  }

  void create_texture() {
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight));
    if (!texture_) fail("cannot create the screen texture");
  }

  void upload_frame() {
    SDL_UpdateTexture(texture_.get(), nullptr, frame_argb_.data(), kFramePitch_bytes);
  }

  void redraw() {
    redraw_pending_ = false;
    int output_width = 0;
    int output_height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &output_width, &output_height);
    const FrameRect frame = sdl::fit_frame(output_width, output_height);
    const SDL_Rect destination{frame.x, frame.y, frame.width, frame.height};
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &destination);
    SDL_RenderPresent(renderer_.get());
  }

  // Declared first so SDL outlives every object made with it.
  sdl::VideoSubsystem video_{};
  sdl::WindowPtr window_{};
  sdl::RendererPtr renderer_{};
  sdl::TexturePtr texture_{};
  // The last frame shown, kept for redrawing after a resize or a device reset.
  std::array<std::uint32_t, kScreenWidth * kScreenHeight> frame_argb_{};
  sdl::KeyTranslator keys_{};
  bool redraw_pending_ = false;
  bool close_seen_ = false;
  std::string title_ = kWindowTitle;
};

}  // namespace

std::unique_ptr<Backend> make_sdl_backend() {
  return std::make_unique<SdlBackend>();
}

}  // namespace corvalet::platform
