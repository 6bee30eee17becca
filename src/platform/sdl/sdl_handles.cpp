// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sdl/sdl_handles.h"

#include <stdexcept>
#include <string>

#include "platform/sdl/x11_errors.h"

namespace corvalet::platform::sdl {

VideoSubsystem::VideoSubsystem() {
  // A reading program sits idle for long stretches; the desktop's screen saver
  // should still be allowed to come on. SDL reads this while starting video.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Pixels stay square blocks however far the frame is scaled.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  // One 640 x 480 frame, shown only when it changes, is drawn fastest and in
  // the least memory by the software renderer straight into the window's
  // shared-memory image: an OpenGL renderer (a software GL driver on machines
  // without a GPU) costs five times the memory and more CPU per frame. Both
  // hints are needed, or the software renderer's window surface is itself an
  // OpenGL texture. A user's SDL_RENDER_DRIVER or SDL_FRAMEBUFFER_ACCELERATION
  // in the environment still wins: hints set here never override those.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A card program gains nothing from asking the compositor to stand aside,
  // which SDL does by default.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // On a Wayland desktop a window through its X server is drawn at one point
  // a pixel and enlarged, blurred, on a high-density display; a Wayland window
  // of its own has the display's pixels. X stays the choice elsewhere, and a
  // user's SDL_VIDEODRIVER still wins.
  if (SDL_getenv("WAYLAND_DISPLAY") != nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland,x11");
  pass_over_stale_wakeups();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  }
  // Without a display SDL falls back to drivers that show nothing, and the
  // program would run unseen. Those count only when asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  const bool invisible = driver != nullptr &&
                         (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
  if (invisible && (requested == nullptr || SDL_strcasecmp(requested, driver) != 0)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open a window: no display is available");
  }
}

}  // namespace corvalet::platform::sdl
