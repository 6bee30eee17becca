// SPDX-License-Identifier: GPL-2.0-or-later
// Preloaded into the program: every write to the file ONE_BYTE_PRINTER names
// takes a single byte and a millisecond, as a printer port does that takes
// its bytes one at a time and never refuses one.
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include "preload_mark.h"

static int is_the_printer(int fd) {
  static int known = 0;
  static struct stat printer;
  if (!known) {
    const char* path = getenv("ONE_BYTE_PRINTER");
    known = path && stat(path, &printer) == 0 ? 1 : -1;
  }
  struct stat info;
  return known == 1 && fstat(fd, &info) == 0 && info.st_dev == printer.st_dev &&
         info.st_ino == printer.st_ino;
}

ssize_t write(int fd, const void* bytes, size_t count) {
  if (count > 1 && is_the_printer(fd)) {
    const struct timespec pause = {0, 1000000};
    nanosleep(&pause, NULL);
    count = 1;
    mark();
  }
  return syscall(SYS_write, fd, bytes, count);
}
