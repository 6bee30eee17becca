#pragma once
#include "app/screen.h"
namespace corvalet::spreads {
ScreenId MainOpts(Program& p);
}
