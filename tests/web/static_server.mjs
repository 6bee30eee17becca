// SPDX-License-Identifier: GPL-2.0-or-later
// Serves a folder read-only on 127.0.0.1, as any static web server would:
// with the dates that let a browser revalidate what it has, and a file's
// gzip copy beside it (NAME.gz) to a browser that takes gzip.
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
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Resolves with {url, close(), requests, sent}: every path asked for, and
// every file sent as {name, file, bytes (as on the wire), gzip, startedAt,
// finishedAt} (times from performance.now()). A 304 sends no file.
// options.refuse(name): true for a path to answer with 404, as a server
// that lacks the file; options.delayMs(name): how long to hold the answer,
// as a slow link would; options.hold(name): a promise to hold the answer
// until, or null; options.body(name): the bytes to send instead of the
// file's (as a damaged copy on the server), or null; options.headers: more
// headers for every file.
export function serve(folder, options = {}) {
  const refuse = options.refuse || (() => false);
  const extraHeaders = options.headers || {};
  const delayMs = options.delayMs || (() => 0);
  const hold = options.hold || (() => null);
  const replaced = options.body || (() => null);
  const root = path.resolve(folder);
  const requests = [];
  const sent = [];
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const wait = delayMs(name);
    const held = hold(name);
    const go = () => (wait > 0 ? setTimeout(() => answer(request, response), wait) : answer(request, response));
    if (held) held.then(go);
    else go();
  });
  function answer(request, response) {
    const startedAt = performance.now();
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    requests.push(name);
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    if (refuse(name) || !file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    const modified = fs.statSync(file).mtime;
    modified.setMilliseconds(0);
    const headers = {
      ...extraHeaders,
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Last-Modified': modified.toUTCString(),
      Vary: 'Accept-Encoding',
    };
    const instead = replaced(name);
    if (instead) {
      // Never kept by the browser, so the file itself comes once it is sent.
      headers['Cache-Control'] = 'no-store';
      headers['Content-Length'] = instead.length;
      sent.push({ name, file, bytes: instead.length, gzip: false, startedAt, finishedAt: performance.now() });
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : instead);
      return;
    }
    const since = Date.parse(request.headers['if-modified-since'] || '');
    if (!Number.isNaN(since) && modified.getTime() <= since) {
      response.writeHead(304, headers);
      response.end();
      return;
    }
    const packed = file + '.gz';
    const gzip =
      /\bgzip\b/.test(request.headers['accept-encoding'] || '') &&
      fs.existsSync(packed) &&
      fs.statSync(packed).mtime >= fs.statSync(file).mtime;
    if (gzip) headers['Content-Encoding'] = 'gzip';
    const body = gzip ? packed : file;
    const bytes = fs.statSync(body).size;
    headers['Content-Length'] = bytes;
    const record = { name, file, bytes, gzip, startedAt, finishedAt: null };
    sent.push(record);
    response.on('finish', () => (record.finishedAt = performance.now()));
    response.writeHead(200, headers);
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    fs.createReadStream(body).pipe(response);
  }
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        requests,
        sent,
        close: () =>
          new Promise((done) => {
            server.close(done);
            server.closeAllConnections();
          }),
      });
    });
  });
}
