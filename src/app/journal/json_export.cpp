// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/journal/json_export.h"

#include "platform/utf8.h"

namespace corvalet::app::journal {

// Builds one JSON object per entry by joining text, with no line break after it; export_all adds
// the commas and brackets around the objects. Each text value passes through json_string, which
// adds the quotes and the escapes, while numbers, true, false and null are written bare. The cards
// come from e.cards, not from shown_cards() as in the plain text.
std::string json_string(std::string_view text) {
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string out = "\"";
  // JSON is UTF-8: a byte that starts no character (a note typed in another
  // encoding) is left out.
  for (const char32_t c : platform::decode_utf8(text)) {
    switch (c) {
      case U'"':
        out += "\\\"";
        break;
      case U'\\':
        out += "\\\\";
        break;
      case U'\n':
        out += "\\n";
        break;
      case U'\r':
        out += "\\r";
        break;
      case U'\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          platform::append_utf8(out, c);
        }
    }
  }
  return out + "\"";
}

std::string entry_json(const platform::journal::Entry& entry) {
  const auto& e = entry.summary;
  std::string cards;
  for (const auto& card : e.cards) {
    // Adds the comma before each card but the first, so an empty list stays "[]".
    if (!cards.empty()) cards += ", ";
    cards += "{\"number\": " + std::to_string(card.number) +
             ", \"reversed\": " + (card.reversed ? "true" : "false") + "}";
  }
  // The keys are the same for each entry: a missing seed is written as null, not left out.
  return "{\"number\": " + std::to_string(e.number) + ", \"kept_at\": " + json_string(e.kept_at) +
         ", \"spread\": {\"letter\": " + json_string(std::string(1, e.spread_letter)) +
         ", \"name\": " + json_string(e.spread_name) + "}" +
         ", \"source\": " + json_string(platform::journal::source_name(e.source)) +
         ", \"seed_s\": " + (entry.seed_s ? std::to_string(*entry.seed_s) : "null") +
         ", \"positions\": " + std::to_string(e.position_count) + ", \"cards\": [" + cards +
         "], \"printout\": " + json_string(entry.printout) +
         ", \"note\": " + json_string(entry.note) + "}";
}

}  // namespace corvalet::app::journal
