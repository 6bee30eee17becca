// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The footer notice line of every printout; defined in data/footer_notice.cpp.

#include <string_view>

namespace corvalet::print {

// Without its line end (the printout adds "\n\n\r", or "\n\r" in the
// Classic one). At most 77 characters.
extern const std::string_view kFooterNotice;

}  // namespace corvalet::print
