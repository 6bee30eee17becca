// SPDX-License-Identifier: GPL-2.0-or-later
// The page's pieces that need no browser: the music piece reads the command
// lines as the desktop's MUSIC does, the printout panel shows a printout's
// bytes as a printer would put them on paper, the picture is placed by the
// frame fit rule the desktop window shares, the settings in the page
// address are taken or refused, and the journal dates its readings, names
// their spreads and writes them into one text file.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';

import { Checks } from './harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const web = path.resolve(here, '../../web');
const page = vm.createContext({ URLSearchParams, EventTarget, Event });
for (const file of ['music.js', 'printout.js', 'display.js', 'settings.js', 'journal_store.js', 'journal.js']) {
  vm.runInContext(fs.readFileSync(path.join(web, file), 'utf8'), page, { filename: file });
}
const { CorvaletMusic, CorvaletPrintout, CorvaletDisplay, CorvaletSettings, CorvaletJournalStore, CorvaletJournal } =
  vm.runInContext(
    '({ CorvaletMusic, CorvaletPrintout, CorvaletDisplay, CorvaletSettings, CorvaletJournalStore, CorvaletJournal })',
    page,
  );

const checks = new Checks();
const check = (ok, what) => checks.check(ok, what);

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

// The frame fit rule, case by case as the desktop window's test reads them.
const fitCases = JSON.parse(fs.readFileSync(path.resolve(here, '../support/frame_fit_cases.json'), 'utf8'));
for (const c of fitCases) {
  const got = CorvaletDisplay.fit(c.output_width, c.output_height, c.mode);
  const expected = { x: c.x, y: c.y, width: c.width, height: c.height, prescale: c.prescale };
  check(
    JSON.stringify(got) === JSON.stringify(expected),
    `fit ${c.output_width} x ${c.output_height} ${c.mode} (${c.why}) gives ${JSON.stringify(expected)}, not ${JSON.stringify(got)}`,
  );
}
check(fitCases.length >= 20, 'the fit cases are read');

// address, then {music, scale, environment} taken, or the message refusing it.
const addresses = [
  ['', { music: true, scale: 'auto', environment: {} }],
  ['?music=0', { music: false, scale: 'auto', environment: {} }],
  ['?music=off', { music: false, scale: 'auto', environment: {} }],
  ['?music=false', { music: false, scale: 'auto', environment: {} }],
  ['?music=OFF', { music: false, scale: 'auto', environment: {} }],
  ['?music=1', { music: true, scale: 'auto', environment: {} }],
  ['?music=on', { music: true, scale: 'auto', environment: {} }],
  ['?music=true', { music: true, scale: 'auto', environment: {} }],
  ['?music=', { music: true, scale: 'auto', environment: {} }],
  ['?music=no', '?music= must be 0, 1, off, on, false or true, not "no"'],
  ['?music=<b>', '?music= must be 0, 1, off, on, false or true, not "<b>"'],
  ['?scale=whole', { music: true, scale: 'whole', environment: {} }],
  ['?scale=sharp&music=0', { music: false, scale: 'sharp', environment: {} }],
  ['?scale=2', '?scale= must be whole or sharp, not "2"'],
  // The program checks its own settings; the page passes them on as they are.
  ['?mouse=x&clock=5', { music: true, scale: 'auto', environment: { CORVALET_MOUSE: 'x', CORVALET_CLOCK: '5' } }],
];
for (const [search, expected] of addresses) {
  const got = CorvaletSettings.read(search);
  const taken = got.error === null ? { music: got.music, scale: got.scale, environment: got.environment } : got.error;
  check(
    JSON.stringify(taken) === JSON.stringify(expected),
    `"${search}" gives ${JSON.stringify(expected)}, not ${JSON.stringify(taken)}`,
  );
}

// A wall clock's reading, and its offset as getTimezoneOffset gives it
// (minutes west of UTC), then the stamp the journal keeps.
const wallClock = (year, month, day, hours, minutes, seconds, west) => ({
  getFullYear: () => year,
  getMonth: () => month - 1,
  getDate: () => day,
  getHours: () => hours,
  getMinutes: () => minutes,
  getSeconds: () => seconds,
  getTimezoneOffset: () => west,
});
const stamps = [
  [wallClock(2026, 12, 26, 10, 30, 5, -60), '2026-12-26T10:30:05+01:00'],
  [wallClock(2026, 1, 2, 0, 0, 0, 0), '2026-01-02T00:00:00+00:00'],
  [wallClock(2026, 7, 9, 23, 59, 59, 150), '2026-07-09T23:59:59-02:30'],
  [wallClock(2027, 3, 1, 8, 4, 0, -345), '2027-03-01T08:04:00+05:45'],
  [wallClock(2026, 11, 30, 1, 2, 3, 600), '2026-11-30T01:02:03-10:00'],
];
for (const [date, expected] of stamps) {
  const got = CorvaletJournalStore.stamp(date);
  check(got === expected, `a reading kept at ${expected} is stamped so, not ${got}`);
}

// A printout's first bytes, then the spread the journal names.
const ascii = (text) => Uint8Array.from(text, (c) => c.charCodeAt(0));
const titles = [
  ['THE CELTIC CROSS SPREAD \n\n\n\rTHE FOLLOWING', 'CELTIC CROSS'],
  ['THE DAILY HOROSCOPE SPREAD\n\n\n\rYOUR', 'DAILY HOROSCOPE'],
  ['THE 3 CARD PAST PRESENT FUTURE SPREAD \n\n\n\r', '3 CARD PAST PRESENT FUTURE'],
  ['\n\rTHE STAR SPREAD \n\r', 'STAR'],
  ['A READING OF MY OWN\n\r', 'A READING OF MY OWN'],
  ['', ''],
];
for (const [start, expected] of titles) {
  const got = CorvaletJournalStore.spreadOf(ascii(start));
  check(got === expected, `a printout beginning ${JSON.stringify(start)} is of ${expected}, not ${got}`);
}

// The journal's text file: newest first as given, each reading under its
// date and spread, its note's lines indented under "Note:", the printout as
// on paper.
const exported = CorvaletJournal.exportText([
  { kept: '2026-12-26T10:30:05+01:00', spread: 'STAR', note: '', printout: ascii('THE STAR SPREAD \n\n\n\rX\n\r') },
  { kept: '2026-12-25T09:00:00-02:30', spread: 'DAILY HOROSCOPE', note: 'two\r\nlines', printout: ascii('D\n\r\xc9') },
]);
const rule = '='.repeat(72);
const expectedExport =
  'Corvalet journal: 2 readings, newest first.\n' +
  `\n${rule}\n2026-12-26 10:30:05 +01:00, STAR\n${rule}\n\nTHE STAR SPREAD \n\n\nX\n` +
  `\n${rule}\n2026-12-25 09:00:00 -02:30, DAILY HOROSCOPE\nNote: two\n      lines\n${rule}\n\nD\n╔`;
check(exported === expectedExport, `the journal's file reads ${JSON.stringify(expectedExport)}, not ${JSON.stringify(exported)}`);
check(
  CorvaletJournal.exportText([]) === 'Corvalet journal: 0 readings, newest first.\n',
  'an empty journal gives a file that says so',
);

checks.report();
