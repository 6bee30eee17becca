#pragma once
#include "core/screen_id.h"
namespace corvalet::spreads {
ScreenId PositionOpts(Program& p);
}
