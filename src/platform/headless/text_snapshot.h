// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

#include "platform/screen_text.h"

namespace corvalet::platform::headless {

// What the screen says as a UTF-8 text file: its name on the first line
// (empty when it has none), then its lines in reading order. False when it
// cannot be written.
bool write_text_snapshot(const std::string& path, const ScreenText& text);

}  // namespace corvalet::platform::headless
