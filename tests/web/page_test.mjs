// SPDX-License-Identifier: GPL-2.0-or-later
// The page in headless Chromium against the desktop program run headless:
// after every step of the table the canvas must equal the headless snapshot
// of the same step, pixel for pixel; the printout must be the desktop file
// printer's bytes; the music piece must get the same command lines in the
// same order and sound after the start.
//
//   node page_test.mjs PAGE_FOLDER      (CORVALET_BUILD, CORVALET_SOURCE set)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { launch } from './browser.mjs';
import {
  CLOCK,
  Checks,
  canvasRgb,
  differingPixels,
  pagePoint,
  runHeadless,
  sleep,
  whenEnded,
  whenIdle,
} from './harness.mjs';
import { serve } from './static_server.mjs';

const pageFolder = process.argv[2];
const build = process.env.CORVALET_BUILD;
const source = process.env.CORVALET_SOURCE;

// One step: what the user does (keys by their browser names, or a click at a
// screen pixel), the same as headless script lines, and the screen after it
// is compared. `start` is the page's start gesture, which the program never
// sees.
const steps = [
  { name: 'notice page', start: true },
  { name: 'main menu, mouse', keys: ['x'] },
  { name: 'main menu, keyboard', click: [40, 27] },
  { name: 'a spread by key', keys: ['b'] },
  { name: 'a card', keys: ['c'] },
  { name: 'back to the spread', keys: ['x'] },
  { name: 'help', keys: ['z'] },
  { name: 'help closed', keys: ['x'] },
  { name: 'a printout', keys: ['p'], printout: true },
  { name: 'main menu again', keys: ['Escape'] },
  { name: 'the lookup', keys: ['l'] },
  { name: 'a card by its number', keys: ['1', '2', 'Enter'] },
  { name: 'the lookup again', keys: ['x'] },
  { name: 'main menu from the lookup', keys: ['Escape'] },
  { name: 'mouse mode', keys: ['w'] },
  { name: 'a spread by click', click: [150, 43] },
  { name: 'a card by click', click: [363, 233] },
  { name: 'the card closed by click', click: [320, 300] },
  { name: 'quit', keys: ['q'], end: true },
];

const checks = new Checks();
const check = checks.check.bind(checks);

async function act(page, step) {
  if (step.start) {
    // A key starts the page; were it passed on, it would leave the notice page.
    await page.keyboard.press('x');
  }
  for (const key of step.keys || []) await page.keyboard.press(key);
  if (step.click) {
    const [px, py] = await pagePoint(page, [step.click[0] + 0.5, step.click[1] + 0.5]);
    await page.mouse.move(px, py);
    await page.mouse.down();
    await whenIdle(page);
    await sleep(100);
    await page.mouse.up();
  }
}

