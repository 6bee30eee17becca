#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""A print server whose one queue is slow or endless with its replies.

Requests are read whole. Status requests (Get-Printer-Attributes) are
answered at once, the queue idle and accepting jobs, unless SCOPE is "all";
every other request (a job, the question for the default queue), and with
"all" every request, gets the reply of MODE:
    dribble   a valid reply, one byte every DELAY seconds (default 0.2);
    silent    no reply, the connection held open;
    headers   a status line, then header lines without end, a byte every DELAY;
    continue  "100 Continue" without end, a byte every DELAY;
    chunked   a chunked reply whose attributes never end, a byte every DELAY;
    flood     a chunked reply whose attributes never end, as fast as it goes.
The port it listens on is written to PORT_FILE once it is ready. It ends by
itself after two minutes.

    slow_queue.py PORT_FILE MODE [DELAY [SCOPE]]
"""
import os
import struct
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from ipp_server import IppHandler, attribute, idle_printer, response, serve  # noqa: E402

GET_PRINTER_ATTRIBUTES = 0x000B


def drip(out, data):
    for byte in data:
        out.write(bytes([byte]))
        out.flush()
        time.sleep(DELAY)


def without_end(unit):
    while True:
        yield from unit


def chunk(data):
    return b"%x\r\n" % len(data) + data + b"\r\n"


class Handler(IppHandler):
    def do_POST(self):
        version, op, request_id, _ = self.read_request()
        if SCOPE != "all" and op == GET_PRINTER_ATTRIBUTES:
            self.reply(response(version, 0x0000, request_id, idle_printer()))
            return
        if MODE == "silent":
            time.sleep(120)
            return
        if MODE == "dribble":
            job = attribute(0x21, "job-id", struct.pack(">i", 1))
            job += attribute(0x23, "job-state", struct.pack(">i", 3))
            reply = response(version, 0x0000, request_id, b"\x02" + job)
            head = (f"HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n"
                    f"Content-Length: {len(reply)}\r\n\r\n").encode()
            drip(self.wfile, head + reply)
            return
        if MODE == "headers":
            drip(self.wfile, b"HTTP/1.1 200 OK\r\n")
            drip(self.wfile, without_end(b"X-Padding: more\r\n"))
            return
        if MODE == "continue":
            drip(self.wfile, without_end(b"HTTP/1.1 100 Continue\r\n\r\n"))
            return
        # A reply that opens as a printer's attributes and never closes: one
        # more attribute after another.
        head = (b"HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n"
                b"Transfer-Encoding: chunked\r\n\r\n")
        start = response(version, 0x0000, request_id, idle_printer())[:-1]
        value = attribute(0x44, "x-padding", b"media-low-report")
        if MODE == "chunked":
            self.wfile.write(head + chunk(start))
            self.wfile.flush()
            drip(self.wfile, without_end(chunk(value)))
            return
        block = chunk(value * 4096)
        self.wfile.write(head + chunk(start))
        while True:
            self.wfile.write(block)


MODE = sys.argv[2]
DELAY = float(sys.argv[3]) if len(sys.argv) > 3 else 0.2
SCOPE = sys.argv[4] if len(sys.argv) > 4 else "jobs"
threading.Timer(120, lambda: os._exit(0)).start()
serve(Handler, sys.argv[1])
