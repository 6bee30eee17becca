#pragma once
// The spreads' help pages and the main menu's information page.

#include <string_view>

namespace corvalet {
struct Program;
}

namespace corvalet::spreads {

// Starhelp, Celtichelp, ...: the help page of the spread with this prefix.
void DrawHelp(Program& p, std::string_view prefix);
void Wisdom(Program& p);

}  // namespace corvalet::spreads
