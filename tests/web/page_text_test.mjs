// SPDX-License-Identifier: GPL-2.0-or-later
// The screen's text on the page, for screen readers: after every step the
// canvas is named after the screen and the live region holds the lines the
// desktop program, run headless through the same steps, writes with
// `snaptext`; a card turned shows in the accessibility tree with its name and
// its five lines; lines that stay from one screen to the next keep their
// element, so a screen reader reads only what is new.
//
//   node page_text_test.mjs PAGE_FOLDER      (CORVALET_BUILD, CORVALET_SOURCE set)
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { launch } from './browser.mjs';
import { CLOCK, Checks, sleep, whenEnded, whenIdle } from './harness.mjs';
import { serve } from './static_server.mjs';

const pageFolder = process.argv[2];
const build = process.env.CORVALET_BUILD;
const source = process.env.CORVALET_SOURCE;

// Keys by their browser names; `start` is the page's start gesture, which the
// program never sees.
const steps = [
  { name: 'notice page', start: true },
  { name: 'main menu', keys: ['x'] },
  { name: 'a spread', keys: ['b'] },
  { name: 'a card', keys: ['c'], card: true },
  { name: 'back to the spread', keys: ['x'] },
  { name: 'help', keys: ['z'] },
  { name: 'help closed', keys: ['x'] },
  { name: 'main menu again', keys: ['Escape'] },
  { name: 'the lookup', keys: ['l'] },
  { name: 'a card by its number', keys: ['1', '2', 'Enter'] },
];
const SCRIPT_KEYS = { Escape: 'esc', Enter: 'enter' };

const checks = new Checks();
const check = (...args) => checks.check(...args);

// The desktop program's text after each step: the name, then the lines.
function runHeadless(work) {
  const lines = [];
  steps.forEach((step, i) => {
    for (const key of step.keys || []) lines.push(`key ${SCRIPT_KEYS[key] || key}`);
    lines.push(`snaptext ${path.join(work, `step${i}.txt`)}`);
  });
  fs.writeFileSync(path.join(work, 'script'), lines.join('\n') + '\n');
  try {
    execFileSync(path.join(build, 'corvalet'), {
      cwd: path.join(source, 'data/pictures'),
      env: {
        PATH: '/usr/bin:/bin',
        CORVALET_VIDEO: 'headless',
        CORVALET_SCRIPT: path.join(work, 'script'),
        CORVALET_MOUSE: '0',
        CORVALET_CLOCK: String(CLOCK),
      },
      stdio: ['ignore', 'inherit', 'pipe'],
    });
  } catch (error) {
    // The script ends with the program waiting: exit code 3.
    if (error.status !== 3) throw error;
  }
  return steps.map((_, i) => {
    const [name, ...text] = fs.readFileSync(path.join(work, `step${i}.txt`), 'utf8').split('\n');
    text.pop(); // the last line feed
    return { name, lines: text };
  });
}

async function pageText(page) {
  return page.evaluate(() => ({
    label: document.getElementById('screen').getAttribute('aria-label'),
    lines: [...document.getElementById('screen-text').children].map((line) => line.textContent),
  }));
}

// How many of the region's lines were there before the step, by element.
async function markLines(page) {
  await page.evaluate(() => {
    window.linesBefore = new WeakSet(document.getElementById('screen-text').children);
  });
}
async function keptLines(page) {
  return page.evaluate(() =>
    [...document.getElementById('screen-text').children].map((line) => window.linesBefore.has(line)),
  );
}

// Every node of the accessibility tree, depth first.
function flatten(node, out = []) {
  if (!node) return out;
  out.push(node);
  for (const child of node.children || []) flatten(child, out);
  return out;
}

function inOrder(haystack, needles) {
  let at = 0;
  for (const needle of needles) {
    at = haystack.indexOf(needle, at);
    if (at < 0) return false;
    at += 1;
  }
  return true;
}

async function main() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'corvalet-page-text-test-'));
  const reference = runHeadless(work);
  const server = await serve(pageFolder);
  const { browser, close } = await launch();
  try {
    const page = await browser.newPage();
    page.on('pageerror', (error) => check(false, 'no error on the page', error.message));
    await page.setViewport({ width: 1400, height: 1000 });
    await page.goto(`${server.url}?clock=${CLOCK}&mouse=0&music=0`);
    check(
      await page.$eval('#screen-text', (region) => region.getAttribute('aria-live') === 'polite'),
      'the lines are in a polite live region',
    );
    check(
      await page.$eval('#screen', (canvas) => canvas.getAttribute('role') === 'img'),
      'the canvas is an image to screen readers',
    );

    for (const [i, step] of steps.entries()) {
      await markLines(page);
      if (step.start) await page.keyboard.press('x');
      for (const key of step.keys || []) await page.keyboard.press(key);
      await whenIdle(page);
      await sleep(50);
      await whenIdle(page);
      const shown = await pageText(page);
      const want = reference[i];
      check(
        shown.label === (want.name || 'Corvalet'),
        `step "${step.name}": the canvas is named after the screen`,
        `"${shown.label}", the desktop's name "${want.name}"`,
      );
      check(
        JSON.stringify(shown.lines) === JSON.stringify(want.lines),
        `step "${step.name}": the page holds the desktop's lines`,
        `page ${JSON.stringify(shown.lines)}, desktop ${JSON.stringify(want.lines)}`,
      );
      if (step.card) {
        // The bar stays as it was; only the panel is new to a screen reader.
        const kept = await keptLines(page);
        const bar = reference[i - 1].lines.length;
        check(
          kept.slice(0, bar).every(Boolean) && !kept.slice(bar).some(Boolean),
          'the bar keeps its lines and the card comes as new lines',
          JSON.stringify(kept),
        );
        // A screen reader hears runs of blanks as one.
        const spoken = (text) => text.replace(/\s+/g, ' ');
        const tree = flatten(await page.accessibility.snapshot());
        const names = tree.map((node) => spoken(node.name || ''));
        const image = tree.find((node) => node.role === 'img' || node.role === 'image');
        check(
          image && image.name === 'Celtic Cross',
          'the tree names the screen',
          JSON.stringify(tree.map(({ role, name }) => ({ role, name }))),
        );
        // The panel: the card's title and subtitle, the position's heading, its five lines.
        const panel = want.lines.slice(bar);
        check(panel.length === 8, 'the desktop shows the card with eight lines', JSON.stringify(panel));
        check(
          inOrder(names, [panel[0], ...panel.slice(-5)].map(spoken)),
          "the accessibility tree holds the card's name and its five lines",
          JSON.stringify(names),
        );
      }
    }
    // The end: the page keeps no text of a program that has ended.
    await page.keyboard.press('x');
    await whenIdle(page);
    await page.keyboard.press('q');
    await whenEnded(page);
    const ended = await pageText(page);
    check(ended.label === 'Corvalet' && ended.lines.length === 0, 'the end clears the screen text', JSON.stringify(ended));
  } finally {
    await close();
    await server.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

main().then(
  () => checks.report(),
  (error) => checks.report(error),
);
