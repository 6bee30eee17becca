// SPDX-License-Identifier: GPL-2.0-or-later
// The page's runs one after the other, and the files it cannot run without,
// in headless Chromium:
//   - restarts: 20 runs through a reading, each started again from the end
//     cover, each showing the notice page as the desktop program does; a run
//     that has ended leaves nothing of itself (its instance is gone once the
//     garbage is collected), the program's memory is one run's at any time
//     whether or not the collector has run, and the JavaScript heap stays
//     flat. The runs go on the browser's virtual time, so that the title
//     screen's 3 seconds pass at once;
//   - failed loads: corvalet.data missing or cut short, corvalet.js missing,
//     corvalet.wasm of another build: the end cover says which file and why,
//     with Start again, and no run starts with part of its files; once the
//     server has the file, Start again runs the program.
//
//   node restarts_test.mjs PAGE_FOLDER [PART...]   (CORVALET_BUILD, CORVALET_SOURCE set)
import fs from 'node:fs';
import path from 'node:path';

import { CLOCK, Checks, canvasRgb, differingPixels, eventually, runParts, whenEnded, within } from './harness.mjs';
import { serve } from './static_server.mjs';

const pageFolder = path.resolve(process.argv[2]);
const build = process.env.CORVALET_BUILD;
const source = process.env.CORVALET_SOURCE;
const QUIET = `?clock=${CLOCK}&mouse=0&music=0`;
const RUNS = 20;
// The heap after the last run against the heap after the warm-up runs: a
// run's module left behind (its glue, its file system) would add far more.
const WARM_UP_RUNS = 5;
const HEAP_GROWTH_LIMIT = 1.5;

const checks = new Checks();
const check = checks.check.bind(checks);

// Keeps a weak reference to every WebAssembly instance and memory the page
// makes, so the test can tell which are still alive without holding them.
function watchWasm() {
  const made = { instances: [], memories: [] };
  window.corvaletWasm = made;
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = function (...args) {
    return instantiate.apply(this, args).then((result) => {
      made.instances.push(new WeakRef(result instanceof WebAssembly.Instance ? result : result.instance));
      return result;
    });
  };
  WebAssembly.Memory = new Proxy(WebAssembly.Memory, {
    construct(Memory, args) {
      const memory = new Memory(...args);
      made.memories.push(new WeakRef(memory));
      return memory;
    },
  });
}

const wasmAlive = (page) =>
  page.evaluate(() => {
    const alive = (refs) => refs.filter((ref) => ref.deref() !== undefined);
    const { instances, memories } = window.corvaletWasm;
    return {
      instances: alive(instances).length,
      made: instances.length,
      memoryBytes: alive(memories).reduce((sum, ref) => sum + ref.deref().buffer.byteLength, 0),
    };
  });

// Lets `ms` of the page's virtual time pass at once, then holds it again.
async function passTime(cdp, ms) {
  const expired = new Promise((resolve) => cdp.once('Emulation.virtualTimeBudgetExpired', resolve));
  await cdp.send('Emulation.setVirtualTimePolicy', { policy: 'advance', budget: ms });
  await within(20000, `letting ${ms} ms of virtual time pass`, expired);
}

// Lets virtual time pass, `ms` at a time, until probe(arg) holds on the page.
async function passTimeUntil(page, cdp, probe, ms, arg) {
  for (let step = 0; step < 10; step += 1) {
    if (await page.evaluate(probe, arg)) return true;
    await passTime(cdp, ms);
  }
  return page.evaluate(probe, arg);
}

