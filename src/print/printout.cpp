// SPDX-License-Identifier: GPL-2.0-or-later
#include "print/printout.h"

#include <string>
#include <string_view>

#include "catalogue/spreads.h"
#include "core/check.h"
#include "core/program.h"
#include "print/card_block.h"
#include "print/footer_notice.h"
#include "print/printed_reading.h"

namespace corvalet::print {
namespace {

constexpr std::string_view kFooterStart = "\n\n\r";
constexpr std::string_view kClosingLine = "Not for Commercial use - For Entertainment Only \n\n\r";

// Int1..Int13: the card of that position, in its orientation, through the
// same variables the card panel uses.
void IntN(State& state, std::string& out, int position) {
  CORVALET_CHECK(position >= 1 && position <= kPositions);
  const auto index = static_cast<std::size_t>(position - 1);
  state.Positive = state.P[index];
  state.CardNumber = state.CardNumberN[index];
  Header(out, state.CardNumber, state.Positive);
}

}  // namespace

std::string printout_text(State& state, const catalogue::Spread& spread) {
  std::string out;
  out.append(spread.print_title);
  for (int position = 1; position <= spread.position_count(); ++position) {
    out.append(spread.positions[static_cast<std::size_t>(position - 1)].print_heading);
    IntN(state, out, position);
  }
  out.append(kFooterStart);
  out.append(kFooterNotice);
  out.append(spread.footer_notice_end);
  out.append(kClosingLine);
  return out;
}

bool Print(Program& p, const catalogue::Spread& spread, InputMode mode) {
  // Built whole before any of it goes out, so that the printer gets it as
  // one job and a file as one append.
  const std::string printout = printout_text(p.state, spread);
  return p.pc.print(printout, printed_reading(p.state, spread, mode));
}

}  // namespace corvalet::print
