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
import http.server
import os
import struct
import sys
import threading

OPS = {0x0002: "print-job", 0x0005: "create-job", 0x0006: "send-document",
       0x0008: "cancel-job", 0x000B: "get-printer-attributes", 0x4001: "cups-get-default"}


def attribute(tag, name, value):
    name = name.encode()
    return struct.pack(">BH", tag, len(name)) + name + struct.pack(">H", len(value)) + value


def response(version, status, request_id, printer=b""):
    body = version + struct.pack(">HI", status, request_id) + b"\x01"
    body += attribute(0x47, "attributes-charset", b"utf-8")
    body += attribute(0x48, "attributes-natural-language", b"en")
    if printer:
        body += b"\x04" + printer
    return body + b"\x03"


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def read_body(self):
        if self.headers.get("Transfer-Encoding", "").lower() == "chunked":
            data = b""
            while True:
                size = int(self.rfile.readline().split(b";")[0], 16)
                if size == 0:
                    self.rfile.readline()
                    return data
                data += self.rfile.read(size)
                self.rfile.readline()
        return self.rfile.read(int(self.headers.get("Content-Length", 0)))

    def do_POST(self):
        body = self.read_body()
        version, op, request_id = body[:2], *struct.unpack(">HI", body[2:8])
        with open(sys.argv[2], "a") as log:
            log.write(OPS.get(op, hex(op)) + "\n")
        with lock:
            global status_reads
            present = op == 0x000B and status_reads > 0
            status_reads -= 1 if present else 0
        if present:
            printer = attribute(0x23, "printer-state", struct.pack(">i", 3))
            printer += attribute(0x44, "printer-state-reasons", b"none")
            printer += attribute(0x22, "printer-is-accepting-jobs", b"\x01")
            reply = response(version, 0x0000, request_id, printer)
        else:
            reply = response(version, 0x0406, request_id)  # client-error-not-found
        self.send_response(200)
        self.send_header("Content-Type", "application/ipp")
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)


status_reads = int(sys.argv[3]) if len(sys.argv) > 3 else 3
lock = threading.Lock()
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
# The port file appears whole or not at all.
with open(sys.argv[1] + ".part", "w") as f:
    f.write(str(server.server_port))
os.rename(sys.argv[1] + ".part", sys.argv[1])
server.serve_forever()
