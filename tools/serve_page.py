#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Serves the page folder on 127.0.0.1, as tools/web.sh runs it.

    tools/serve_page.py FOLDER PORT      (PORT 0: any free one)

A static server of the standard library's, with two things more: a file's
gzip copy (NAME.gz, made by the build) goes to a browser that takes gzip,
with the file's own type and date; and the types a page of ours needs.
"""
import email.utils
import functools
import http.server
import os
import sys
import urllib.parse
from http import HTTPStatus


def takes_gzip(accept_encoding):
    """Whether an Accept-Encoding header allows gzip (and not with q=0)."""
    for item in accept_encoding.split(","):
        name, _, parameters = item.partition(";")
        if name.strip().lower() != "gzip":
            continue
        quality = parameters.strip().lower()
        if quality.startswith("q="):
            try:
                return float(quality[2:]) > 0
            except ValueError:
                return False
        return True
    return False


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".js": "text/javascript",
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".mid": "audio/midi",
        ".md": "text/plain",
    }

    def end_headers(self):
        # What is sent depends on whether the browser takes gzip.
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def unchanged_since_asked(self, modified):
        asked = self.headers.get("If-Modified-Since")
        if asked is None or "If-None-Match" in self.headers:
            return False
        try:
            since = email.utils.parsedate_to_datetime(asked).timestamp()
        except (TypeError, IndexError, OverflowError, ValueError):
            return False
        return modified <= since

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and urllib.parse.urlsplit(self.path).path.endswith("/"):
            path = os.path.join(path, "index.html")
        packed = path + ".gz"
        if not (
            os.path.isfile(path)
            and os.path.isfile(packed)
            and takes_gzip(self.headers.get("Accept-Encoding", ""))
            and os.stat(packed).st_mtime >= os.stat(path).st_mtime
        ):
            return super().send_head()
        modified = int(os.stat(path).st_mtime)
        if self.unchanged_since_asked(modified):
            self.send_response(HTTPStatus.NOT_MODIFIED)
            self.end_headers()
            return None
        body = open(packed, "rb")  # pylint: disable=consider-using-with
        self.send_response(HTTPStatus.OK)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.end_headers()
        return body


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: tools/serve_page.py FOLDER PORT")
    folder, port = sys.argv[1], int(sys.argv[2])
    handler = functools.partial(PageHandler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        bound = server.server_address[1]
        print(f"Corvalet: http://127.0.0.1:{bound}/   (Ctrl+C ends it)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
