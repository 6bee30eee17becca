// SPDX-License-Identifier: GPL-2.0-or-later
// The entry field over key sequences: what it confirms, what it shows and what
// it leaves alone.

#include <gtest/gtest.h>

#include <string>

#include "console_cells.h"
#include "manual/field_editor.h"
#include "support/machine.h"

namespace corvalet::manual {
namespace {

// Plays key scripts into the lookup's two-digit entry field and checks both what it hands back and
// what it leaves on screen. run_field sets up a machine, calls input once and gathers the outcome
// in an Edit; the table covers entries confirmed with Enter, and separate tests cover leaving by
// Esc and by q. The last test is about writech, which puts a character in a console cell.
constexpr int kColumn = 77;
constexpr int kRow = 9;

struct Edit {
  FieldOutcome outcome = FieldOutcome::Confirmed;
  std::string result;
  // 1 after a confirmed entry, 2 when the field was left by Esc or q.
  std::int16_t ok = 0;
  std::string shown;  // the field's two cells afterwards
  std::int16_t card_number = 0;
};

struct Setup {
  std::string script;
  // The caller's string as it stood before the field opened; it survives an empty Enter, Esc and
  // q.
  std::string result_before;
  std::string shown_before;  // console text already in the field's cells
  // "int" in any case accepts digits; with "char" the field takes none.
  std::string typ;
};

Edit run_field(const Setup& setup) {
  corvalet::testing::Machine m({}, setup.script);
  Program& p = m.program();
  platform::Pc& pc = m.pc();
  p.g().init_mode();
  // A value other than 0, so that a reset by Esc can be told from a number left alone.
  p.state.card_number = 12;
  if (!setup.shown_before.empty()) {
    pc.console().gotoxy(kColumn, kRow);
    pc.cputs(setup.shown_before);
  }
  Edit e;
  // input both reads and writes this string, so it must hold the earlier entry before the call.
  e.result = setup.result_before;
  e.outcome = input(p, 2, kColumn, kRow, setup.typ, e.result, e.ok);
  // Read back from the pixels, so it tells what is really drawn; a blank cell reads as a space.
  e.shown = testing::text_at(pc.gfx().pixels(), kColumn, kRow, 2);
  e.card_number = p.state.card_number;
  return e;
}

struct Case {
  const char* name = "";
  Setup setup;
  std::string result;
  std::string shown;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class FieldKeys : public ::testing::TestWithParam<Case> {};

// Result and cells are compared separately because they can differ: an empty Enter over an earlier
// "12" keeps "12" as the result while the cells go blank. In the full-field case, "12", backspace
// and 7 give "17", as only the second digit was taken back.
TEST_P(FieldKeys, ConfirmsAndShows) {
  const Case& c = GetParam();
  const Edit e = run_field(c.setup);
  EXPECT_EQ(e.outcome, FieldOutcome::Confirmed);
  EXPECT_EQ(e.ok, 1);
  EXPECT_EQ(e.result, c.result);
  EXPECT_EQ(e.shown, c.shown);
  EXPECT_EQ(e.card_number, 12) << "only Esc touches the lookup's number";
}

// Columns: name; keys; result and field text before; type; result and field text after.
INSTANTIATE_TEST_SUITE_P(
    Sequences, FieldKeys,
    ::testing::Values(
        Case{"ThirdDigitIgnored", {"text 123\nkey enter\n", "", "", "int"}, "12", "12"},
        Case{"BackspaceOnEmptyField",
             {"key backspace\nkey 5\nkey enter\n", "", "", "int"},
             "5",
             "5 "},
        Case{"BackspaceThenDigitSameCell",
             {"key 1\nkey backspace\nkey 2\nkey enter\n", "", "", "int"},
             "2",
             "2 "},
        Case{"BackspaceFreesAFullField",
             {"text 12\nkey backspace\nkey 7\nkey enter\n", "", "", "int"},
             "17",
             "17"},
        Case{"LettersSignsCapitalsIgnored",
             {"text aQZ-+. x\nkey tab\nkey right\nkey f1\nkey 4\nkey enter\n", "", "", "int"},
             "4",
             "4 "},
        Case{"EmptyEnterFirstTime", {"key enter\n", "", "", "int"}, "", "  "},
        Case{"EmptyEnterKeepsEarlierEntry", {"key enter\n", "12", "12", "int"}, "12", "  "},
        Case{"FirstDigitBlanksOldDigits", {"key 3\nkey enter\n", "", "99", "int"}, "3", "3 "},
        Case{"TypeComparedWithoutCase", {"key 8\nkey enter\n", "", "", "INT"}, "8", "8 "},
        Case{"OtherTypesAcceptNothing", {"key 8\nkey enter\n", "5", "", "char"}, "5", "  "},
        Case{"ChartLeavesEditingGoing",
             {"key 1\nkey z\nkey 2\nkey enter\n", "", "", "int"},
             "12",
             "12"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(FieldEditor, EscLeavesForTheMainMenuAndForgetsTheNumber) {
  const Edit e = run_field({"key 4\nkey esc\n", "12", "", "int"});
  EXPECT_EQ(e.outcome, FieldOutcome::LeaveToMain);
  EXPECT_EQ(e.ok, 2);
  // The 4 typed before Esc is dropped: digits reach the result only on Enter.
  EXPECT_EQ(e.result, "12");
  EXPECT_EQ(e.card_number, 0);
}

TEST(FieldEditor, LowerCaseQuitsAtOnce) {
  const Edit e = run_field({"key 4\nkey q\n", "12", "", "int"});
  // ok is 2 here as it is after Esc, so the outcome alone tells quitting from going to the main
  // menu.
  EXPECT_EQ(e.outcome, FieldOutcome::Quit);
  EXPECT_EQ(e.ok, 2);
  EXPECT_EQ(e.result, "12");
}

TEST(Writech, AttributeZeroKeepsTheCellsAttribute) {
  corvalet::testing::Machine m;
  Program& p = m.program();
  platform::Pc& pc = m.pc();
  p.g().init_mode();
  pc.console().gotoxy(10, 3);
  // Gives the cell a known attribute, which the write with attribute 0 must then leave in place.
  pc.write_char_attr('A', 0x1E);
  writech(p, 'B', 0);
  EXPECT_EQ(pc.console().read_char_attr().character, 'B');
  EXPECT_EQ(pc.console().read_char_attr().attribute, 0x1E);
  // The cursor has not moved, so the next writech lands on the same cell.
  EXPECT_EQ(pc.console().wherex(), 10);
  writech(p, 'C', 0x04);
  EXPECT_EQ(pc.console().read_char_attr().attribute, 0x04);
}

}  // namespace
}  // namespace corvalet::manual
