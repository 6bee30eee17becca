// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Notice texts of the title screen and of the opening notice page; defined in
// data/notices.cpp.

#include <array>
#include <string_view>

namespace corvalet::app {

// Title screen, font 0 size 1 colour 15 at (73, 450): at most 61 characters so
// that it ends inside the screen.
extern const std::string_view kTitleNotice;

struct NoticeLine {
  int y = 0;
  std::string_view text;  // at most 54 characters, drawn at x 200
};
inline constexpr int kNoticeLines = 14;
struct NoticePage {
  std::string_view heading;  // Gothic size 4 at (200, 75); at most ~20 characters
  std::array<NoticeLine, kNoticeLines> lines;
};
extern const NoticePage kNoticePage;

}  // namespace corvalet::app
