// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Why a printer channel failed, said on stderr in one short line
// ("corvalet: printer cups: cannot reach the print server ..."), since the
// printer error screen cannot tell the causes apart. A reason is said once:
// the same reason again (a print request that reads the status more than
// once, a user who tries again) is said again only after the channel has
// worked in between or the reason has changed.

#include <string>
#include <string_view>

namespace corvalet::platform {

class FailureNote {
 public:
  explicit FailureNote(std::string channel) : channel_(std::move(channel)) {}
  void failed(std::string_view reason);
  void worked() { last_said_.clear(); }
  // One or the other, as an attempt turned out.
  void result(bool worked_now, std::string_view reason) {
    if (worked_now) {
      worked();
    } else {
      failed(reason);
    }
  }

 private:
  std::string channel_;
  std::string last_said_;
};

}  // namespace corvalet::platform
