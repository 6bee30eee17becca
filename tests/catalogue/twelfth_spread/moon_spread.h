// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The twelfth spread of the test table (twelve_spreads.cpp).

#include "catalogue/spreads.h"

namespace corvalet::catalogue {

const Spread& moon_spread();

}  // namespace corvalet::catalogue
