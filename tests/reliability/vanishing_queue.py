#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""A print server whose one queue goes away between its status and a job.

The first STATUS_READS status requests (Get-Printer-Attributes; default 3,
as many as the program makes before it prints) find the queue idle and
accepting jobs; from then on every request finds no such queue. Each
operation is logged to LOG, one name a line. The port it listens on is
written to PORT_FILE once it is ready.

    vanishing_queue.py PORT_FILE LOG [STATUS_READS]
"""
import os
import sys
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from ipp_server import IppHandler, idle_printer, response, serve  # noqa: E402

OPS = {0x0002: "print-job", 0x0005: "create-job", 0x0006: "send-document",
       0x0008: "cancel-job", 0x000B: "get-printer-attributes", 0x4001: "cups-get-default"}


class Handler(IppHandler):
    def do_POST(self):
        version, op, request_id, _ = self.read_request()
        with open(sys.argv[2], "a") as log:
            log.write(OPS.get(op, hex(op)) + "\n")
        with lock:
            global status_reads
            present = op == 0x000B and status_reads > 0
            status_reads -= 1 if present else 0
        if present:
            self.reply(response(version, 0x0000, request_id, idle_printer()))
        else:
            self.reply(response(version, 0x0406, request_id))  # client-error-not-found


status_reads = int(sys.argv[3]) if len(sys.argv) > 3 else 3
lock = threading.Lock()
serve(Handler, sys.argv[1])
