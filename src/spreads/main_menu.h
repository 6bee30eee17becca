#pragma once
#include "core/screen_id.h"
namespace corvalet::spreads {
ScreenId MainOpts(Program& p);
}
