// SPDX-License-Identifier: GPL-2.0-or-later
// What the page's browser tests share: the desktop program run headless
// through the same steps as a reference, the page's picture as the program
// drew it, waiting for the page to come to rest, and a test's parts run in
// one browser.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { readIndexedPng } from './png.mjs';

export const WIDTH = 640;
export const HEIGHT = 480;
export const CLOCK = 1000000;

export class Checks {
  constructor() {
    this.passed = 0;
    this.failed = 0;
  }

  check(ok, what, detail = '') {
    if (ok) {
      this.passed += 1;
    } else {
      this.failed += 1;
      console.log(`FAIL: ${what}${detail ? ': ' + detail : ''}`);
    }
    return ok;
  }

  // Ends the run: the summary line and the exit code.
  report(error) {
    if (error) {
      this.failed += 1;
      console.log(`FAIL: ${error.stack || error}`);
    }
    console.log(`${this.passed} passed, ${this.failed} failed`);
    process.exitCode = this.failed ? 1 : 0;
  }
}

// Browser key names as the headless script names them.
const SCRIPT_KEYS = { Escape: 'esc', Enter: 'enter', ' ': 'space', Backspace: 'backspace' };

// The desktop program, headless, through steps of {keys: [browser key
// names], click: [x, y], end}: a snapshot after each step that does not end
// the program, the printouts to a file, the music lines to a log. Gives
// {snapshots (RGB, null for an end), printout, music}.
export function runHeadless(work, steps, { build, source }) {
  const music = path.join(work, 'music');
  fs.mkdirSync(music);
  fs.writeFileSync(path.join(music, 'SBSIM'), 'driver\n');
  fs.writeFileSync(
    path.join(music, 'MUSIC'),
    `#!/bin/sh\necho "MUSIC $*" >> '${path.join(work, 'music.log')}'\n`,
    { mode: 0o755 },
  );
  const lines = [];
  steps.forEach((step, i) => {
    for (const key of step.keys || []) lines.push(`key ${SCRIPT_KEYS[key] || key}`);
    if (step.click) lines.push(`click ${step.click[0]} ${step.click[1]}`);
    if (!step.end) lines.push(`snap ${path.join(work, `step${i}.png`)}`);
  });
  fs.writeFileSync(path.join(work, 'script'), lines.join('\n') + '\n');
  execFileSync(path.join(build, 'corvalet'), {
    cwd: path.join(source, 'data/pictures'),
    env: {
      PATH: `${music}:/usr/bin:/bin`,
      CORVALET_VIDEO: 'headless',
      CORVALET_SCRIPT: path.join(work, 'script'),
      CORVALET_MOUSE: '1',
      CORVALET_CLOCK: String(CLOCK),
      CORVALET_PRINTER: path.join(work, 'printout.txt'),
    },
    stdio: 'inherit',
  });
  const printout = path.join(work, 'printout.txt');
  return {
    snapshots: steps.map((step, i) =>
      step.end ? null : readIndexedPng(path.join(work, `step${i}.png`)).rgb,
    ),
    printout: fs.existsSync(printout) ? fs.readFileSync(printout) : Buffer.alloc(0),
    music: fs.readFileSync(path.join(work, 'music.log'), 'utf8').split('\n').filter(Boolean),
  };
}

// The build's table of files in a page folder, as build.js gives it to the
// page: {id, soundfonts, files}.
export function buildTable(folder) {
  const text = fs.readFileSync(path.join(folder, 'build.js'), 'utf8');
  return JSON.parse(text.slice(text.indexOf('{'), text.lastIndexOf('}') + 1));
}

// The headless desktop program's first screen that waits for a key, the
// notice page after the title, as RGB: what a page's run shows first.
export const noticePage = (work, programs) =>
  runHeadless(work, [{ name: 'notice page' }, { keys: ['x'] }, { keys: ['q'], end: true }], programs).snapshots[0];

