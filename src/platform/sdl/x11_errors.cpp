// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/sdl/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

namespace corvalet::platform::sdl {
namespace {

XErrorHandler previous_handler = nullptr;

int pass_over_stale_wakeup(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previous_handler ? previous_handler(display, error) : 0;
}

}  // namespace

void pass_over_stale_wakeups() {
  // SDL loads Xlib itself when it finds an X server, and the program does not
  // link it, so that it needs no Xlib where there is no X: it is loaded here
  // the way SDL loads it, and SDL then finds it loaded. The handler must be in
  // place before SDL starts its video: SDL keeps the handler it found and puts
  // it back as it shuts down, before it closes the connection that sent the
  // wake-ups, which is when their errors are read.
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (xlib == nullptr) return;
  using SetHandler = XErrorHandler (*)(XErrorHandler);
  const auto set_handler = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetErrorHandler"));
  if (set_handler == nullptr) {
    dlclose(xlib);
    return;
  }
  // The handle is kept: the handler must stay valid as long as Xlib is loaded.
  const XErrorHandler before = set_handler(pass_over_stale_wakeup);
  // Set up twice (a second window), the chain must not point at itself.
  if (before != pass_over_stale_wakeup) previous_handler = before;
}

}  // namespace corvalet::platform::sdl
