#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""A print server whose one queue reads as ready but is slow with its jobs.

Status requests (Get-Printer-Attributes) are answered at once: the queue is
idle and accepting jobs. Every other request is read whole and then
    dribble  answered one byte every DELAY seconds (default 0.2);
    silent   never answered, the connection held open.
The port it listens on is written to PORT_FILE once it is ready. It ends by
itself after two minutes.

    slow_queue.py PORT_FILE dribble|silent [DELAY]
"""
import os
import struct
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from ipp_server import IppHandler, attribute, idle_printer, response, serve  # noqa: E402


class Handler(IppHandler):
    def do_POST(self):
        version, op, request_id, _ = self.read_request()
        if op == 0x000B:
            self.reply(response(version, 0x0000, request_id, idle_printer()))
            return
        if MODE == "silent":
            time.sleep(120)
            return
        job = attribute(0x21, "job-id", struct.pack(">i", 1))
        job += attribute(0x23, "job-state", struct.pack(">i", 3))
        reply = response(version, 0x0000, request_id, b"\x02" + job)
        head = (f"HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n"
                f"Content-Length: {len(reply)}\r\n\r\n").encode()
        for byte in head + reply:
            self.wfile.write(bytes([byte]))
            self.wfile.flush()
            time.sleep(DELAY)


MODE = sys.argv[2]
DELAY = float(sys.argv[3]) if len(sys.argv) > 3 else 0.2
threading.Timer(120, lambda: os._exit(0)).start()
serve(Handler, sys.argv[1])