function rgbOf(base64) {
  const rgba = Buffer.from(base64, 'base64');
  const rgb = Buffer.alloc((rgba.length / 4) * 3);
  for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) {
    rgb[j] = rgba[i];
    rgb[j + 1] = rgba[i + 1];
    rgb[j + 2] = rgba[i + 2];
  }
  return rgb;
}

// The page's 640 x 480 picture as the program drew it, before any scaling,
// as RGB.
export async function canvasRgb(page) {
  return rgbOf(
    await page.evaluate(() => {
      const rgba = window.corvalet.display.pixels();
      let text = '';
      for (let i = 0; i < rgba.length; i += 0x8000) {
        text += String.fromCharCode.apply(null, rgba.subarray(i, i + 0x8000));
      }
      return btoa(text);
    }),
  );
}

// The canvas on the page as it is shown, before the browser's last scaling:
// {width, height, rgb}.
export async function shownCanvas(page) {
  const { width, height, base64 } = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < rgba.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, rgba.subarray(i, i + 0x8000));
    }
    return { width: canvas.width, height: canvas.height, base64: btoa(text) };
  });
  return { width, height, rgb: rgbOf(base64) };
}

export function differingPixels(a, b) {
  let count = 0;
  for (let i = 0; i < a.length; i += 3) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) count += 1;
  }
  return count;
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A page that never comes to rest fails the step instead of the whole run.
export async function within(ms, what, promise) {
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${what} took longer than ${ms} ms`)), ms);
  });
  try {
    return await Promise.race([promise, late]);
  } finally {
    clearTimeout(timer);
  }
}

// Polls probe() (a promise) until it gives something true; gives its last
// answer. A probe that fails (the page reloading under it) counts as false.
export async function eventually(probe, ms = 20000) {
  const until = Date.now() + ms;
  const ask = () => probe().catch(() => false);
  let answer = await ask();
  while (!answer && Date.now() < until) {
    await sleep(50);
    answer = await ask();
  }
  return answer;
}

export const whenIdle = (page) =>
  within(20000, 'waiting for the program to rest', page.evaluate(() => window.corvalet.whenIdle()));
export const whenEnded = (page) =>
  within(20000, 'waiting for the program to end', page.evaluate(() => window.corvalet.whenEnded()));

// Where a point of the screen is on the page, in CSS pixels: (x, y) in
// screen pixels, fractions allowed; x + 0.5 is the middle of pixel x.
export async function pagePoint(page, [x, y]) {
  const box = await page.$eval('#screen', (canvas) => {
    const r = canvas.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return [box.left + (x * box.width) / WIDTH, box.top + (y * box.height) / HEIGHT];
}

// A browser test made of parts, {name: (browser, reference, work) => ...}:
// runs the parts named after the page folder on the command line (each a
// test of its own, side by side), or all of them, in one headless Chromium,
// with the desktop's notice page as the reference and a work folder that
// goes with the run (named from prefix); then the summary line.
export function runParts(checks, parts, { prefix, build, source }) {
  const run = async () => {
    const named = process.argv.slice(3);
    const unknown = named.filter((part) => !(part in parts));
    if (unknown.length) throw new Error(`no part ${unknown.join(', ')} (the parts: ${Object.keys(parts).join(' ')})`);
    // Here, not at the top: the tests without a browser share this file.
    const { launch } = await import('./browser.mjs');
    const work = fs.mkdtempSync(path.join(os.tmpdir(), `${prefix}-`));
    try {
      const reference = noticePage(work, { build, source });
      const { browser, close } = await launch();
      try {
        for (const part of named.length ? named : Object.keys(parts)) await parts[part](browser, reference, work);
      } finally {
        await close();
      }
    } finally {
      fs.rmSync(work, { recursive: true, force: true });
    }
  };
  run().then(
    () => checks.report(),
    (error) => checks.report(error),
  );
}
