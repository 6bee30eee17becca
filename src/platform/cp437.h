// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Code page 437, the character set of the screen, the printer and the keyboard
// buffer, as reached from Unicode. No window system in here: every backend
// that receives Unicode text maps it the same way.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvalet::platform {

// The position that shows the character: its own, or the one console-data's
// table lets stand in for it (A for an accented capital the code page lacks,
// E1 for both beta and sharp s). Nothing for a character the table leaves out.
std::optional<std::uint8_t> cp437_from_unicode(char32_t code_point);

// The character a position shows: box lines as box lines, 0xE1 as beta.
char32_t unicode_from_cp437(std::uint8_t position);

}  // namespace corvalet::platform
