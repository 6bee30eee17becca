#!/usr/bin/env python3
"""A print server whose one queue reads as ready but is slow with its jobs.

Status requests (Get-Printer-Attributes) are answered at once: the queue is
idle and accepting jobs. Every other request is read whole and then
    dribble  answered one byte every DELAY seconds (default 0.2);
    silent   never answered, the connection held open.
The port it listens on is written to PORT_FILE once it is ready. It ends by
itself after two minutes.

    slow_queue.py PORT_FILE dribble|silent [DELAY]
"""
import http.server
import os
import struct
import sys
import threading
import time


def attribute(tag, name, value):
    name = name.encode()
    return struct.pack(">BH", tag, len(name)) + name + struct.pack(">H", len(value)) + value


def response(version, status, request_id, groups=b""):
    body = version + struct.pack(">HI", status, request_id) + b"\x01"
    body += attribute(0x47, "attributes-charset", b"utf-8")
    body += attribute(0x48, "attributes-natural-language", b"en")
    return body + groups + b"\x03"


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
        if op == 0x000B:
            printer = attribute(0x23, "printer-state", struct.pack(">i", 3))
            printer += attribute(0x44, "printer-state-reasons", b"none")
            printer += attribute(0x22, "printer-is-accepting-jobs", b"\x01")
            self.reply(response(version, 0x0000, request_id, b"\x04" + printer))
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

    def reply(self, data):
        self.send_response(200)
        self.send_header("Content-Type", "application/ipp")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)


MODE = sys.argv[2]
DELAY = float(sys.argv[3]) if len(sys.argv) > 3 else 0.2
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
threading.Timer(120, lambda: os._exit(0)).start()
# The port file appears whole or not at all.
with open(sys.argv[1] + ".part", "w") as f:
    f.write(str(server.server_port))
os.rename(sys.argv[1] + ".part", sys.argv[1])
server.serve_forever()
