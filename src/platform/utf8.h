// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Text as window systems hand it over: UTF-8.

#include <string>
#include <string_view>

namespace corvalet::platform {

// The code points of the text. A byte that does not start a well-formed
// character (stray continuation, overlong form, surrogate, past U+10FFFF, cut
// short) is skipped, and decoding goes on with the next byte.
std::u32string decode_utf8(std::string_view text);

// Appends the UTF-8 form of a code point; one that is no character (a
// surrogate, past U+10FFFF) appends U+FFFD.
void append_utf8(std::string& out, char32_t code_point);

}  // namespace corvalet::platform
