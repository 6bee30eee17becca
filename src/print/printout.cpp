// SPDX-License-Identifier: GPL-2.0-or-later
#include "print/printout.h"

#include <string_view>

#include "catalogue/spreads.h"
#include "core/program.h"
#include "platform/printer.h"
#include "print/card_block.h"
#include "print/footer_notice.h"

namespace corvalet::print {
namespace {

constexpr std::string_view kFooterStart = "\n\n\r";
constexpr std::string_view kClosingLine = "Not for Commercial use - For Entertainment Only \n\n\r";

// Int1..Int13: the card of that position, in its orientation, through the
// same variables the card panel uses.
void IntN(Program& p, platform::Printer& out, int position) {
  const auto index = static_cast<std::size_t>(position - 1);
  p.state.Positive = p.state.P[index];
  p.state.CardNumber_printing = p.state.CardNumber[index];
  Header(out, p.state.CardNumber_printing, p.state.Positive);
}

void PrintSpread(Program& p, platform::Printer& out, const catalogue::Spread& spread) {
  out.write(spread.print_title);
  for (int position = 1; position <= spread.position_count(); ++position) {
    out.write(spread.positions[static_cast<std::size_t>(position - 1)].print_heading);
    IntN(p, out, position);
  }
  out.write(kFooterStart);
  out.write(kFooterNotice);
  out.write(spread.footer_notice_end);
  out.write(kClosingLine);
}

}  // namespace

bool Print(Program& p) {
  const catalogue::Spread* spread = catalogue::spread_by_print_code(p.state.SendBack);
  platform::Printer* out = p.pc.printer();
  if (!spread) return true;
  if (!out) return false;
  out->begin_job();
  PrintSpread(p, *out, *spread);
  return out->end_job();
}

}  // namespace corvalet::print
