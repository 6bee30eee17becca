// SPDX-License-Identifier: GPL-2.0-or-later
// For the stand-ins preloaded into the program: leaves the file PRELOAD_MARK
// once the stand-in has acted, so that a test can tell it from a program that
// never called it (a sanitizer linked into the program intercepts these calls
// itself).
#ifndef CORVALET_TESTS_PRINT_PRELOAD_MARK_H
#define CORVALET_TESTS_PRINT_PRELOAD_MARK_H

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

static void mark(void) {
  static int marked = 0;
  const char* path = getenv("PRELOAD_MARK");
  if (marked || !path) return;
  marked = 1;
  const int fd = open(path, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd >= 0) close(fd);
}

#endif
