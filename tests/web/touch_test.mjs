// SPDX-License-Identifier: GPL-2.0-or-later
// The page as a phone and a wide desktop window show it, against the desktop
// program run headless through the same steps: on a phone held upright
// (390 x 844 CSS px at device scale 3, touch only) every step is a tap, on
// the picture or on the key strip; in a 1920 x 937 window every step is a
// click or a key, and the picture is drawn sharp at 1249 x 937. After every
// step the picture must be the headless snapshot, pixel for pixel. Both are
// served under a strict content security policy that must never be broken.
//
//   node touch_test.mjs PAGE_FOLDER      (CORVALET_BUILD, CORVALET_SOURCE set)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { launch } from './browser.mjs';
import {
  CLOCK,
  Checks,
  HEIGHT,
  WIDTH,
  canvasRgb,
  differingPixels,
  pagePoint,
  runHeadless,
  shownCanvas,
  sleep,
  whenEnded,
  whenIdle,
} from './harness.mjs';
import { serve } from './static_server.mjs';

const pageFolder = process.argv[2];
const build = process.env.CORVALET_BUILD;
const source = process.env.CORVALET_SOURCE;
const POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";

// The cells of the mouse menus, at their middles.
const Z_INFO = [596, 26];
const B_CELTIC = [150, 43];
const P_PRINT = [40, 27];
const W_MOUSE = [40, 27];
const L_MANUAL = [580, 59];

// What a touch user does, in the program's mouse mode: taps on the picture
// and, where a page asks for a key, the keys of the strip. The keyboard
// menus (after W. Mouse) take the strip's Z and W.
const steps = [
  { name: 'notice page', start: true },
  { name: 'main menu', keys: [' '] },
  { name: 'the information page', click: Z_INFO },
  { name: 'the information page closed', keys: [' '] },
  { name: 'a spread', click: B_CELTIC },
  { name: 'a card', click: [363, 233] },
  { name: 'back to the spread', click: [320, 300] },
  { name: 'help', click: Z_INFO },
  { name: 'help closed', keys: [' '] },
  { name: 'a printout', click: P_PRINT, printout: true },
  { name: 'main menu from the spread', keys: ['Escape'] },
  { name: 'the lookup', click: L_MANUAL },
  { name: 'a card by its number', keys: ['1', '3', 'Backspace', '2', 'Enter'] },
  { name: 'the lookup again', keys: [' '] },
  { name: 'main menu from the lookup', keys: ['Escape'] },
  { name: 'keyboard menus', click: W_MOUSE },
  { name: 'the information page by key', keys: ['z'] },
  { name: 'closed again', keys: [' '] },
  { name: 'mouse menus by key', keys: ['w'] },
  { name: 'quit', keys: ['q'], end: true },
];
const INFO_STEP = steps.findIndex((step) => step.name === 'the information page');
const MENU_STEP = INFO_STEP - 1;

const checks = new Checks();
const check = checks.check.bind(checks);

