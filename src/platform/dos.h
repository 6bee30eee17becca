// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// DOS services the program uses: the search path and the command interpreter.

#include <optional>
#include <string>
#include <string_view>

namespace corvalet::platform {

// A file or directory of exactly `name` in the current directory, then in each
// PATH entry in order. Empty PATH entries are skipped.
std::optional<std::string> searchpath(std::string_view name, const char* path_env);

// Runs `line` through the interpreter named by COMSPEC (else /bin/sh) as
// `-c line` and waits for it, for five seconds at most: a command still
// running then is ended with everything in its process group. The result is
// not reported: a missing interpreter, a failing command or a stuck one is the
// same as one that ran.
void run_command(std::string_view line, const char* comspec);

}  // namespace corvalet::platform
