// SPDX-License-Identifier: GPL-2.0-or-later
// The table the program runs with, alone in its file: a test program that
// defines spreads() itself runs every menu, printout and help page on a table
// of its own, and this file is then left out of its link.

#include "catalogue/spreads.h"

namespace corvalet::catalogue {

std::span<const Spread> spreads() {
  return kSpreadTable;
}

}  // namespace corvalet::catalogue
