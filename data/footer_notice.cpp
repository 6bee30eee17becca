// SPDX-License-Identifier: GPL-2.0-or-later
// The footer notice line of every printout.

#include "print/footer_notice.h"

namespace corvalet::print {

const std::string_view kFooterNotice = "Corvalet (c) 2026 Quillmere - a reading for reflection";

}  // namespace corvalet::print
