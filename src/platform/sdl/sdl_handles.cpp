#include "platform/sdl/sdl_handles.h"

#include <stdexcept>
#include <string>

namespace corvalet::platform::sdl {

VideoSubsystem::VideoSubsystem() {
  // Hints that SDL reads while starting video.
  // A reading program sits idle for long stretches; the desktop's screen saver
  // should still be allowed to come on.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  }
}

}  // namespace corvalet::platform::sdl
