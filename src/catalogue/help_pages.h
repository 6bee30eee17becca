// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The spreads' help pages (Starhelp, Celtichelp, ...): defined in
// data/help_pages.cpp, each named by its spread's row.

#include <array>
#include <string_view>

namespace corvalet::catalogue {

inline constexpr int kMaxHelpLines = 21;

struct HelpPage {
  std::string_view title;
  int line_count = 0;                                 // slots used, line k drawn at y = 125 + 15k
  std::array<std::string_view, kMaxHelpLines> lines;  // empty string = empty slot
};

extern const HelpPage kStarHelp;
extern const HelpPage kQAHelp;
extern const HelpPage kClassHelp;
extern const HelpPage kCelticHelp;
extern const HelpPage kFrenchHelp;
extern const HelpPage kDailyHelp;
extern const HelpPage kWeekHelp;
extern const HelpPage kCCHelp;
extern const HelpPage kCSHelp;
extern const HelpPage kPPF3Help;
extern const HelpPage kPPF9Help;

}  // namespace corvalet::catalogue