// The panel a printout opens: Download gives the exact bytes, Print a page
// with the printout as text; Esc closes it without reaching the program.
async function checkPrintout(page, downloads, expected) {
  await page.waitForSelector('#printout[open]');
  // The printouts are ASCII, which code page 437 shows as itself.
  const paper = expected.toString('latin1').replaceAll('\r', '');
  check(
    (await page.$eval('#printout-text', (pane) => pane.textContent)) === paper,
    'the panel shows the printout as text',
  );
  await page.click('#download');
  const file = path.join(downloads, 'reading.txt');
  for (let i = 0; i < 100 && !fs.existsSync(file); i++) await sleep(50);
  check(fs.existsSync(file), 'Download saves reading.txt');
  if (fs.existsSync(file)) {
    check(fs.readFileSync(file).equals(expected), 'the download is the desktop printout, byte for byte');
  }
  await page.click('#print');
  const printed = await page.waitForFunction(
    () => {
      const frame = window.corvalet.printout.frame;
      const pre = frame && frame.contentDocument && frame.contentDocument.querySelector('pre');
      const rules = () =>
        [...frame.contentDocument.styleSheets].flatMap((sheet) => [...sheet.cssRules].map((r) => r.cssText));
      return pre && frame.contentDocument.styleSheets.length > 0 && { text: pre.textContent, style: rules().join(' ') };
    },
    { timeout: 10000 },
  );
  const { text, style } = await printed.jsonValue();
  check(text === paper, 'Print shows the printout as text');
  check(/@page\s*{\s*margin:/.test(style) && /monospace/.test(style), 'the print page has margins and a fixed-width font');
  check(
    await page.evaluate(() => document.activeElement.id === 'print'),
    'after printing the panel has the keyboard again',
  );
  await page.keyboard.press('Escape');
  check(await page.$eval('#printout', (panel) => !panel.open), 'Esc closes the panel');
}

async function musicState(page) {
  return page.evaluate(() => {
    const music = window.corvalet.music;
    return { lines: music.lines, playing: music.playing, level: music.level(), failure: music.failure };
  });
}

// Sound is on its way through the worklet a moment after the line.
async function soundingTune(page) {
  for (let i = 0; i < 100; i++) {
    const state = await musicState(page);
    if (state.failure || (state.playing !== null && state.level > 0.001)) return state;
    await sleep(50);
  }
  return musicState(page);
}

async function main() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'corvalet-page-test-'));
  const reference = runHeadless(work, steps, { build, source });
  const server = await serve(pageFolder);
  const { browser, close } = await launch();
  try {
    const page = await browser.newPage();
    page.on('pageerror', (error) => check(false, 'no error on the page', error.message));
    await page.setViewport({ width: 1400, height: 1000 });
    const downloads = path.join(work, 'downloads');
    fs.mkdirSync(downloads);
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });

    await page.goto(`${server.url}?clock=${CLOCK}&mouse=1`);
    check(
      (await page.$eval('#start', (cover) => !cover.hidden && cover.textContent.trim())) ===
        'Click or press a key to start',
      'the start screen asks for a click or a key',
    );
    const canvases = [];
    for (const [i, step] of steps.entries()) {
      await act(page, step);
      if (step.end) {
        const ended = await whenEnded(page);
        check(ended.code === 0, 'Q ends the program with code 0', JSON.stringify(ended));
        break;
      }
      await whenIdle(page);
      const canvas = await canvasRgb(page);
      canvases.push(canvas);
      const differing = differingPixels(canvas, reference.snapshots[i]);
      check(differing === 0, `step "${step.name}": the canvas is the headless snapshot`, `${differing} pixels differ`);
      if (step.start) {
        const music = await soundingTune(page);
        check(music.playing === 1 && music.level > 0.001, 'the title tune sounds after the start', JSON.stringify(music));
      }
      if (step.printout) {
        await checkPrintout(page, downloads, reference.printout);
        await whenIdle(page);
        const after = differingPixels(await canvasRgb(page), reference.snapshots[i]);
        check(after === 0, 'the reading is unchanged under the closed panel', `${after} pixels differ`);
      }
    }
    // The comparison sees a difference when there is one.
    check(differingPixels(canvases[4], reference.snapshots[3]) > 0, 'a wrong reference fails the comparison');

    const music = await musicState(page);
    check(
      JSON.stringify(music.lines) === JSON.stringify(reference.music),
      'the music piece got the desktop command lines in order',
      `page ${JSON.stringify(music.lines)}, desktop ${JSON.stringify(reference.music)}`,
    );

    // The end: a cleared canvas, a message and a new start.
    const blank = await canvasRgb(page);
    check(blank.every((v) => v === 0), 'the canvas is cleared at the end');
    check(
      await page.$eval('#ended', (cover) => !cover.hidden && cover.textContent.includes('Corvalet has ended.')),
      'the page says the program has ended',
    );
    await page.click('#again');
    await whenIdle(page);
    const again = differingPixels(await canvasRgb(page), reference.snapshots[0]);
    check(again === 0, 'Start again runs the program afresh', `${again} pixels differ`);

    // Without music the page neither loads the synthesizer nor offers SBSIM.
    const quiet = await browser.newPage();
    await quiet.goto(`${server.url}?clock=${CLOCK}&mouse=1&music=0`);
    await quiet.click('#start');
    await whenIdle(quiet);
    check(await quiet.evaluate(() => window.corvalet.music === null), '?music=0 starts without music');
    check(
      !server.requests.slice(server.requests.lastIndexOf('/')).some((name) => name.startsWith('/music/')),
      '?music=0 loads nothing of the music',
    );
    const bad = await browser.newPage();
    await bad.goto(`${server.url}?clock=soon`);
    await bad.click('#start');
    const refused = await whenEnded(bad);
    check(
      refused.code === 2 && refused.message.includes('?clock='),
      'a bad setting in the address is refused with its reason',
      JSON.stringify(refused),
    );
  } finally {
    await close();
    await server.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
  checks.report();
}

main().catch((error) => checks.report(error));
