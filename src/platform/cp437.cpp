// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/cp437.h"

#include <algorithm>

#include "platform/cp437_data.h"

namespace corvalet::platform {

// Maps characters through the generated tables: a binary search from Unicode, which needs that
// table sorted, and a direct index back.
std::optional<std::uint8_t> cp437_from_unicode(char32_t code_point) {
  const auto table = cp437_data::kUnicodeToCp437;
  const auto at = std::lower_bound(
      table.begin(), table.end(), code_point,
      [](const cp437_data::UnicodeToCp437& entry, char32_t c) { return entry.code_point < c; });
  // The search stops at the first entry not below code_point, which may be a larger one.
  if (at == table.end() || at->code_point != code_point) return std::nullopt;
  return at->position;
}

char32_t unicode_from_cp437(std::uint8_t position) {
  return cp437_data::kCp437ToUnicode[position];
}

}  // namespace corvalet::platform