async function restarts(browser, reference) {
  const server = await serve(pageFolder);
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    page.on('pageerror', (error) => check(false, 'restarts: no error on the page', error.message));
    await page.evaluateOnNewDocument(watchWasm);
    await page.goto(server.url + QUIET);
    await page.waitForFunction(() => document.getElementById('loading-text').textContent === 'Corvalet has loaded.');
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setVirtualTimePolicy', { policy: 'pause' });
    const heaps = [];
    let largestMemory = 0;
    let firstMemory = null;
    for (let run = 1; run <= RUNS; run += 1) {
      const what = `run ${run}`;
      if (run === 1) await page.keyboard.press('x');
      else await page.evaluate(() => document.getElementById('again').click());
      const atNotice = await passTimeUntil(page, cdp, () => window.corvalet.running && window.corvalet.idle, 1000);
      if (!check(atNotice, `${what}: the program starts and waits on the notice page`)) break;
      const differing = differingPixels(await canvasRgb(page), reference);
      check(differing === 0, `${what}: the notice page, as the desktop's`, `${differing} pixels differ`);
      // The notice page, a Celtic Cross, its third card, back, the main menu, Q.
      for (const key of ['x', 'b', 'c', 'x', 'Escape', 'q']) await page.keyboard.press(key);
      const ended = await passTimeUntil(page, cdp, () => window.corvalet.ended !== null, 2000);
      const end = await page.evaluate(() => window.corvalet.ended);
      if (!check(ended && end.code === 0, `${what}: Q ends it`, JSON.stringify(end))) break;
      // The next run's module is made ready as soon as one ends: one for
      // each run and one more.
      const ready = await passTimeUntil(page, cdp, (made) => window.corvaletWasm.instances.length > made, 100, run);
      check(ready, `${what}: the next run is made ready`);
      const uncollected = await wasmAlive(page);
      if (firstMemory === null) firstMemory = uncollected.memoryBytes;
      largestMemory = Math.max(largestMemory, uncollected.memoryBytes);
      await cdp.send('HeapProfiler.collectGarbage');
      const collected = await wasmAlive(page);
      check(
        collected.instances === 1,
        `${what}: once collected, only the run made ready is alive`,
        `${collected.instances} of ${collected.made} instances alive`,
      );
      heaps.push((await cdp.send('Runtime.getHeapUsage')).usedSize);
    }
    check(
      firstMemory > 0 && largestMemory === firstMemory,
      `the program's memory stays one run's over ${RUNS} runs, uncollected`,
      `${firstMemory} bytes after the first run, up to ${largestMemory}`,
    );
    const warm = heaps[WARM_UP_RUNS - 1];
    const last = heaps[heaps.length - 1];
    check(
      heaps.length === RUNS && last <= warm * HEAP_GROWTH_LIMIT,
      `the JavaScript heap stays flat over ${RUNS} runs`,
      `${(warm / 1e6).toFixed(2)} MB after run ${WARM_UP_RUNS}, ${(last / 1e6).toFixed(2)} MB after run ${heaps.length}`,
    );
  } finally {
    await context.close();
    await server.close();
  }
}

// [what, how the server fails, what the end cover says]. A damaged file is
// one the server sends whole as it has it, with its own length.
const failures = [
  ['corvalet.data missing', { refuse: '/corvalet.data' }, /corvalet\.data did not load: the server answered 404/],
  [
    'corvalet.data cut short',
    { body: ['/corvalet.data', (bytes) => bytes.subarray(0, bytes.length >> 1)] },
    /corvalet\.data came with [0-9]+ bytes instead of [0-9]+/,
  ],
  ['corvalet.js missing', { refuse: '/corvalet.js' }, /corvalet\.js did not load/],
  [
    'corvalet.wasm of another build',
    { body: ['/corvalet.wasm', (bytes) => Buffer.concat([bytes.subarray(0, -1), Buffer.from([bytes.at(-1) ^ 1])])] },
    /corvalet\.wasm is damaged or of another build: its checksum is not this build's/,
  ],
];

async function failedLoad(browser, reference, [what, fault, reason]) {
  let failing = true;
  const damaged = fault.body && fault.body[1](fs.readFileSync(path.join(pageFolder, fault.body[0])));
  const server = await serve(pageFolder, {
    refuse: (name) => failing && name === fault.refuse,
    body: (name) => (failing && fault.body && name === fault.body[0] ? damaged : null),
  });
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    page.on('pageerror', (error) => check(false, `${what}: no error on the page`, error.message));
    await page.goto(server.url + QUIET);
    await page.keyboard.press('x');
    const ended = await whenEnded(page);
    check(ended.code === 1 && reason.test(ended.message), `${what}: the program ends with the reason`, JSON.stringify(ended));
    const cover = await page.evaluate(() => ({
      shown: !document.getElementById('ended').hidden && document.getElementById('start').hidden,
      text: document.getElementById('ended-text').textContent,
      again: !document.getElementById('again').hidden && document.activeElement === document.getElementById('again'),
      pictured: window.corvalet.firstPictureAt !== null,
    }));
    check(
      cover.shown && reason.test(cover.text) && cover.again,
      `${what}: the end cover says why, with Start again`,
      JSON.stringify(cover),
    );
    check(!cover.pictured, `${what}: nothing of the program is drawn`);

    failing = false;
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setVirtualTimePolicy', { policy: 'pause' });
    await page.evaluate(() => document.getElementById('again').click());
    // The download in real time, the title screen's pause on virtual time.
    const idle =
      (await eventually(() => page.evaluate(() => window.corvalet.running || window.corvalet.ended !== null))) &&
      (await passTimeUntil(page, cdp, () => window.corvalet.running && window.corvalet.idle, 1000));
    if (check(idle, `${what}: once the server has the file, Start again runs the program`)) {
      const differing = differingPixels(await canvasRgb(page), reference);
      check(differing === 0, `${what}: then the notice page, as the desktop's`, `${differing} pixels differ`);
    }
  } finally {
    await context.close();
    await server.close();
  }
}

const parts = {
  restarts: (browser, reference) => restarts(browser, reference),
  'failed-loads': async (browser, reference) => {
    for (const failure of failures) await failedLoad(browser, reference, failure);
  },
};

runParts(checks, parts, { prefix: 'corvalet-restarts-test', build, source });
