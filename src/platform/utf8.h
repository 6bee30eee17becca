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

}  // namespace corvalet::platform
