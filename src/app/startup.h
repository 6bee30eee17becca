#pragma once

#include "app/screen.h"

namespace corvalet {
struct Program;

namespace app {
// Start-up through the opening sequence; gives the first main menu, or End
// when the display driver cannot be registered.
ScreenId Startup(Program& p);
void Initscreen(Program& p);
void Intro(Program& p);
void Title(Program& p);
void Intro2(Program& p);
void Main(Program& p);
}  // namespace app
}  // namespace corvalet
