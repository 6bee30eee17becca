// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sdl/x11_errors.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace corvalet::platform::sdl {
namespace {

XErrorHandler previous_handler = nullptr;

int pass_over_stale_wakeup(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previous_handler ? previous_handler(display, error) : 0;
}

}  // namespace

void pass_over_stale_wakeups() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || SDL_strcmp(driver, "x11") != 0) return;
  const XErrorHandler before = XSetErrorHandler(pass_over_stale_wakeup);
  // Set up twice (a second window), the chain must not point at itself.
  if (before != pass_over_stale_wakeup) previous_handler = before;
}

}  // namespace corvalet::platform::sdl
