// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/journal/output.h"

#include "platform/process.h"

namespace corvalet::app::journal {
namespace {
// Text gathers in pending_ and goes out once it reaches 65536 bytes or flush() is called; after
// one failed write, later text is dropped and flush() keeps returning false.
constexpr std::size_t kPiece_bytes = 1 << 16;
}

Output& Output::operator<<(std::string_view text) {
  pending_.append(text);
  if (pending_.size() >= kPiece_bytes) flush();
  return *this;
}

bool Output::flush() {
  if (!pending_.empty() && !failed_) failed_ = !platform::write_standard_output(pending_);
  pending_.clear();
  return !failed_;
}

}  // namespace corvalet::app::journal
