// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/utf8.h"

namespace corvalet::platform {
namespace {

// Converts between UTF-8 bytes and code points. Decoding takes ASCII bytes directly and looks
// other lead bytes up in a table of multi-byte forms, which gives the length, the payload bits and
// the smallest value allowed; encoding picks the length from the value's range.
struct Form {
  unsigned char lead_mask;  // the lead byte's bits that are not payload
  unsigned char lead_bits;
  int continuation_bytes;
  char32_t smallest;  // below this the form is overlong
};
// At most one row matches a byte: 0xE2 & 0xF0 is 0xE0, the three-byte form. Continuation bytes,
// 0x80 to 0xBF, match none.
constexpr Form kForms[] = {
    {0xE0, 0xC0, 1, 0x80},
    {0xF0, 0xE0, 2, 0x800},
    {0xF8, 0xF0, 3, 0x10000},
};

}  // namespace

std::u32string decode_utf8(std::string_view text) {
  std::u32string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    const Form* form = nullptr;
    for (const Form& f : kForms) {
      if ((lead & f.lead_mask) == f.lead_bits) form = &f;
    }
    const auto length = form ? static_cast<std::size_t>(form->continuation_bytes) + 1 : 0;
    // The length is tested before the continuation bytes are read, so the loop below stays inside
    // the text.
    if (!form || i + length > text.size()) {
      ++i;
      continue;
    }
    char32_t c = lead & static_cast<unsigned char>(~form->lead_mask);
    bool well_formed = true;
    // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      well_formed = well_formed && (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    well_formed =
        well_formed && c >= form->smallest && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
    if (!well_formed) {
      // Only the lead byte is dropped, so in E2 41 42 the letters A and B survive.
      ++i;
      continue;
    }
    out.push_back(c);
    i += length;
  }
  return out;
}

void append_utf8(std::string& out, char32_t c) {
  // Replaced before the length is chosen, so U+FFFD takes the three-byte branch.
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
  const auto byte = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
  if (c < 0x80) {
    byte(c);
  } else if (c < 0x800) {
    byte(0xC0 | (c >> 6));
    byte(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    byte(0xE0 | (c >> 12));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  } else {
    byte(0xF0 | (c >> 18));
    byte(0x80 | ((c >> 12) & 0x3F));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  }
}

}  // namespace corvalet::platform
