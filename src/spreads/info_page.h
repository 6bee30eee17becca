// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The text of the main menu's information page (Wisdom); defined in
// data/info_page.cpp.

#include <array>
#include <string_view>

namespace corvalet::spreads {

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
