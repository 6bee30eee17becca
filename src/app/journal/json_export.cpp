// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/journal/json_export.h"

#include <array>

namespace corvalet::app::journal {

std::string json_string(std::string_view text) {
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xF];
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string entry_json(const platform::journal::Entry& entry) {
  const auto& e = entry.summary;
  std::string cards;
  for (const auto& card : e.cards) {
    if (!cards.empty()) cards += ", ";
    cards += "{\"number\": " + std::to_string(card.number) +
             ", \"reversed\": " + (card.reversed ? "true" : "false") + "}";
  }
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
