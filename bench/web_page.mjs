// SPDX-License-Identifier: GPL-2.0-or-later
// The page in headless Chromium beside the desktop program run headless, one
// run, medians of several tries each:
//   first picture after navigation, key to frame, CPU while the main menu
//   waits (beside an empty page), and what a visit downloads, with and
//   without music;
//   on a slow link (1.6 Mbit/s down, 750 kbit/s up, 150 ms round trips,
//   for the page and its service worker alike), a first visit: the title
//   screen, the first sound of music and the whole of the soundfont in,
//   counted from the navigation, for a user who presses a key as soon as the
//   start cover shows (and again every half second until the page takes it);
//   CPU while music plays, in a hidden tab, and after the program has ended
//   with its music on, beside an empty page.
//
//   node bench/web_page.mjs PAGE_FOLDER DESKTOP_BUILD [TRIES]
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

import { launch } from '../tests/web/browser.mjs';
import { serve } from '../tests/web/static_server.mjs';

const [pageFolder, buildArg, triesArg] = process.argv.slice(2);
const desktopBuild = path.resolve(buildArg);
const tries = Number(triesArg || 7);
const source = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const pictures = path.join(source, 'data/pictures');
const CLOCK = 1000000;
// Keys pressed for key to frame: pairs of Z and X.
const PAGE_PAIRS = 20;
const DESKTOP_PAIRS = 1000;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// A phone on a slow mobile link, as browsers' tools call it "slow 4G".
const SLOW = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };
const SLOW_TRIES = Math.min(tries, 3);
// The music's level that counts as sound.
const AUDIBLE = 0.001;

// When the page has the whole of its soundfont (in however many parts its
// build has it), in ms from the navigation, or null before.
const soundfontInAt = (page) =>
  page.evaluate(() => {
    const build = window.CORVALET_BUILD;
    const parts = build.soundfonts ? build.soundfonts.length : 1;
    const done = performance
      .getEntriesByType('resource')
      .filter((entry) => new URL(entry.name).pathname.endsWith('.sf2') && entry.responseEnd > 0);
    return done.length >= parts ? Math.max(...done.map((entry) => entry.responseEnd)) : null;
  });

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
const ms = (v) => `${v.toFixed(2)} ms`;
const seconds = (v) => (Number.isFinite(v) ? `${(v / 1000).toFixed(1)} s` : 'never');
const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
const ratio = (a, b) => (b > 0 ? `${(a / b).toFixed(1)}x` : 'n/a');
const rows = [];
const row = (what, page, desktop, r) => rows.push([what, page, desktop, r]);

// The desktop program headless: wall time of one run of a script.
function desktopRun(script) {
  const file = path.join(os.tmpdir(), `corvalet-bench-${process.pid}.script`);
  fs.writeFileSync(file, script);
  const start = process.hrtime.bigint();
  const run = spawnSync(path.join(desktopBuild, 'corvalet'), {
    cwd: pictures,
    env: { PATH: '/usr/bin:/bin', CORVALET_VIDEO: 'headless', CORVALET_SCRIPT: file, CORVALET_MOUSE: '0', CORVALET_CLOCK: String(CLOCK) },
  });
  const elapsed = Number(process.hrtime.bigint() - start) / 1e6;
  fs.rmSync(file);
  if (run.status !== 0) throw new Error(`the desktop program ended with ${run.status}: ${run.stderr}`);
  return elapsed;
}

// CPU ticks of a process and everything it started, by process.
function treeTicks(rootPid) {
  const children = new Map();
  const cpu = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^[0-9]+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const parent = Number(fields[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(entry));
      cpu.set(Number(entry), Number(fields[11]) + Number(fields[12]));
    } catch {
      // gone meanwhile
    }
  }
  const tree = new Map();
  const todo = [rootPid];
  while (todo.length) {
    const pid = todo.pop();
    tree.set(pid, cpu.get(pid) || 0);
    todo.push(...(children.get(pid) || []));
  }
  return tree;
}

// Percent of one core over `durationS`, counted over the processes that lived
// through the whole time (one that ends takes its count with it).
async function cpuShare(pid, durationS) {
  const before = treeTicks(pid);
  await sleep(durationS * 1000);
  const after = treeTicks(pid);
  let ticks = 0;
  for (const [p, t] of after) if (before.has(p)) ticks += t - before.get(p);
  const hz = Number(execFileSync('getconf', ['CLK_TCK']).toString());
  return (100 * ticks) / hz / durationS;
}

