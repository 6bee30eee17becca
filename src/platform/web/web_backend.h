// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The backend that shows the screen on a web page's canvas and takes the
// page's keyboard and mouse events.

#include <memory>
#include <string_view>

#include "platform/backend.h"

namespace corvalet::platform::web {

std::unique_ptr<Backend> make_web_backend();

// Tells the page the run is over: it clears the canvas and offers a new start.
void report_program_end(int code, std::string_view message);

}  // namespace corvalet::platform::web
