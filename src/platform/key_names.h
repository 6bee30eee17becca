// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The keys without a character that the front ends name one by one, under the
// names each front end gives them: one table, so that a key added for the
// window is added for the page too.

#include <optional>
#include <string_view>

#include "platform/desktop_keyboard.h"

namespace corvalet::platform {

enum class KeyNamer : std::uint8_t {
  PageKey,   // a browser's KeyboardEvent.key: what the key means
  PageCode,  // a browser's KeyboardEvent.code: where the key is, for keys told apart by place
  Window,    // SDL's key name (SDL_GetKeyName) in the desktop window
};

// The key `namer` calls `name`, when it is one of the table's.
std::optional<DesktopKey> named_key(KeyNamer namer, std::string_view name);

}  // namespace corvalet::platform