async function startAtNoticePage(page, url) {
  await page.goto(url, { waitUntil: 'load' });
  await page.keyboard.press('x');
  await page.evaluate(() => window.corvalet.whenIdle());
}

const CPU_SECONDS = 15;

// The browser contexts on the slow link. A page's throttling leaves out what
// its service worker fetches, so the workers of these contexts are throttled
// too, from their first line on.
const slowContexts = new Set();

async function throttleServiceWorkers(browser) {
  const root = await browser.target().createCDPSession();
  const connection = root.connection();
  root.on('Target.attachedToTarget', async (event) => {
    if (event.targetInfo.type !== 'service_worker') return;
    const worker = connection.session(event.sessionId);
    try {
      if (slowContexts.has(event.targetInfo.browserContextId)) {
        await worker.send('Network.enable');
        await worker.send('Network.emulateNetworkConditions', SLOW);
        await worker.send('Runtime.runIfWaitingForDebugger');
      } else {
        await worker.send('Runtime.runIfWaitingForDebugger');
        await root.send('Target.detachFromTarget', { sessionId: event.sessionId });
      }
    } catch {
      // the worker's context closed meanwhile
    }
  });
  await root.send('Target.setAutoAttach', {
    autoAttach: true,
    waitForDebuggerOnStart: true,
    flatten: true,
    filter: [{ type: 'service_worker', exclude: false }, { exclude: true }],
  });
}

// A first visit on the slow link: when the title screen showed and when the
// music was first heard, in ms from the navigation.
async function slowVisit(browser, url, music) {
  const context = await browser.createBrowserContext();
  slowContexts.add(context.id);
  try {
    const page = await context.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', SLOW);
    await page.evaluateOnNewDocument((level) => {
      const watch = setInterval(() => {
        const state = window.corvalet;
        if (state && state.music && state.music.level() > level) {
          window.corvaletFirstSoundAt = performance.now();
          clearInterval(watch);
        }
      }, 20);
    }, AUDIBLE);
    // Not waiting for the page to load: the user acts on what is drawn.
    const navigation = page.goto(url, { waitUntil: 'load', timeout: 240000 });
    await page.waitForSelector('#start', { visible: true, timeout: 60000 });
    const taken = () =>
      page.evaluate(
        () =>
          !!(
            (window.corvalet && window.corvalet.startedAt !== null) ||
            (window.corvaletLoader && window.corvaletLoader.gesture)
          ),
      );
    for (;;) {
      await page.keyboard.press('x');
      if (await taken()) break;
      await sleep(500);
    }
    const wait = { timeout: 240000, polling: 50 };
    await page.waitForFunction(() => window.corvalet && window.corvalet.firstPictureAt !== null, wait);
    const title = await page.evaluate(() => window.corvalet.firstPictureAt);
    let sound = null;
    let soundfont = null;
    if (music) {
      await page.waitForFunction(() => window.corvaletFirstSoundAt !== undefined, wait);
      sound = await page.evaluate(() => window.corvaletFirstSoundAt);
      while ((soundfont = await soundfontInAt(page)) === null) await sleep(50);
    }
    await navigation;
    return { title, sound, soundfont };
  } finally {
    slowContexts.delete(context.id);
    await context.close();
  }
}

