#pragma once
#include "app/screen.h"
namespace corvalet::spreads {
ScreenId MMainOpts(Program& p);
ScreenId MPositionOpts(Program& p);
}
