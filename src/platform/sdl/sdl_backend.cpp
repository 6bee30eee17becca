// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/event_waits.h"
#include "platform/frame_expand.h"
#include "platform/screen_text.h"
#include "platform/sdl/frame_layout.h"
#include "platform/sdl/frame_presenter.h"
#include "platform/sdl/key_translation.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/window_icon.h"
#include "platform/surface.h"

namespace corvalet::platform {
namespace {

constexpr char kWindowTitle[] = "Corvalet";
constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;

[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// The desktop's usable area in window points; nothing known is 0 x 0.
sdl::WindowSize desktop_area() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return {};
    usable.w = mode.w;
    usable.h = mode.h;
  }
  return {usable.w, usable.h};
}

class SdlBackend final : public Backend, private EventSource {
 public:
  explicit SdlBackend(sdl::FrameScale scale) {
    const sdl::WindowSize area = desktop_area();
    const sdl::WindowSize size = sdl::initial_window_size(area.width, area.height);
    // On a high-density display the window's pixels are the display's own,
    // not points that the desktop enlarges and blurs.
    window_.reset(SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.width, size.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) fail("cannot open a window");
    // Smaller, rows of the screen would be dropped and its text break apart.
    SDL_SetWindowMinimumSize(window_.get(), kScreenWidth, kScreenHeight);
    set_icon();
    // No vsync: frames are shown only when they change, and waiting for the
    // display would hold up input handling for nothing.
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) fail("cannot draw in the window");
    size_for_density(area);
    presenter_.emplace(renderer_.get(), scale);
    frame_argb_.fill(kOpaqueBlack);
    presenter_->upload(frame_argb_.data());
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
    presenter_->upload(frame_argb_.data());
    redraw();
  }

  void poll(InputSink& sink, int max_wait_ms) override { poll_events(*this, sink, max_wait_ms); }

  void pause(InputSink& sink, int duration_ms) override { pause_events(*this, sink, duration_ms); }

  void handle_pending(InputSink& sink) override { handle_queued(sink); }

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
  // EventSource
  bool handle_queued(InputSink& sink) override {
    bool any = false;
    SDL_Event event{};
    while (SDL_PollEvent(&event) != 0) {
      any = true;
      handle(event, sink);
    }
    if (redraw_pending_) redraw();
    return any;
  }
  void wait_for_event(int max_wait_ms, WaitKind /*kind*/) override {
    SDL_WaitEventTimeout(nullptr, max_wait_ms);
  }
  double clock_ms() override { return static_cast<double>(SDL_GetTicks64()); }
  bool close_seen() const override { return close_seen_; }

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
        presenter_->recreate();
        presenter_->upload(frame_argb_.data());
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
    sdl::WindowGeometry geometry;
    SDL_GetWindowSize(window_.get(), &geometry.window_width, &geometry.window_height);
    SDL_GetRendererOutputSize(renderer_.get(), &geometry.output_width, &geometry.output_height);
    const sdl::ScreenPoint point = sdl::to_screen(presenter_->fit(), geometry, window_x, window_y);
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

  // The first size is chosen for the desktop's pixels: on a display with
  // more pixels than points the window takes the size those pixels give.
  void size_for_density(const sdl::WindowSize& area) {
    sdl::WindowGeometry g;
    SDL_GetWindowSize(window_.get(), &g.window_width, &g.window_height);
    SDL_GetRendererOutputSize(renderer_.get(), &g.output_width, &g.output_height);
    if (g.window_width <= 0 || g.window_height <= 0 ||
        (g.output_width == g.window_width && g.output_height == g.window_height))
      return;
    const auto to_pixels = [](int points, int pixels_per, int points_per) {
      return static_cast<int>(static_cast<long long>(points) * pixels_per / points_per);
    };
    const sdl::WindowSize size =
        sdl::initial_window_size(to_pixels(area.width, g.output_width, g.window_width),
                                 to_pixels(area.height, g.output_height, g.window_height));
    SDL_SetWindowSize(window_.get(), to_pixels(size.width, g.window_width, g.output_width),
                      to_pixels(size.height, g.window_height, g.output_height));
  }

  void redraw() {
    redraw_pending_ = false;
    presenter_->draw();
  }

  // Declared first so SDL outlives every object made with it.
  sdl::VideoSubsystem video_{};
  sdl::WindowPtr window_{};
  sdl::RendererPtr renderer_{};
  std::optional<sdl::FramePresenter> presenter_{};
  // The last frame shown, kept for redrawing after a resize or a device reset.
  std::array<std::uint32_t, kScreenWidth * kScreenHeight> frame_argb_{};
  sdl::KeyTranslator keys_{};
  bool redraw_pending_ = false;
  bool close_seen_ = false;
  std::string title_ = kWindowTitle;
};

}  // namespace

std::unique_ptr<Backend> make_sdl_backend(sdl::FrameScale scale) {
  return std::make_unique<SdlBackend>(scale);
}

}  // namespace corvalet::platform
