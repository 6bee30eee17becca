// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sdl/sdl_handles.h"

#include <stdexcept>
#include <string>

namespace corvalet::platform::sdl {

VideoSubsystem::VideoSubsystem() {
  // A reading program sits idle for long stretches; the desktop's screen saver
  // should still be allowed to come on. SDL reads this while starting video.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Pixels stay square blocks however far the frame is scaled.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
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
