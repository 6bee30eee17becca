#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Runs a command and writes the largest resident set it reached, in KiB, to
RSS_FILE; ends with the command's status (128 + N when signal N ended it).

    max_rss.py RSS_FILE COMMAND [ARG...]
"""
import resource
import subprocess
import sys

status = subprocess.call(sys.argv[2:])
with open(sys.argv[1], "w") as f:
    f.write(str(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss))
sys.exit(128 - status if status < 0 else status)
