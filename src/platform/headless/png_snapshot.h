// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

namespace corvalet::platform {
class Surface;
}

namespace corvalet::platform::headless {

// The screen as a 640x480 indexed PNG: pixel value = colour index, PLTE = the
// palette's current colours scaled to 0..255. False when it cannot be written.
bool write_snapshot(const std::string& path, const Surface& surface);

}  // namespace corvalet::platform::headless
