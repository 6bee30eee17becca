// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What a journal command writes on standard output, gathered and sent out in
// large pieces.

#include <string>
#include <string_view>

namespace corvalet::app::journal {

class Output {
 public:
  Output() = default;
  ~Output() { flush(); }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  Output& operator<<(std::string_view text);
  // False once anything could not be written.
  bool flush();

 private:
  std::string pending_;
  bool failed_ = false;
};

}  // namespace corvalet::app::journal
