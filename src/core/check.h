// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Internal checks: a fault of the program's own making (a row of a table
// that does not hold what its users take from it, an index past a table's
// end) stops the program where it happens, in debug builds and in the
// sanitizer build (CORVALET_CHECKS). They never stand for input: a key or a
// click without a meaning is dropped on purpose, by the menu that reads it.

#include <string>

#include "platform/process.h"

namespace corvalet {

#if defined(CORVALET_CHECKS) || !defined(NDEBUG)
inline constexpr bool kInternalChecks = true;
#else
inline constexpr bool kInternalChecks = false;
#endif

[[noreturn]] inline void internal_check_failed(const char* condition, const char* file, int line) {
  platform::stop_on_fault(std::string("corvalet: internal check failed at ") + file + ":" +
                          std::to_string(line) + ": " + condition);
}

}  // namespace corvalet

#if defined(CORVALET_CHECKS) || !defined(NDEBUG)
#define CORVALET_CHECK(condition) \
  ((condition) ? void(0) : ::corvalet::internal_check_failed(#condition, __FILE__, __LINE__))
#else
#define CORVALET_CHECK(condition) void(0)
#endif
