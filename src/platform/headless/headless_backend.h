// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// No window: input from a script, time on a virtual clock, snapshots as PNG.

#include <memory>

#include "platform/backend.h"
#include "platform/headless/script.h"

namespace corvalet::platform::headless {

std::unique_ptr<Backend> make_headless_backend(Script script);

}  // namespace corvalet::platform::headless
