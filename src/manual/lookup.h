#pragma once
#include "app/screen.h"
namespace corvalet::manual {
ScreenId ManualSet(Program& p);
ScreenId ManualRead(Program& p);
}
