// SPDX-License-Identifier: GPL-2.0-or-later
// The server tools/web.sh runs (tools/serve_page.py) on a small folder: a
// browser that takes gzip gets a file's gzip copy with the file's own type,
// one that does not gets the file; a revalidation of an unchanged file gets
// 304; a gzip copy older than its file is not sent.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import { Checks } from './harness.mjs';

const source = process.env.CORVALET_SOURCE;
const checks = new Checks();
const check = (ok, what, detail = '') => checks.check(ok, what, detail);

function get(url, headers) {
  return new Promise((resolve, reject) => {
    http
      .get(url, { headers }, (response) => {
        const chunks = [];
        response.on('data', (chunk) => chunks.push(chunk));
        response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
      })
      .on('error', reject);
  });
}

async function main() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'corvalet-serve-'));
  const program = 'var x = 1;\n'.repeat(200);
  fs.writeFileSync(path.join(folder, 'index.html'), '<!doctype html><p>page</p>\n');
  fs.writeFileSync(path.join(folder, 'program.js'), program);
  fs.writeFileSync(path.join(folder, 'program.js.gz'), zlib.gzipSync(program));
  fs.writeFileSync(path.join(folder, 'index.html.gz'), zlib.gzipSync('<!doctype html><p>page</p>\n'));
  fs.writeFileSync(path.join(folder, 'code.wasm'), Buffer.from([0, 0x61, 0x73, 0x6d]));
  fs.writeFileSync(path.join(folder, 'stale.txt'), 'new text\n');
  fs.writeFileSync(path.join(folder, 'stale.txt.gz'), zlib.gzipSync('old text\n'));
  const past = new Date(Date.now() - 3600e3);
  fs.utimesSync(path.join(folder, 'stale.txt.gz'), past, past);

  const server = spawn('python3', [path.join(source, 'tools/serve_page.py'), folder, '0'], { stdio: ['ignore', 'pipe', 'ignore'] });
  try {
    const url = await new Promise((resolve, reject) => {
      let text = '';
      server.stdout.on('data', (chunk) => {
        text += chunk;
        const found = /http:\/\/127\.0\.0\.1:[0-9]+\//.exec(text);
        if (found) resolve(found[0]);
      });
      server.on('exit', (code) => reject(new Error(`the server ended with ${code}`)));
    });

    // path, Accept-Encoding, then the body's encoding and type.
    const cases = [
      ['program.js', 'gzip, deflate, br', 'gzip', 'text/javascript'],
      ['program.js', 'br;q=1, gzip;q=0.5', 'gzip', 'text/javascript'],
      ['program.js', 'gzip;q=0', undefined, 'text/javascript'],
      ['program.js', undefined, undefined, 'text/javascript'],
      ['', 'gzip', 'gzip', 'text/html'],
      ['code.wasm', 'gzip', undefined, 'application/wasm'],
      ['stale.txt', 'gzip', undefined, 'text/plain'],
    ];
    for (const [name, accept, encoding, type] of cases) {
      const headers = accept === undefined ? {} : { 'Accept-Encoding': accept };
      const answer = await get(url + name, headers);
      const what = `/${name} with Accept-Encoding ${accept}`;
      check(answer.status === 200, `${what}: 200`, String(answer.status));
      check(answer.headers['content-encoding'] === encoding, `${what}: encoding ${encoding}`, answer.headers['content-encoding']);
      check((answer.headers['content-type'] || '').startsWith(type), `${what}: type ${type}`, answer.headers['content-type']);
      check(/accept-encoding/i.test(answer.headers.vary || ''), `${what}: varies by Accept-Encoding`);
      const body = encoding === 'gzip' ? zlib.gunzipSync(answer.body) : answer.body;
      const expected = fs.readFileSync(path.join(folder, name || 'index.html'));
      check(body.equals(expected), `${what}: the file's bytes`);
    }

    for (const accept of ['gzip', undefined]) {
      const first = await get(url + 'program.js', accept ? { 'Accept-Encoding': accept } : {});
      const again = await get(url + 'program.js', {
        ...(accept ? { 'Accept-Encoding': accept } : {}),
        'If-Modified-Since': first.headers['last-modified'],
      });
      check(again.status === 304 && again.body.length === 0, `a revalidation with Accept-Encoding ${accept} gets 304`, String(again.status));
    }
    check((await get(url + 'missing.js', { 'Accept-Encoding': 'gzip' })).status === 404, 'a missing file is 404');
  } finally {
    server.kill();
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

main().then(
  () => checks.report(),
  (error) => checks.report(error),
);
