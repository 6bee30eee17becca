// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// DOS services the program uses: the search path and the command interpreter.

#include <optional>
#include <string>
#include <string_view>

#include "platform/wait_hook.h"

namespace corvalet::platform {

// A file or directory of exactly `name` in the current directory, then in each
// PATH entry in order. Empty PATH entries are skipped.
std::optional<std::string> searchpath(std::string_view name, const char* path_env);

// Runs `line` through the interpreter named by COMSPEC (else /bin/sh) as
// `-c line` and waits for it, for five seconds at most, calling `wait` every
// few milliseconds meanwhile. A command still running when the five seconds
// are up, when `wait` says the user asked to end the program, or when a
// signal comes that ends the program by default, is ended with everything in
// its process group; such a signal then ends the program as usual. The result
// is not reported: a missing interpreter, a failing command or a stuck one is
// the same as one that ran. Desktop only (interpreter.cpp).
void run_command(std::string_view line, const char* comspec, WaitHook& wait);

}  // namespace corvalet::platform
