#pragma once
#include "app/screen.h"
namespace corvalet::spreads {
ScreenId PositionOpts(Program& p);
}