async function main() {
  const server = await serve(pageFolder);
  const { browser, close } = await launch();
  await throttleServiceWorkers(browser);
  const quiet = `${server.url}?clock=${CLOCK}&mouse=0&music=0`;
  try {
    // First picture: navigation to the title screen, the start key pressed
    // as soon as the page has loaded, in a fresh context (nothing cached).
    const fromNavigation = [];
    const fromGesture = [];
    for (let i = 0; i < tries; i++) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.goto(quiet, { waitUntil: 'load' });
      await page.keyboard.press('x');
      await page.waitForFunction(() => window.corvalet.firstPictureAt !== null);
      const times = await page.evaluate(() => [window.corvalet.firstPictureAt, window.corvalet.startedAt]);
      fromNavigation.push(times[0]);
      fromGesture.push(times[0] - times[1]);
      await context.close();
    }
    const desktopStart = [];
    for (let i = 0; i < tries; i++) desktopStart.push(desktopRun('close\n'));
    row('first picture after navigation', ms(median(fromNavigation)), ms(median(desktopStart)), ratio(median(fromNavigation), median(desktopStart)));
    row('  of which from the start key', ms(median(fromGesture)), '', '');

    // Key to frame: Z (the information page) and X (back) at the keyboard
    // main menu, each answered by one frame.
    const page = await browser.newPage();
    await startAtNoticePage(page, quiet);
    await page.keyboard.press('x');
    await page.evaluate(() => window.corvalet.whenIdle());
    await page.evaluate(() => (window.corvalet.inputToFrame.length = 0));
    for (let i = 0; i < PAGE_PAIRS; i++) {
      for (const key of ['z', 'x']) {
        await page.keyboard.press(key);
        await page.evaluate(() => window.corvalet.whenIdle());
      }
    }
    const keyToFrame = await page.evaluate(() => window.corvalet.inputToFrame);
    const desktopKey = [];
    for (let i = 0; i < tries; i++) {
      const base = desktopRun('key x\nkey q\n');
      const busy = desktopRun('key x\n' + 'key z\nkey x\n'.repeat(DESKTOP_PAIRS) + 'key q\n');
      desktopKey.push((busy - base) / (2 * DESKTOP_PAIRS));
    }
    row('key to frame', ms(median(keyToFrame)), ms(median(desktopKey)), ratio(median(keyToFrame), median(desktopKey)));

    await page.close();
    // CPU while the main menu waits for a key, beside an empty page, each in
    // a browser of its own that has settled; music off, so only the waiting
    // is measured. With music, `then` sets the scene once the title tune
    // sounds.
    const idleCpu = async (url, then) => {
      const own = await launch();
      try {
        const tab = await own.browser.newPage();
        if (url) {
          await startAtNoticePage(tab, url);
          await tab.keyboard.press('x');
          await tab.evaluate(() => window.corvalet.whenIdle());
          if (then) {
            await tab.waitForFunction((level) => window.corvalet.music.level() > level, { timeout: 60000 }, AUDIBLE);
            await then(tab, own);
          }
        } else {
          await tab.goto('about:blank');
        }
        await sleep(3000);
        return await cpuShare(own.browser.process().pid, CPU_SECONDS);
      } finally {
        await own.close();
      }
    };
    const waiting = await idleCpu(quiet);
    const empty = await idleCpu(null);
    row(`CPU, main menu waiting ${CPU_SECONDS} s (browser, all processes)`, `${waiting.toFixed(2)} %`, 'bench/window_idle.sh', '');
    row(`CPU, an empty page ${CPU_SECONDS} s`, `${empty.toFixed(2)} %`, '', ratio(waiting, empty));

    // Downloads: what a visit fetches up to the notice page, and with music
    // what the title tune needs to sound (the first part of the soundfont,
    // where the build has it in parts: on this fast link the others come
    // before the sound is seen) and the whole soundfont; as raw files,
    // gzip-compressed, and as the server sent them (compressed where the
    // folder has a file's gzip copy).
    const buildText = fs.readFileSync(path.join(pageFolder, 'build.js'), 'utf8');
    const build = JSON.parse(buildText.slice(buildText.indexOf('{'), buildText.lastIndexOf('}') + 1));
    const laterParts = (build.soundfonts || []).slice(1).map(({ name }) => `/${name}`);
    const sizes = async (url, music, wholeSoundfont = false) => {
      const first = server.sent.length;
      const context = await browser.createBrowserContext();
      const visit = await context.newPage();
      await startAtNoticePage(visit, url);
      if (music) await visit.waitForFunction((level) => window.corvalet.music.level() > level, { timeout: 60000 }, AUDIBLE);
      if (wholeSoundfont) while ((await soundfontInAt(visit)) === null) await sleep(50);
      await sleep(500);
      await context.close();
      const files = server.sent.slice(first).filter((f) => wholeSoundfont || !laterParts.includes(f.name));
      const raw = files.reduce((sum, f) => sum + fs.statSync(f.file).size, 0);
      const packed = files.reduce((sum, f) => sum + zlib.gzipSync(fs.readFileSync(f.file), { level: 9 }).length, 0);
      const wire = files.reduce((sum, f) => sum + f.bytes, 0);
      return { raw, packed, wire };
    };
    const withMusic = await sizes(`${server.url}?clock=${CLOCK}&mouse=0`, true);
    const allMusic = await sizes(`${server.url}?clock=${CLOCK}&mouse=0`, true, true);
    const withoutMusic = await sizes(quiet, false);
    const file = (name) => fs.statSync(name).size;
    const stripped = path.join(os.tmpdir(), `corvalet-bench-${process.pid}.bin`);
    execFileSync('strip', ['-o', stripped, path.join(desktopBuild, 'corvalet')]);
    const program = file(stripped);
    fs.rmSync(stripped);
    const pictureBytes = fs.readdirSync(pictures).reduce((sum, f) => sum + file(path.join(pictures, f)), 0);
    const tuneDir = path.join(source, 'data/tunes');
    const tuneBytes = fs.readdirSync(tuneDir).filter((f) => f.endsWith('.mid')).reduce((sum, f) => sum + file(path.join(tuneDir, f)), 0);
    const soundfont = file('/usr/share/sounds/sf2/TimGM6mb.sf2');
    const desktopQuiet = program + pictureBytes;
    const desktopMusic = desktopQuiet + tuneBytes + soundfont;
    const download = (d) => `${kib(d.raw)} (${kib(d.packed)} gzip, ${kib(d.wire)} sent)`;
    row('download without music', download(withoutMusic), `${kib(desktopQuiet)} program and pictures`, ratio(withoutMusic.raw, desktopQuiet));
    row('download with music, to the first sound', download(withMusic), `${kib(desktopMusic)} with tunes and soundfont`, ratio(withMusic.raw, desktopMusic));
    row('download with music, the whole soundfont', download(allMusic), '', '');

    // A first visit on a slow link.
    const titles = { quiet: [], music: [] };
    const sounds = [];
    const soundfonts = [];
    for (let i = 0; i < SLOW_TRIES; i++) {
      const quietVisit = await slowVisit(browser, quiet, false);
      titles.quiet.push(quietVisit.title);
      const musicVisit = await slowVisit(browser, `${server.url}?clock=${CLOCK}&mouse=0`, true);
      titles.music.push(musicVisit.title);
      sounds.push(musicVisit.sound);
      soundfonts.push(musicVisit.soundfont);
    }
    const link = `${(SLOW.downloadThroughput * 8e-6).toFixed(1)} Mbit/s, ${SLOW.latency} ms`;
    row(`slow link (${link}): title, without music`, seconds(median(titles.quiet)), '', '');
    row(`slow link (${link}): title, with music`, seconds(median(titles.music)), '', '');
    row(`slow link (${link}): first sound`, seconds(median(sounds)), '', '');
    row(`slow link (${link}): the whole soundfont in`, seconds(median(soundfonts)), '', '');

    // What the music costs: playing, in a tab that is hidden, and after the
    // program has ended with its music on; beside an empty page (above).
    const musicUrl = `${server.url}?clock=${CLOCK}&mouse=0`;
    const playing = await idleCpu(musicUrl, async () => {});
    const hidden = await idleCpu(musicUrl, async (tab, own) => {
      const other = await own.browser.newPage();
      await other.bringToFront();
      await tab.waitForFunction(() => document.visibilityState === 'hidden');
    });
    const ended = await idleCpu(musicUrl, async (tab) => {
      await tab.keyboard.press('q');
      await tab.evaluate(() => window.corvalet.whenEnded());
    });
    row(`CPU, music playing ${CPU_SECONDS} s`, `${playing.toFixed(2)} %`, '', ratio(playing, empty));
    row(`CPU, music on, the tab hidden ${CPU_SECONDS} s`, `${hidden.toFixed(2)} %`, '', ratio(hidden, empty));
    row(`CPU, music on, the program ended ${CPU_SECONDS} s`, `${ended.toFixed(2)} %`, '', ratio(ended, empty));
  } finally {
    await close();
    await server.close();
  }
  const widths = [0, 1, 2, 3].map((c) => Math.max(...rows.map((r) => r[c].length), 8));
  const line = (r) => r.map((v, c) => v.padEnd(widths[c])).join('  ').trimEnd();
  console.log(line(['', 'page', 'desktop headless', 'ratio']));
  for (const r of rows) console.log(line(r));
  console.log(`(medians of ${tries} tries, ${SLOW_TRIES} on the slow link; key to frame over ${2 * PAGE_PAIRS} keys on the page, ${2 * DESKTOP_PAIRS} in each desktop run)`);
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
