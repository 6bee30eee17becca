// SPDX-License-Identifier: GPL-2.0-or-later
// The page's journal in headless Chromium, under the strict content security
// policy: two printouts kept from their panel (a second press keeps nothing
// more) with the local time and its UTC offset; across reloads the Journal
// panel lists them newest first with their text, keeps a note and forgets a
// deleted reading; typing a note reaches neither the program nor the start
// cover; Download all holds every text and note; the panel's controls have
// names in the accessibility tree and are large enough for a finger. A browser without IndexedDB, or one that
// refuses it, has no Journal button and still prints.
//
//   node journal_test.mjs PAGE_FOLDER
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { launch } from './browser.mjs';
import { CLOCK, Checks, sleep, whenIdle, within } from './harness.mjs';
import { serve } from './static_server.mjs';

const pageFolder = process.argv[2];
const POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";
// Half an hour off the hour and behind UTC: -03:30 in winter, -02:30 in summer.
const ZONE = 'America/St_Johns';

const checks = new Checks();
const check = checks.check.bind(checks);

// The printout as it reads on paper: the printouts are ASCII.
const paper = (bytes) => String.fromCharCode(...bytes.filter((b) => b !== 13));

// Whether the page keeps readings, once it knows.
const journalReady = (page) =>
  within(10000, 'the journal getting ready', page.evaluate(() => window.corvalet.journal.ready));

async function open(page, server) {
  await page.goto(`${server.url}?clock=${CLOCK}&mouse=0&music=0`);
  return journalReady(page);
}

async function reload(page) {
  await page.reload();
  await journalReady(page);
}

async function keys(page, ...names) {
  for (const name of names) {
    await page.keyboard.press(name);
    await whenIdle(page);
  }
}

// Prints the reading on screen (P) and gives its bytes once the panel shows it.
async function print(page) {
  await page.keyboard.press('p');
  await page.waitForSelector('#printout[open]');
  return page.evaluate(() => Array.from(window.corvalet.printout.bytes));
}

async function keep(page) {
  await page.click('#keep');
  await page.waitForFunction(() => /^Kept|^Not kept/.test(document.getElementById('keep-status').textContent));
  return page.$eval('#keep-status', (status) => status.textContent);
}

// The Journal panel, opened: each reading as {heading, text, note}.
async function journal(page) {
  await page.click('#journal-open');
  await page.waitForSelector('#journal[open]');
  return page.$$eval('#journal-list .reading', (sections) =>
    sections.map((section) => ({
      heading: section.querySelector('h3').textContent,
      text: section.querySelector('pre').textContent,
      note: section.querySelector('textarea').value,
    })),
  );
}

const stored = (page) =>
  page.evaluate(async () =>
    (await window.corvalet.journal.store.readings()).map((r) => ({ ...r, printout: Array.from(r.printout) })),
  );

// The names of every control of the panel in the accessibility tree, by role.
async function controlNames(page) {
  const tree = await page.accessibility.snapshot({ root: await page.$('#journal'), interestingOnly: true });
  const found = {};
  const walk = (node) => {
    if (['button', 'textbox', 'heading'].includes(node.role)) (found[node.role] ||= []).push(node.name || '');
    for (const child of node.children || []) walk(child);
  };
  if (tree) walk(tree);
  return found;
}

