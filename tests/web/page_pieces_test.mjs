// SPDX-License-Identifier: GPL-2.0-or-later
// The page's pieces that need no browser: the music piece reads the command
// lines as the desktop's MUSIC does, and the printout panel shows a
// printout's bytes as a printer would put them on paper.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../web');
const page = vm.createContext({ EventTarget, Event });
for (const file of ['music.js', 'printout.js']) {
  vm.runInContext(fs.readFileSync(path.join(web, file), 'utf8'), page, { filename: file });
}
const { CorvaletMusic, CorvaletPrintout } = vm.runInContext('({ CorvaletMusic, CorvaletPrintout })', page);

let passed = 0;
let failed = 0;
function check(ok, what) {
  if (ok) passed += 1;
  else {
    failed += 1;
    console.log(`FAIL: ${what}`);
  }
}

// line, then what it does: {stop, start}, or null for a line MUSIC refuses.
const lines = [
  ['MUSIC /Q /START:1', { stop: false, start: 1 }],
  ['MUSIC /Q /STOP', { stop: true, start: null }],
  ['MUSIC /Q /START:13', { stop: false, start: 13 }],
  ['music /q /start:5', { stop: false, start: 5 }],
  ['MUSIC /Q/STOP/START:2', { stop: true, start: 2 }],
  ['MUSIC  /START:12   /Q ', { stop: false, start: 12 }],
  ['MUSIC /START:3 /START:3', { stop: false, start: 3 }],
  ['MUSIC /START:3 /START:4', null],
  ['MUSIC /Q /START:0', null],
  ['MUSIC /Q /START:14', null],
  ['MUSIC /Q /START:', null],
  ['MUSIC /Q /START:x', null],
  ['MUSIC /Q /START:-1', null],
  ['MUSIC /Q', null],
  ['MUSIC /Q /PLAY', null],
  ['MUSIC /Q STOP', null],
  ['MUSIC', null],
  ['SOUND /STOP', null],
  ['', null],
];
for (const [line, expected] of lines) {
  const got = CorvaletMusic.parse(line);
  check(JSON.stringify(got) === JSON.stringify(expected), `"${line}" gives ${JSON.stringify(expected)}, not ${JSON.stringify(got)}`);
}

// bytes, then the text on paper.
const printouts = [
  [[0x41, 0x0a, 0x0d, 0x42, 0x0a, 0x0a, 0x0d], 'A\nB\n\n'],
  [[0xb0, 0xc9, 0xcd, 0xbb, 0xe1, 0x9c, 0xff], '░╔═╗ß£\u00a0'],
  [[0x20, 0x7e], ' ~'],
];
for (const [bytes, expected] of printouts) {
  const got = CorvaletPrintout.text(Uint8Array.from(bytes));
  check(got === expected, `bytes ${bytes} read as ${JSON.stringify(expected)}, not ${JSON.stringify(got)}`);
}
check(CorvaletPrintout.UPPER_HALF.length === 128, 'code page 437 has 128 characters above ASCII');

console.log(`${passed} passed, ${failed} failed`);
process.exitCode = failed ? 1 : 0;
