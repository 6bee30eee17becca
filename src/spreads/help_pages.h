// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The texts of the eleven help pages and of the information page.

#include <array>
#include <string_view>

namespace corvalet::spreads {

inline constexpr int kMaxHelpLines = 21;

struct HelpPage {
  std::string_view prefix;  // spread prefix: "Star", "Celtic", ...
  std::string_view title;
  int line_count = 0;                                 // slots used, line k drawn at y = 125 + 15k
  std::array<std::string_view, kMaxHelpLines> lines;  // empty string = empty slot
};

inline constexpr int kHelpPages = 11;
// Defined in data/help_pages.cpp, in the order Star, QA, Class, Celtic, French,
// Daily, Week, CC, CS, PPF3, PPF9.
extern const std::array<HelpPage, kHelpPages> kHelpPageTexts;

struct InfoLine {
  int y = 0;
  std::string_view text;
};
inline constexpr int kInfoLines = 14;
struct InfoPage {
  std::string_view title;                  // "Corvalet Manual"
  std::array<InfoLine, kInfoLines> lines;  // at y 115, 130, 145, 160, 185, ...
  std::string_view disclaimer;             // colour 3 at y 430
};
extern const InfoPage kInfoPageText;

}  // namespace corvalet::spreads