async function keepingAndReloading(browser, server, downloads) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (/Content Security Policy/i.test(message.text())) errors.push(message.text());
  });
  await page.emulateTimezone(ZONE);
  await page.setViewport({ width: 1280, height: 800 });
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });

  check((await open(page, server)) === true, 'the journal opens in Chromium');
  check(await page.$eval('#journal-open', (b) => !b.hidden), 'the Journal button shows');
  await keys(page, 'x', ' ', 'b');
  const celtic = await print(page);
  check(await page.$eval('#keep', (b) => !b.hidden), 'the printout panel offers Keep in this browser');
  const said = await keep(page);
  check(said.startsWith('Kept'), 'the panel says the printout is kept', said);
  check(await page.$eval('#keep', (b) => b.getAttribute('aria-disabled') === 'true'), 'Keep is done for this printout');
  await page.click('#keep');
  await page.keyboard.press('Escape');
  let kept = await stored(page);
  check(kept.length === 1, 'a second press keeps the printout no second time', String(kept.length));
  if (kept.length) {
    const offset = await page.evaluate(() => -new Date().getTimezoneOffset());
    const sign = offset < 0 ? '-' : '+';
    const hhmm = `${String(Math.floor(Math.abs(offset) / 60)).padStart(2, '0')}:${String(Math.abs(offset) % 60).padStart(2, '0')}`;
    const local = await page.evaluate((at) => {
      const d = new Date(at);
      return [d.getHours(), d.getMinutes()].map((n) => String(n).padStart(2, '0')).join(':');
    }, kept[0].keptAt);
    check(
      /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d$/.test(kept[0].kept) &&
        kept[0].kept.endsWith(sign + hhmm) &&
        /:30$/.test(hhmm) &&
        kept[0].kept.slice(11, 16) === local,
      `the reading is kept with the local time and its UTC offset (${ZONE})`,
      `${kept[0].kept}, offset ${sign}${hhmm}, local ${local}`,
    );
    check(Math.abs(kept[0].keptAt - Date.now()) < 60000, 'the reading is kept with the time of keeping');
    check(
      JSON.stringify(kept[0].printout) === JSON.stringify(celtic),
      'the journal keeps the printout byte for byte',
    );
    check(kept[0].spread === 'CELTIC CROSS' && kept[0].note === '', 'the reading names its spread, with no note yet', kept[0].spread);
  }

  // While the program runs, typing a note is the panel's: Q does not quit.
  await journal(page);
  await page.focus('#journal-list textarea');
  await page.keyboard.type('quiet');
  check(await page.evaluate(() => window.corvalet.running), 'a note typed while the program runs does not reach it');
  await page.keyboard.press('Escape');
  check(!(await page.$eval('#journal', (panel) => panel.open)), 'Esc closes the journal');
  const back = await page
    .waitForFunction(() => document.activeElement === document.body, { timeout: 2000 })
    .then(() => true, () => false);
  check(back, 'the keyboard goes back to the page when the journal closes');

  // A second reading, the 3-card spread's.
  await keys(page, 'Escape', 'e');
  const threeCard = await print(page);
  await keep(page);
  await page.keyboard.press('Escape');

  await reload(page);
  let listed = await journal(page);
  check(listed.length === 2, 'after a reload the journal lists both readings', String(listed.length));
  if (listed.length === 2) {
    check(
      listed[0].heading.endsWith('3 CARD PAST PRESENT FUTURE') && listed[1].heading.endsWith('CELTIC CROSS'),
      'the newest reading comes first',
      listed.map((r) => r.heading).join(' | '),
    );
    check(
      /^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d [+-]\d\d:\d\d, /.test(listed[1].heading),
      'a reading is headed by its date, time and offset',
      listed[1].heading,
    );
    check(listed[0].text === paper(threeCard) && listed[1].text === paper(celtic), 'each reading shows its text');
    check(listed[1].note === '', 'a note not saved is not kept');
  }
  const names = await controlNames(page);
  const need = { button: ['Download all', 'Close', 'Save note', 'Delete'], textbox: ['Note'], heading: ['Journal'] };
  const missing = Object.entries(need).flatMap(([role, list]) =>
    list.filter((name) => !(names[role] || []).includes(name)).map((name) => `${role} "${name}"`),
  );
  const unnamed = Object.entries(names).flatMap(([role, list]) => list.filter((n) => !n).map(() => role));
  check(
    missing.length === 0 && unnamed.length === 0 && names.textbox.length === 2,
    "the journal's controls are in the accessibility tree with their names",
    JSON.stringify(names),
  );
  // Tab goes round the panel's controls.
  const inside = [];
  for (let i = 0; i < 12; i++) {
    await page.keyboard.press('Tab');
    inside.push(await page.evaluate(() => document.getElementById('journal').contains(document.activeElement)));
  }
  check(inside.every(Boolean), "Tab keeps the focus among the journal's controls", JSON.stringify(inside));

  // A note on the Celtic Cross reading, typed with the start cover up.
  const note = 'Asked about the move.\n<b>Not</b> markup & "quoted"';
  const celticNote = '#journal-list .reading:nth-child(2) textarea';
  await page.click(celticNote);
  await page.keyboard.type(note);
  check(await page.$eval('#start', (cover) => !cover.hidden), 'typing a note does not start the program');
  await page.click('#journal-list .reading:nth-child(2) .actions button');
  await page.waitForFunction(() => /saved/.test(document.getElementById('journal-status').textContent));
  await reload(page);
  listed = await journal(page);
  check(listed.length === 2 && listed[1].note === note && listed[0].note === '', 'after a reload the note is there', JSON.stringify(listed.map((r) => r.note)));

  // On a phone's screen with the key strip: every control is at least 44
  // CSS px each way, and the panel fits the screen (its list scrolls).
  await page.setViewport({ width: 390, height: 844 });
  await page.evaluate(() => window.corvalet.keys.show());
  const phone = await page.evaluate(() => {
    const panel = document.getElementById('journal').getBoundingClientRect();
    const small = [...document.querySelectorAll('#journal button, #journal textarea, #journal-open')]
      .map((control) => ({ name: control.textContent || control.id, box: control.getBoundingClientRect() }))
      .filter(({ box }) => box.width > 0 && (box.width < 44 || box.height < 44))
      .map(({ name, box }) => `${name} ${box.width}x${box.height}`);
    return { small, fits: panel.left >= 0 && panel.top >= 0 && panel.right <= innerWidth && panel.bottom <= innerHeight };
  });
  check(phone.small.length === 0 && phone.fits, "on a phone the journal's controls are large enough and the panel fits", JSON.stringify(phone));
  await page.setViewport({ width: 1280, height: 800 });

  // Download all: every reading's text, its date and its note, newest first.
  await page.click('#journal-download');
  const file = path.join(downloads, 'corvalet-journal.txt');
  for (let i = 0; i < 100 && !fs.existsSync(file); i++) await sleep(50);
  const all = fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : '';
  kept = await stored(page);
  const at = (text) => all.indexOf(text);
  check(
    all !== '' &&
      at(paper(threeCard)) > 0 &&
      at(paper(celtic)) > at(paper(threeCard)) &&
      at('Note: Asked about the move.\n      <b>Not</b> markup & "quoted"\n') > at(paper(threeCard)) &&
      kept.every((r) => at(r.kept.replace('T', ' ').replace(/([+-]\d\d:\d\d)$/, ' $1')) >= 0),
    'Download all holds every reading with its date and note, newest first',
    all.slice(0, 200),
  );

  // Delete asks first; No keeps the reading, Yes deletes it.
  const deleteButton = '#journal-list .reading:nth-child(2) .actions button:nth-child(2)';
  await page.click(deleteButton);
  const asked = await page.evaluate(() => {
    const question = document.querySelector('#journal-list .reading:nth-child(2) .confirm');
    return { shown: !question.hidden, focused: question.contains(document.activeElement) && document.activeElement.textContent };
  });
  check(asked.shown && asked.focused === 'No, keep it', 'Delete asks first, with No focused', JSON.stringify(asked));
  await page.click('#journal-list .reading:nth-child(2) .confirm button:nth-child(2)');
  check((await stored(page)).length === 2, 'No keeps the reading');
  await page.click(deleteButton);
  await page.click('#journal-list .reading:nth-child(2) .confirm button:nth-child(1)');
  await page.waitForFunction(() => document.querySelectorAll('#journal-list .reading').length === 1);
  await reload(page);
  listed = await journal(page);
  check(
    listed.length === 1 && listed[0].text === paper(threeCard) && (await stored(page)).every((r) => r.spread !== 'CELTIC CROSS'),
    'after a reload the deleted reading is gone and the other stays',
    JSON.stringify(listed.map((r) => r.heading)),
  );
  check(errors.length === 0, 'no error on the page and nothing against its policy', errors.join('; '));
  await page.close();
}

