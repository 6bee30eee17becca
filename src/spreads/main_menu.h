// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "core/screen_id.h"
namespace corvalet::spreads {
ScreenId MainOpts(Program& p);
}
