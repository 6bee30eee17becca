// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The card-number chart: how the 78 cards of a full deck are numbered, the
// major cards by face value and the suit cards from 23 to 78.

#include <array>
#include <string>

namespace corvalet {
struct Program;
}

namespace corvalet::manual {

inline constexpr int kChartLines = 31;
inline constexpr int kChartWidth = 43;  // characters a line
inline constexpr int kChartLeft = 224;
inline constexpr int kChartTop = 174;

// The box, line by line, as code page 437 bytes.
const std::array<std::string, kChartLines>& chart_lines();

// Drawn over whatever is on the screen; nothing is erased first.
void Wisdom2(Program& p);

}  // namespace corvalet::manual
