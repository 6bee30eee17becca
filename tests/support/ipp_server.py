# SPDX-License-Identifier: GPL-2.0-or-later
"""What the fake print servers of the tests share: IPP attributes and
responses, a request handler that reads a request's body, and a server on a
free loopback port whose number is written to a file once it is ready."""
import http.server
import os
import struct


def attribute(tag, name, value):
    name = name.encode()
    return struct.pack(">BH", tag, len(name)) + name + struct.pack(">H", len(value)) + value


def response(version, status, request_id, groups=b""):
    """An IPP response: the operation attributes, then `groups` as given."""
    body = version + struct.pack(">HI", status, request_id) + b"\x01"
    body += attribute(0x47, "attributes-charset", b"utf-8")
    body += attribute(0x48, "attributes-natural-language", b"en")
    return body + groups + b"\x03"


def idle_printer():
    """A printer attributes group: idle and accepting jobs."""
    printer = attribute(0x23, "printer-state", struct.pack(">i", 3))
    printer += attribute(0x44, "printer-state-reasons", b"none")
    printer += attribute(0x22, "printer-is-accepting-jobs", b"\x01")
    return b"\x04" + printer


class IppHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def read_request(self):
        """The request's body: (version bytes, operation, request id, body)."""
        if self.headers.get("Transfer-Encoding", "").lower() == "chunked":
            body = b""
            while True:
                size = int(self.rfile.readline().split(b";")[0], 16)
                if size == 0:
                    self.rfile.readline()
                    break
                body += self.rfile.read(size)
                self.rfile.readline()
        else:
            body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        return (body[:2], *struct.unpack(">HI", body[2:8]), body)

    def reply(self, data):
        self.send_response(200)
        self.send_header("Content-Type", "application/ipp")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)


def serve(handler, port_file):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    # The port file appears whole or not at all.
    with open(port_file + ".part", "w") as f:
        f.write(str(server.server_port))
    os.rename(port_file + ".part", port_file)
    server.serve_forever()
