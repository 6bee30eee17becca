// SPDX-License-Identifier: GPL-2.0-or-later
// The spread table's own check: every key and every code of either input mode
// names one spread alone, and the main menu's cells tile its bar. The
// program's table passes (data/spreads.cpp checks it as it compiles); a copy
// with one fault planted in it does not.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "catalogue/spreads.h"

namespace corvalet::catalogue {
namespace {

// Tries table_fault on tables with one known fault each. A Planted pairs a name with a function
// that alters the table and the message the check has to give for it. PlantedFault copies the
// program's rows and manual entry, lets the function alter the copies and compares the returned
// text. A separate test puts the untouched tables through the same check, which shows that a fault
// found in a copy comes from the plant.
struct Planted {
  const char* name;
  // Gets both copies, since some rules set a spread against the manual's entry; TheLookupsChoice,
  // for one, gives the Classic row the manual's own choice code. A new plant should break a single
  // rule and leave the others whole, or the message may be another rule's.
  std::function<void(std::vector<Spread>&, ManualEntry&)> plant;
  // Compared as a whole, so rewording a message in table_fault means rewording it here too.
  std::string_view fault;
};

void PrintTo(const Planted& p, std::ostream* out) {
  *out << p.name;
}

// Both names are checked because they can be different tables: spreads() is what the program runs
// with, and the twelve-spread test program defines it with one row more than kSpreadTable.
TEST(TableCheck, TheProgramsTablePasses) {
  EXPECT_EQ(table_fault(kSpreadTable, kManualEntry), "");
  EXPECT_EQ(table_fault(spreads(), kManualEntry), "");
}

class PlantedFault : public ::testing::TestWithParam<Planted> {};

// KeyboardPrintIsAnotherMousePrint shows the course of a case: the Classic's keyboard print code
// becomes the Star's mouse code, 3, while its own mouse code stays 1, so the row's two codes still
// differ and the clash between rows is what is left to report.
TEST_P(PlantedFault, IsFound) {
  // A fresh copy for each case, because kSpreadTable is constant and no plant may carry over into
  // the next case. The plants pick rows by index, so they count on the table's order.
  std::vector<Spread> table(kSpreadTable.begin(), kSpreadTable.end());
  ManualEntry manual = kManualEntry;
  GetParam().plant(table, manual);
  EXPECT_EQ(table_fault(table, manual), GetParam().fault);
}

// Rows 0 and 5 are the Star and the Classic spreads.
INSTANTIATE_TEST_SUITE_P(
    Spreads, PlantedFault,
    ::testing::Values(
        Planted{"KeyTwice", [](auto& rows, auto&) { rows[5].key = rows[0].key; },
                "two spreads have the same key"},
        Planted{"TheLookupsKey", [](auto& rows, auto&) { rows[5].key = 'L'; },
                "a spread's key is not a capital letter of its own"},
        Planted{"TheQuitKey", [](auto& rows, auto&) { rows[5].key = 'Q'; },
                "a spread's key is not a capital letter of its own"},
        Planted{"LowerCaseKey", [](auto& rows, auto&) { rows[5].key = 'x'; },
                "a spread's key is not a capital letter of its own"},
        Planted{"KeyboardOptTwice",
                [](auto& rows, auto&) { rows[5].keyboard.opt = rows[0].keyboard.opt; },
                "two spreads share an opt code"},
        Planted{"MouseOptIsAnotherKeyboardOpt",
                [](auto& rows, auto&) { rows[5].mouse.opt = rows[0].keyboard.opt; },
                "two spreads share an opt code"},
        Planted{"BothModesOneOpt",
                [](auto& rows, auto&) { rows[5].mouse.opt = rows[5].keyboard.opt; },
                "a spread's opt codes are not two codes of its own"},
        Planted{"NoOpt", [](auto& rows, auto&) { rows[5].keyboard.opt = 0; },
                "a spread's opt codes are not two codes of its own"},
        // The fault a fixed offset between the modes' codes made: a twelfth
        // spread's keyboard print code is the first spread's mouse one.
        Planted{"KeyboardPrintIsAnotherMousePrint",
                [](auto& rows, auto&) { rows[5].keyboard.print_code = rows[0].mouse.print_code; },
                "two spreads share a print code"},
        Planted{"MousePrintTwice",
                [](auto& rows, auto&) { rows[5].mouse.print_code = rows[0].mouse.print_code; },
                "two spreads share a print code"},
        Planted{"BothModesOnePrintCode",
                [](auto& rows, auto&) { rows[5].mouse.print_code = rows[5].keyboard.print_code; },
                "a spread's print codes are not two codes of its own"},
        Planted{"ChoiceTwice",
                [](auto& rows, auto&) { rows[5].main_cell.choice = rows[0].main_cell.choice; },
                "two spreads share a mouse choice"},
        Planted{
            "TheLookupsChoice",
            [](auto& rows, auto& lookup) { rows[5].main_cell.choice = lookup.main_cell.choice; },
            "a spread's mouse choice is not a code of its own"},
        Planted{"TheQuitCellsChoice", [](auto& rows, auto&) { rows[5].main_cell.choice = 1; },
                "a spread's mouse choice is the main menu's own"},
        Planted{"NoPositions", [](auto& rows, auto&) { rows[5].positions = {}; },
                "a spread has no positions or more than thirteen"},
        Planted{"TwoCellsInOnePlace",
                [](auto& rows, auto&) { rows[5].main_cell.column = rows[4].main_cell.column; },
                "two main-menu cells start in the same place"},
        Planted{"ALabelTooLong",
                [](auto& rows, auto&) { rows[0].main_cell.label = "A. Star Spread"; },
                "a main-menu label does not fit its cell"},
        Planted{"TheLookupsLabelTooLong",
                [](auto&, auto& lookup) { lookup.main_cell.label = "L. Manual lookup"; },
                "a main-menu label does not fit its cell"},
        Planted{"ALineThatDoesNotStartAtTheEdge",
                [](auto& rows, auto&) { rows[0].main_cell.column = 1; },
                "a line of the main menu's cells does not start at the bar's left edge"},
        Planted{"AThirdLine", [](auto& rows, auto&) { rows[5].main_cell.line = 2; },
                "a main-menu cell is on neither line"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace corvalet::catalogue