// Input as a phone gives it: taps only.
const phone = {
  name: 'phone',
  viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  async start(page) {
    await page.touchscreen.tap(195, 300);
  },
  async key(page, key) {
    const code = { ' ': 'Space', Escape: 'Escape', Enter: 'Enter', Backspace: 'Backspace' }[key] ||
      (/[0-9]/.test(key) ? 'Digit' + key : 'Key' + key.toUpperCase());
    await this.press(page, `#keys button[data-code="${code}"]`);
  },
  async click(page, point) {
    const [x, y] = await pagePoint(page, [point[0] + 0.5, point[1] + 0.5]);
    await page.touchscreen.tap(x, y);
  },
  async press(page, selector) {
    const box = await page.$eval(selector, (b) => {
      const r = b.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    await page.touchscreen.tap(box.x, box.y);
  },
};

// Input as a desktop gives it: the mouse and the keyboard.
const desktop = {
  name: 'desktop',
  viewport: { width: 1920, height: 937, deviceScaleFactor: 1 },
  async start(page) {
    await page.keyboard.press('x');
  },
  async key(page, key) {
    await page.keyboard.press(key);
  },
  async click(page, point) {
    const [x, y] = await pagePoint(page, [point[0] + 0.5, point[1] + 0.5]);
    await page.mouse.click(x, y);
  },
  async press(page, selector) {
    await page.click(selector);
  },
};

async function rect(page, selector) {
  return page.$eval(selector, (element) => {
    const r = element.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
  });
}

const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

// The strip: every key at least 44 CSS px each way, none over the picture,
// all inside the window.
async function checkStrip(page, what) {
  const picture = await rect(page, '#screen');
  const keys = await page.$$eval('#keys .key-grid button', (buttons) =>
    buttons
      .filter((b) => b.offsetParent !== null)
      .map((b) => {
        const r = b.getBoundingClientRect();
        return { name: b.textContent, left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
      }),
  );
  const view = await page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
  check(keys.length >= 18, `${what}: the strip has its keys`, `${keys.length} keys`);
  const small = keys.filter((k) => k.width < 44 || k.height < 44);
  check(small.length === 0, `${what}: every key is at least 44 CSS px`, JSON.stringify(small));
  const over = keys.filter((k) => overlaps(k, picture));
  check(over.length === 0, `${what}: no key covers the picture`, JSON.stringify(over));
  const outside = keys.filter((k) => k.left < 0 || k.top < 0 || k.right > view.width || k.bottom > view.height);
  check(outside.length === 0, `${what}: every key is inside the window`, JSON.stringify(outside));
  const corner = await page.$$eval('#corner > *', (items) =>
    items.filter((i) => !i.hidden).map((i) => {
      const r = i.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    }),
  );
  const covered = keys.filter((k) => corner.some((c) => overlaps(k, c)));
  check(covered.length === 0, `${what}: the corner's links cover no key`, JSON.stringify(covered));
  return { picture, keys };
}

// The picture as the browser shows it, in device pixels.
async function shownSize(page) {
  const ratio = await page.evaluate(() => devicePixelRatio);
  const r = await rect(page, '#screen');
  return { x: r.left * ratio, y: r.top * ratio, width: r.width * ratio, height: r.height * ratio };
}

const near = (a, b) => Math.abs(a - b) < 0.02;

// The shown canvas is the program's frame scaled up by a whole number with
// nearest neighbour: every block of it is one pixel of the frame.
async function checkPrescaled(page, prescale, what) {
  const shown = await shownCanvas(page);
  const frame = await canvasRgb(page);
  check(
    shown.width === WIDTH * prescale && shown.height === HEIGHT * prescale,
    `${what}: the canvas is the frame at ${prescale}x before the last step`,
    `${shown.width} x ${shown.height}`,
  );
  let wrong = 0;
  for (let y = 0; y < shown.height && shown.width === WIDTH * prescale; y++) {
    for (let x = 0; x < shown.width; x++) {
      const s = (y * shown.width + x) * 3;
      const f = (Math.floor(y / prescale) * WIDTH + Math.floor(x / prescale)) * 3;
      if (shown.rgb[s] !== frame[f] || shown.rgb[s + 1] !== frame[f + 1] || shown.rgb[s + 2] !== frame[f + 2]) wrong += 1;
    }
  }
  check(wrong === 0, `${what}: every block of the canvas is one pixel of the frame`, `${wrong} pixels differ`);
}

async function watchPolicy(page, violations) {
  await page.evaluateOnNewDocument(() => {
    document.addEventListener('securitypolicyviolation', (event) => {
      console.error(`policy violation: ${event.violatedDirective} ${event.blockedURI} ${event.sourceFile}:${event.lineNumber}`);
    });
  });
  page.on('console', (message) => {
    const text = message.text();
    if (/policy violation|Content Security Policy/i.test(text)) violations.push(text);
  });
}

async function soundingTune(page) {
  for (let i = 0; i < 100; i++) {
    const music = await page.evaluate(() => {
      const m = window.corvalet.music;
      return m && { playing: m.playing, level: m.level(), failure: m.failure };
    });
    if (!music || music.failure || (music.playing !== null && music.level > 0.001)) return music;
    await sleep(50);
  }
  return null;
}

async function reading(browser, server, device, reference) {
  const page = await browser.newPage();
  const violations = [];
  await watchPolicy(page, violations);
  page.on('pageerror', (error) => check(false, `${device.name}: no error on the page`, error.message));
  await page.setViewport(device.viewport);
  await page.goto(`${server.url}?clock=${CLOCK}`);
  for (const [i, step] of steps.entries()) {
    if (step.start) await device.start(page);
    for (const key of step.keys || []) await device.key(page, key);
    if (step.click) await device.click(page, step.click);
    if (step.end) {
      const ended = await whenEnded(page);
      check(ended.code === 0, `${device.name}: Q ends the program with code 0`, JSON.stringify(ended));
      break;
    }
    await whenIdle(page);
    const differing = differingPixels(await canvasRgb(page), reference.snapshots[i]);
    check(differing === 0, `${device.name}, step "${step.name}": the picture is the headless snapshot`, `${differing} pixels differ`);
    if (step.start && device === phone) {
      check(
        await page.$eval('#turn-hint', (hint) => !hint.hidden && /sideways/.test(hint.textContent)),
        'upright, the page says the picture is larger sideways',
      );
      await device.press(page, '#turn-hint-dismiss');
      check(await page.$eval('#turn-hint', (hint) => hint.hidden), 'the hint is dismissed with a tap');
    }
    if (step.start) {
      const music = await soundingTune(page);
      check(music && music.playing === 1, `${device.name}: the title tune sounds under the policy`, JSON.stringify(music));
    }
    if (step.printout) {
      await page.waitForSelector('#printout[open]');
      const paper = reference.printout.toString('latin1').replaceAll('\r', '');
      check(
        (await page.$eval('#printout-text', (pane) => pane.textContent)) === paper,
        `${device.name}: the panel shows the printout`,
      );
      await device.press(page, '#print');
      await page.waitForFunction(() => {
        const frame = window.corvalet.printout.frame;
        return frame && frame.contentDocument && frame.contentDocument.querySelector('pre');
      });
      await device.press(page, '#close-printout');
      check(!(await page.$eval('#printout', (panel) => panel.open)), `${device.name}: Close closes the panel`);
    }
  }
  check(violations.length === 0, `${device.name}: the page keeps to its content security policy`, violations.join('; '));
  return page;
}

async function phoneLayout(page) {
  check(await page.evaluate(() => matchMedia('(pointer: coarse)').matches), 'the phone has a coarse pointer');
  check(!(await page.$eval('#keys', (strip) => strip.hidden)), 'the phone shows the key strip');
  const upright = await checkStrip(page, 'upright');
  check(
    upright.keys.every((k) => k.top >= upright.picture.bottom),
    'upright, the strip is below the picture',
  );
  const size = await shownSize(page);
  check(
    near(size.x, 0) && near(size.width, 1170) && near(size.height, 877),
    'upright, the picture fills the width: 1170 x 877 device pixels',
    JSON.stringify(size),
  );
  await checkPrescaled(page, 2, 'upright');
  // Sideways: the strip beside the picture, the picture as high as the window.
  await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true });
  await sleep(200);
  const sideways = await checkStrip(page, 'sideways');
  check(
    sideways.keys.every((k) => k.left >= sideways.picture.right),
    'sideways, the strip is beside the picture',
  );
  const wide = await shownSize(page);
  check(
    near(wide.height, 1170) && near(wide.width, 1560),
    'sideways, the picture fills the height: 1560 x 1170 device pixels',
    JSON.stringify(wide),
  );
  // Pinching zooms the page beside the picture, not on it.
  const touch = await page.evaluate(() => ({
    canvas: getComputedStyle(document.getElementById('screen')).touchAction,
    others: [document.documentElement, document.body, document.getElementById('stage'), document.getElementById('picture')]
      .map((e) => getComputedStyle(e).touchAction),
    keys: [...document.querySelectorAll('#keys button')].map((b) => getComputedStyle(b).touchAction),
    viewport: document.querySelector('meta[name=viewport]').content,
  }));
  check(
    touch.canvas === 'none' && touch.others.every((t) => t === 'auto') && touch.keys.every((t) => t === 'manipulation') &&
      !/user-scalable\s*=\s*no|maximum-scale/.test(touch.viewport),
    'the page pinch-zooms everywhere but on the picture',
    JSON.stringify(touch),
  );
}

// The edges of the "Z. Info" cell (559 < x < 634, 19 < y < 34) and of
// "Q. Quit" (x < 82) at a scale of 1.95: the CSS pixel on either side of
// each edge lands on the pixel on its own side.
async function cellEdges(browser, server, reference) {
  const page = await browser.newPage();
  await page.setViewport(desktop.viewport);
  await page.goto(`${server.url}?clock=${CLOCK}&music=0`);
  await page.keyboard.press('x');
  await whenIdle(page);
  await page.keyboard.press(' ');
  await whenIdle(page);
  const box = await rect(page, '#screen');
  check(!near(box.width / WIDTH, Math.round(box.width / WIDTH)), 'the edges are tried at a scale that is not whole', String(box.width / WIDTH));
  // The CSS pixel whose middle lies in screen pixel x (or y) nearest to
  // the edge on the side of that pixel.
  const cssX = (x, side) => {
    const edge = box.left + ((side < 0 ? x + 1 : x) * box.width) / WIDTH;
    return side < 0 ? Math.ceil(edge - 0.5) - 0.5 : Math.ceil(edge - 0.5) + 0.5;
  };
  const cssY = (y, side) => {
    const edge = box.top + ((side < 0 ? y + 1 : y) * box.height) / HEIGHT;
    return side < 0 ? Math.ceil(edge - 0.5) - 0.5 : Math.ceil(edge - 0.5) + 0.5;
  };
  // [x pixel, which side of x: -1 its last CSS pixel, 1 its first], the
  // same for y, and whether the cell is hit.
  const edges = [
    [[559, -1], [26, 0], false],
    [[560, 1], [26, 0], true],
    [[633, -1], [26, 0], true],
    [[634, 1], [26, 0], false],
    [[596, 0], [19, -1], false],
    [[596, 0], [20, 1], true],
    [[596, 0], [33, -1], true],
    [[596, 0], [34, 1], false],
  ];
  const at = ([p, side], css, middle) => (side === 0 ? middle(p) : css(p, side));
  for (const [xs, ys, hits] of edges) {
    const x = at(xs, cssX, (p) => box.left + ((p + 0.5) * box.width) / WIDTH);
    const y = at(ys, cssY, (p) => box.top + ((p + 0.5) * box.height) / HEIGHT);
    const pixel = await page.evaluate((cx, cy) => window.corvalet.display.pixelAt(cx, cy), x, y);
    check(pixel.x === xs[0] && pixel.y === ys[0], `CSS (${x}, ${y}) is screen pixel (${xs[0]}, ${ys[0]})`, JSON.stringify(pixel));
    await page.mouse.click(x, y);
    await whenIdle(page);
    const after = await canvasRgb(page);
    const expected = reference.snapshots[hits ? INFO_STEP : MENU_STEP];
    const differing = differingPixels(after, expected);
    check(differing === 0, `a click at pixel (${xs[0]}, ${ys[0]}) ${hits ? 'opens' : 'misses'} Z. Info`, `${differing} pixels differ`);
    if (hits) {
      await page.keyboard.press(' ');
      await whenIdle(page);
    }
  }
  // Q. Quit: 5 < x < 82.
  await page.mouse.click(cssX(82, 1), box.top + (10.5 * box.height) / HEIGHT);
  await whenIdle(page);
  check(!(await page.evaluate(() => window.corvalet.ended)), 'a click at x 82 misses Q. Quit');
  await page.mouse.click(cssX(81, -1), box.top + (10.5 * box.height) / HEIGHT);
  const ended = await whenEnded(page);
  check(ended.code === 0, 'a click at x 81 quits', JSON.stringify(ended));
  await page.close();
}

async function main() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'corvalet-touch-test-'));
  const reference = runHeadless(work, steps, { build, source });
  const server = await serve(pageFolder, { 'Content-Security-Policy': POLICY });
  const { browser, close } = await launch();
  try {
    const onPhone = await reading(browser, server, phone, reference);
    await phoneLayout(onPhone);
    await onPhone.close();

    const onDesktop = await reading(browser, server, desktop, reference);
    check(await onDesktop.$eval('#keys', (strip) => strip.hidden), 'a desktop with a mouse shows no key strip');
    const size = await shownSize(onDesktop);
    check(
      near(size.x, 335) && near(size.y, 0) && near(size.width, 1249) && near(size.height, 937),
      'at 1920 x 937 the picture is 1249 x 937 at (335, 0)',
      JSON.stringify(size),
    );
    // After the end the canvas is black: start again to look at a picture.
    await onDesktop.click('#again');
    await whenIdle(onDesktop);
    await checkPrescaled(onDesktop, 2, 'at 1920 x 937');
    await onDesktop.close();

    await cellEdges(browser, server, reference);

    const whole = await browser.newPage();
    await whole.setViewport(desktop.viewport);
    await whole.goto(`${server.url}?scale=whole&music=0`);
    const forced = await shownSize(whole);
    check(
      near(forced.width, 640) && near(forced.height, 480) && near(forced.x, 640) && near(forced.y, 228),
      '?scale=whole keeps 640 x 480 at 1920 x 937',
      JSON.stringify(forced),
    );
  } finally {
    await close();
    await server.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
  checks.report();
}

main().catch((error) => checks.report(error));
