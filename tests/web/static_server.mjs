// SPDX-License-Identifier: GPL-2.0-or-later
// Serves a folder read-only on 127.0.0.1, as any static web server would.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.txt': 'text/plain; charset=utf-8',
  '.md': 'text/plain; charset=utf-8',
  '.mid': 'audio/midi',
};

// Resolves with {url, close(), requests, sent}: every path asked for, and
// every file sent as {name, bytes}. headers go with every file sent.
export function serve(folder, headers = {}) {
  const root = path.resolve(folder);
  const requests = [];
  const sent = [];
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    requests.push(name);
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    const type = TYPES[path.extname(file)] || 'application/octet-stream';
    const bytes = fs.statSync(file).size;
    sent.push({ name, bytes, file });
    response.writeHead(200, { ...headers, 'Content-Type': type, 'Content-Length': bytes });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        requests,
        sent,
        close: () => new Promise((done) => server.close(done)),
      });
    });
  });
}
