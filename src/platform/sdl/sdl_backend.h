// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The backend that shows the screen in a real desktop window.

#include <memory>

#include "platform/backend.h"
#include "platform/sdl/frame_layout.h"

namespace corvalet::platform {

// Opens the window, its frame enlarged as `scale` says. Throws
// std::runtime_error when no display can be reached.
std::unique_ptr<Backend> make_sdl_backend(sdl::FrameScale scale);

}  // namespace corvalet::platform
