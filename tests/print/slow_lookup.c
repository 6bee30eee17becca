// SPDX-License-Identifier: GPL-2.0-or-later
// Preloaded into the program: the lookup of the name SLOW_LOOKUP_NAME takes
// SLOW_LOOKUP_MS and then finds 127.0.0.1, as a name server that is slow to
// answer does.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <netdb.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "preload_mark.h"

typedef int Lookup(const char*, const char*, const struct addrinfo*, struct addrinfo**);

int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                struct addrinfo** found) {
  const char* slow = getenv("SLOW_LOOKUP_NAME");
  if (node && slow && strcmp(node, slow) == 0) {
    mark();
    const char* ms = getenv("SLOW_LOOKUP_MS");
    const long wait_ms = ms ? atol(ms) : 10000;
    const struct timespec pause = {wait_ms / 1000, (wait_ms % 1000) * 1000000};
    nanosleep(&pause, NULL);
    node = "127.0.0.1";
  }
  Lookup* lookup = (Lookup*)dlsym(RTLD_NEXT, "getaddrinfo");
  return lookup(node, service, hints, found);
}
