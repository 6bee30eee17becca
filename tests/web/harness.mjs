// SPDX-License-Identifier: GPL-2.0-or-later
// What the page's browser tests share: the desktop program run headless
// through the same steps as a reference, the page's picture as the program
// drew it, and waiting for the page to come to rest.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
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