// [what, script run before the page's own]: browsers that keep nothing.
const REFUSING = [
  ['without IndexedDB', () => Object.defineProperty(window, 'indexedDB', { value: undefined })],
  [
    'refusing IndexedDB (private browsing)',
    () => {
      IDBFactory.prototype.open = function () {
        const request = {};
        setTimeout(() => {
          request.error = new DOMException('The operation is insecure.', 'SecurityError');
          request.onerror();
        });
        return request;
      };
    },
  ],
];

async function keepingNothing(browser, server, [what, refuse]) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.evaluateOnNewDocument(refuse);
  check((await open(page, server)) === false, `${what}: the page knows it keeps nothing`);
  check(await page.$eval('#journal-open', (b) => b.hidden), `${what}: there is no Journal button`);
  await keys(page, 'x', ' ', 'e');
  await print(page);
  const panel = await page.evaluate(() => ({
    keep: document.getElementById('keep').hidden,
    says: document.getElementById('keep-status').textContent,
    text: document.getElementById('printout-text').textContent.slice(0, 9),
  }));
  check(
    panel.keep && /cannot keep/.test(panel.says) && panel.text === 'THE 3 CAR',
    `${what}: the printout shows, with no Keep and a word why`,
    JSON.stringify(panel),
  );
  await page.keyboard.press('Escape');
  await whenIdle(page);
  check(await page.evaluate(() => window.corvalet.running), `${what}: the program goes on`);
  check(errors.length === 0, `${what}: no error on the page`, errors.join('; '));
  await page.close();
}

async function main() {
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'corvalet-journal-test-'));
  const server = await serve(pageFolder, { headers: { 'Content-Security-Policy': POLICY } });
  const { browser, close } = await launch();
  try {
    // Side by side: the program's pauses are most of the time.
    await Promise.all([
      keepingAndReloading(browser, server, downloads),
      ...REFUSING.map((refusing) => keepingNothing(browser, server, refusing)),
    ]);
  } finally {
    await close();
    await server.close();
    fs.rmSync(downloads, { recursive: true, force: true });
  }
  checks.report();
}

main().catch((error) => checks.report(error));
