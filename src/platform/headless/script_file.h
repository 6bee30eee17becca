// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The input script of a headless run, read from its file.

#include <cstddef>
#include <optional>
#include <string>

#include "platform/headless/script.h"

namespace corvalet::platform::headless {

// The longest script read: one longer was most likely not meant as one.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{64} << 20;

// The script at `path`, parsed; no path is an empty script. A file that
// cannot be read, a folder, one longer than kMaxScriptBytes (a device such
// as /dev/zero never ends) or one with a bad line is refused with
// std::runtime_error, saying why.
Script load_script(const std::optional<std::string>& path);

}  // namespace corvalet::platform::headless
