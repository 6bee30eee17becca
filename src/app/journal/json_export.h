// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// An entry as a JSON object, for `export --json`.

#include <string>
#include <string_view>

#include "platform/journal/journal_store.h"

namespace corvalet::app::journal {

std::string json_string(std::string_view text);
std::string entry_json(const platform::journal::Entry& entry);

}  // namespace corvalet::app::journal
