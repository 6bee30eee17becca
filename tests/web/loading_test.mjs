// SPDX-License-Identifier: GPL-2.0-or-later
// How the page loads and keeps itself, and how its music behaves, in
// headless Chromium; each case a first visit in a browser context of its own:
//   - the page is installable as an app, with its icons;
//   - offline: a visit, the server gone, the same address again: the program
//     starts and the title tune sounds, from the service worker's cache, under
//     the server's strict Content-Security-Policy, whether the worker took the
//     page before the music downloaded or after; the music came only after
//     the program's files, the title tune's soundfont before the others';
//   - a tune asked for before its soundfont is in waits for it, silent, and
//     starts once it is in, unless a stop or another start comes meanwhile;
//   - a new build: the next visit runs it, its cache replaces the old one,
//     and only the files that changed are downloaded again;
//   - a click or a key on the start cover before the page's script has
//     loaded starts the program as soon as it is ready, and the start cover
//     shows how far the files are;
//   - the music's audio is suspended while the tab is hidden, after a stop,
//     while muted (remembered across visits) and when the program has
//     ended, and runs again when it is heard;
//   - a browser without AudioWorklet, and a music player that fails to load:
//     a note on the page, and no soundfont downloaded.
//
//   node loading_test.mjs PAGE_FOLDER      (CORVALET_BUILD, CORVALET_SOURCE set)
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { CLOCK, Checks, buildTable, canvasRgb, differingPixels, eventually, runParts, sleep } from './harness.mjs';
import { serve } from './static_server.mjs';

const pageFolder = path.resolve(process.argv[2]);
const build = process.env.CORVALET_BUILD;
const source = process.env.CORVALET_SOURCE;
const MUSIC = `?clock=${CLOCK}&mouse=1`;
const QUIET = `${MUSIC}&music=0`;
const AUDIBLE = 0.001;
const PROGRAM_FILES = ['/corvalet.js', '/corvalet.wasm', '/corvalet.data'];

const checks = new Checks();
const check = (...args) => checks.check(...args);

// The program has started and waits on the notice page, as the desktop's.
async function startsAtNotice(page, reference, what) {
  const idle = await eventually(
    () => page.evaluate(() => !!(window.corvalet && window.corvalet.running && window.corvalet.idle)),
  );
  check(idle, `${what}: the program starts`);
  if (!idle) return;
  const differing = differingPixels(await canvasRgb(page), reference);
  check(differing === 0, `${what}: the notice page, as the desktop's`, `${differing} pixels differ`);
}

const musicState = (page) =>
  page.evaluate(() => {
    const music = window.corvalet.music;
    return { playing: music.playing, level: music.level(), state: music.state, failure: music.failure, muted: music.muted };
  });

async function sounds(page, tune, what) {
  const state = await eventually(async () => {
    const now = await musicState(page);
    return now.playing === tune && now.state === 'running' && now.level > AUDIBLE && now;
  });
  check(!!state, `${what}: tune ${tune} sounds`, JSON.stringify(await musicState(page)));
}

async function audio(page, expected, what) {
  const state = await eventually(async () => (await musicState(page)).state === expected);
  check(state, `${what}: the audio is ${expected}`, JSON.stringify(await musicState(page)));
}

// Whether the service worker has the page.
const controlled = (page) => page.evaluate(() => !!navigator.serviceWorker.controller);

async function kept(page) {
  return page.evaluate(async () => {
    const keys = await caches.keys();
    const names = [];
    for (const key of keys) {
      for (const request of await (await caches.open(key)).keys()) names.push(new URL(request.url).pathname);
    }
    return { keys, names };
  });
}

// The strict policy the page is made to work under.
const POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";

// Whether the page's policy stops an inline script.
const inlineScriptRuns = (page) =>
  page.evaluate(() => {
    const script = document.createElement('script');
    script.textContent = 'window.corvaletInlineRan = true;';
    document.body.appendChild(script);
    return window.corvaletInlineRan === true;
  });

// The music starts downloading when the program's files are in, and the
// service worker is registered then: the worker keeps what the page fetches
// once it has the page, and takes copies of what the page fetched before.
// Late, it has the page only after all the music the title needs.
const workers = [
  { name: 'the worker at once', delayMs: () => 0 },
  { name: 'the worker late', delayMs: (name) => (name === '/sw.js' ? 3000 : 0) },
];

async function offline(browser, reference, worker) {
  const { soundfonts } = buildTable(pageFolder);
  const server = await serve(pageFolder, {
    headers: { 'Content-Security-Policy': POLICY },
    delayMs: worker.delayMs,
  });
  const context = await browser.createBrowserContext();
  const check = (ok, what, detail) => checks.check(ok, `${worker.name}: ${what}`, detail);
  try {
    const page = await context.newPage();
    await page.goto(server.url + MUSIC);
    await page.keyboard.press('x');
    await startsAtNotice(page, reference, `${worker.name}: a first visit`);
    await sounds(page, 1, `${worker.name}: a first visit`);

    const sent = server.sent.map((f) => f.name);
    if (worker.delayMs('/sw.js') > 0) {
      const direct = await page.evaluate(() =>
        performance.getEntriesByType('resource').filter((r) => r.name.includes('/music/') && r.workerStart === 0).length,
      );
      check(direct > 0, 'music came before the worker had the page', String(direct));
    }
    const programDone = Math.max(...server.sent.filter((f) => PROGRAM_FILES.includes(f.name)).map((f) => f.finishedAt));
    const music = server.sent.filter((f) => f.name.startsWith('/music/'));
    check(PROGRAM_FILES.every((name) => sent.includes(name)), 'the program files were downloaded', sent.join(' '));
    check(
      new Set(music.map((f) => f.name)).size === music.length,
      'each music file is downloaded once',
      music.map((f) => f.name).join(' '),
    );
    check(
      music.length > 0 && music.every((f) => f.startedAt >= programDone),
      'the music downloads after the program files',
      music.map((f) => `${f.name} at ${(f.startedAt - programDone).toFixed(0)} ms`).join(', '),
    );
    // The soundfont's parts one after the other, in their order, the title
    // tune's first; the title tune played with its own alone.
    const parts = await eventually(() => {
      const sentParts = soundfonts.map(({ name }) => server.sent.find((f) => f.name === `/${name}`));
      return Promise.resolve(sentParts.every((f) => f && f.finishedAt !== null) && sentParts);
    });
    check(
      parts && parts.every((f, i) => i === 0 || f.startedAt >= parts[i - 1].finishedAt),
      "the soundfont's parts download one after the other, the title tune's first",
      JSON.stringify(parts || server.sent.map((f) => f.name)),
    );
    const starts = await page.evaluate(() => window.corvalet.music.starts);
    check(
      JSON.stringify(starts[0]) === JSON.stringify({ tune: 1, soundfonts: [soundfonts[0].name] }),
      "the title tune plays with the title tune's soundfont alone",
      JSON.stringify(starts),
    );

    const id = await page.evaluate(() => window.CORVALET_BUILD.id);
    const needed = [
      '/',
      '/index.html',
      '/build.js',
      '/corvalet.data',
      ...soundfonts.map(({ name }) => `/${name}`),
      '/music/tunes/tune01.mid',
    ];
    const cache = await eventually(async () => {
      const now = await kept(page);
      return needed.filter((name) => name !== '/').every((name) => now.names.includes(name)) && now;
    });
    check(
      cache && cache.keys.length === 1 && cache.keys[0] === `corvalet-${id}`,
      'the page is kept in a cache named after the build',
      JSON.stringify(cache || (await kept(page))),
    );

    check(!(await inlineScriptRuns(page)), "a visit has the server's Content-Security-Policy");

    // A tune fetched through the worker is kept as it passes.
    check(await controlled(page), 'the worker has the page');
    await page.evaluate(() => window.corvalet.music.commandLine('MUSIC /Q /START:5'));
    await sounds(page, 5, `${worker.name}: a later tune`);
    check(
      await eventually(async () => (await kept(page)).names.includes('/music/tunes/tune05.mid')),
      'a tune fetched through the worker is kept',
    );

    await server.close();
    await page.reload();
    await page.keyboard.press('x');
    await startsAtNotice(page, reference, `${worker.name}: the server gone`);
    await sounds(page, 1, `${worker.name}: the server gone`);
    await page.evaluate(() => window.corvalet.music.commandLine('MUSIC /Q /START:5'));
    await sounds(page, 5, `${worker.name}: the server gone, the later tune`);
    check(!(await inlineScriptRuns(page)), "the server gone, the page keeps the server's Content-Security-Policy");
    const quiet = await context.newPage();
    await quiet.goto(server.url + QUIET);
    await quiet.click('#start');
    await startsAtNotice(quiet, reference, `${worker.name}: the server gone, without music`);
  } finally {
    await context.close();
    await server.close();
  }
}

async function newBuild(browser, reference, work) {
  const folder = path.join(work, 'page');
  fs.cpSync(pageFolder, folder, { recursive: true });
  const old = buildTable(folder);
  const server = await serve(folder);
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.goto(server.url + QUIET);
    const first = await eventually(async () => {
      const now = await kept(page);
      return now.keys.length === 1 && now.keys[0] === `corvalet-${old.id}` && (await controlled(page));
    });
    check(first, 'the first build is kept', JSON.stringify(await kept(page)));

    // The next build: one file of the page changed, a second later (servers
    // date files to the second, and a browser revalidates by the date).
    await sleep(1100);
    const mark = '/* the next build */';
    fs.appendFileSync(path.join(folder, 'page.css'), `\n${mark}\n`);
    execFileSync('cmake', [
      `-DPAGE=${folder}`,
      `-DSOUNDFONTS=${old.soundfonts.map(({ name, tunes }) => `${name}=${tunes.join(',')}`).join(';')}`,
      `-DTEMPLATES=${path.join(source, 'web')}`,
      '-P',
      path.join(source, 'web/page_build.cmake'),
    ]);
    const next = buildTable(folder);
    check(next.id !== old.id, 'a changed file makes a new build id');
    const firstSent = server.sent.length;

    // The visit opens with the build it has; the new build's worker takes
    // over and the page, not started yet, reloads with it.
    await page.goto(server.url + QUIET);
    const running = await eventually(() =>
      page.evaluate((id) => window.CORVALET_BUILD && window.CORVALET_BUILD.id === id && !!window.corvalet, next.id),
    );
    check(running, 'the next visit runs the new build');
    const cache = await eventually(async () => {
      const now = await kept(page);
      return now.keys.length === 1 && now.keys[0] === `corvalet-${next.id}` && now;
    });
    check(!!cache, "the new build's cache replaces the old one", JSON.stringify(await kept(page)));
    const css = await page.evaluate(() => fetch('page.css').then((r) => r.text()));
    check(css.includes(mark), 'the page has the changed file');
    const sent = server.sent.slice(firstSent).map((f) => f.name);
    check(
      sent.includes('/page.css') && !sent.some((name) => PROGRAM_FILES.includes(name)),
      'only what changed is downloaded again',
      sent.join(' '),
    );
    await page.click('#start');
    await startsAtNotice(page, reference, 'the new build');

    await server.close();
    await page.reload();
    check((await page.evaluate(() => window.CORVALET_BUILD.id)) === next.id, 'offline, the new build');
    await page.click('#start');
    await startsAtNotice(page, reference, 'the new build offline');
  } finally {
    await context.close();
    await server.close();
  }
}

// The browser finds the page installable as an app (it refuses that in a
// private context, hence the browser's own), with its icons at the sizes
// the manifest gives, maskable ones among them.
async function installable(browser) {
  const server = await serve(pageFolder);
  const page = await browser.newPage();
  try {
    await page.goto(server.url + QUIET);
    await eventually(() => controlled(page));
    const cdp = await page.createCDPSession();
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    check(installabilityErrors.length === 0, 'the page is installable', JSON.stringify(installabilityErrors));
    const icons = await page.evaluate(async () => {
      const manifest = await (await fetch('manifest.webmanifest')).json();
      const found = [];
      for (const icon of manifest.icons) {
        const image = await createImageBitmap(await (await fetch(icon.src)).blob());
        found.push(`${icon.purpose} ${icon.sizes} ${image.width}x${image.height}`);
      }
      return { found, display: manifest.display, orientation: manifest.orientation };
    });
    const expected = ['any 192x192 192x192', 'any 512x512 512x512', 'maskable 192x192 192x192', 'maskable 512x512 512x512'];
    check(JSON.stringify(icons.found) === JSON.stringify(expected), 'the icons are there at their sizes', JSON.stringify(icons));
    check(icons.display === 'standalone' && icons.orientation === 'landscape', 'the app opens standalone, in landscape');
  } finally {
    await page.close();
    await server.close();
  }
}

// A start gesture while the page's own script is held back by the server,
// and the pictures longer still.
const early = [
  { name: 'a click', act: (page) => page.mouse.click(20, 20) },
  { name: 'a key', act: (page) => page.keyboard.press('x') },
];

async function earlyStart(browser, reference, gesture) {
  const held = { '/page.js': 1500, '/corvalet.data': 3000 };
  const server = await serve(pageFolder, { delayMs: (name) => held[name] || 0 });
  const context = await browser.createBrowserContext();
  const what = `${gesture.name} before the page is ready`;
  try {
    const page = await context.newPage();
    page.on('pageerror', (error) => check(false, `${what}: no error on the page`, error.message));
    const navigation = page.goto(server.url + QUIET);
    await page.waitForSelector('#start', { visible: true });
    const before = await page.evaluate(() => ({
      ready: window.corvalet !== undefined,
      text: document.getElementById('loading-text').textContent,
    }));
    check(!before.ready, `${what}: comes before the page's script`);
    await gesture.act(page);
    const waiting = await eventually(() =>
      page.evaluate(() => document.getElementById('start-text').textContent === 'Corvalet starts when it has loaded.'),
    );
    check(waiting, `${what}: the start cover says the program starts when it has loaded`);
    const progress = await page.evaluate(() => {
      const bar = document.getElementById('loading-bar');
      return { value: bar.value, max: bar.max, text: document.getElementById('loading-text').textContent };
    });
    check(
      progress.value < progress.max && /^Loading Corvalet: [0-9]+ % of [0-9.]+ MB$/.test(progress.text),
      `${what}: the start cover shows how far the files are`,
      JSON.stringify({ before, progress }),
    );
    await navigation;
    await startsAtNotice(page, reference, what);
    check(
      (await page.evaluate(() => document.getElementById('loading-text').textContent)) === 'Corvalet has loaded.',
      `${what}: the start cover said when the files were in`,
    );
  } finally {
    await context.close();
    await server.close();
  }
}

async function musicManners(browser, reference) {
  const server = await serve(pageFolder);
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.goto(server.url + MUSIC);
    await page.keyboard.press('x');
    await startsAtNotice(page, reference, 'music');
    await sounds(page, 1, 'the title');

    const other = await context.newPage();
    await other.bringToFront();
    await audio(page, 'suspended', 'the tab hidden');
    await page.bringToFront();
    await sounds(page, 1, 'the tab shown again');

    await page.evaluate(() => window.corvalet.music.commandLine('MUSIC /Q /STOP'));
    await audio(page, 'suspended', 'after a stop');
    await page.evaluate(() => window.corvalet.music.commandLine('MUSIC /Q /START:1'));
    await sounds(page, 1, 'a start after the stop');

    const mute = '#mute';
    await page.click(mute);
    await audio(page, 'suspended', 'muted');
    check((await page.$eval(mute, (b) => b.getAttribute('aria-pressed'))) === 'true', 'the mute button shows it is pressed');
    await page.reload();
    await page.keyboard.press('x');
    await startsAtNotice(page, reference, 'muted, the next visit');
    check((await musicState(page)).muted, 'the next visit is muted too');
    check((await page.$eval(mute, (b) => !b.hidden && b.getAttribute('aria-pressed'))) === 'true', 'the mute button is pressed on the next visit');
    await audio(page, 'suspended', 'muted, the next visit');
    await page.click(mute);
    await sounds(page, 1, 'unmuted');
    check(await page.evaluate(() => !window.corvalet.music.muted), 'muted no more');

    await page.keyboard.press('x');
    await page.keyboard.press('q');
    const ended = await page.evaluate(() => window.corvalet.whenEnded());
    check(ended.code === 0, 'Q ends the program', JSON.stringify(ended));
    await audio(page, 'suspended', 'the program ended');
    await page.click('#again');
    await startsAtNotice(page, reference, 'started again');
    await sounds(page, 1, 'started again');
  } finally {
    await context.close();
    await server.close();
  }
}

// The other tunes' soundfont held back by the server: the title tune plays
// without it; a tune that needs it waits, silent, and plays once it is in,
// with it in the synthesizer; a stop or another start meanwhile takes the
// waiting tune's place, as the last line's end state would on the desktop.
async function lateSoundfont(browser, reference) {
  const { soundfonts } = buildTable(pageFolder);
  const later = soundfonts.find(({ tunes }) => tunes.includes(5) && tunes.includes(6));
  let release;
  const held = new Promise((resolve) => (release = resolve));
  const server = await serve(pageFolder, { hold: (name) => (name === `/${later.name}` ? held : null) });
  const context = await browser.createBrowserContext();
  const what = "before the other tunes' soundfont is in";
  try {
    const page = await context.newPage();
    await page.goto(server.url + MUSIC);
    await page.keyboard.press('x');
    await startsAtNotice(page, reference, what);
    await sounds(page, 1, `${what}, the title`);
    const lines = async (...texts) => {
      for (const text of texts) await page.evaluate((line) => window.corvalet.music.commandLine(line), text);
    };
    const waits = async (tune, doing) => {
      const state = await eventually(() =>
        page.evaluate(() => {
          const music = window.corvalet.music;
          return { waiting: music.waiting, playing: music.playing, level: music.level() };
        }).then((now) => now.waiting === tune && now.playing === null && now.level < AUDIBLE && now),
      );
      check(!!state, `${what}, ${doing}: ${tune === null ? 'nothing plays or waits' : `tune ${tune} waits, silent`}`,
        JSON.stringify(await musicState(page)));
    };

    await lines('MUSIC /Q /STOP', 'MUSIC /Q /START:5');
    await waits(5, 'a start');
    await lines('MUSIC /Q /STOP');
    await waits(null, 'a stop after it');
    await lines('MUSIC /Q /START:1');
    await sounds(page, 1, `${what}, the title tune again`);
    await lines('MUSIC /Q /STOP', 'MUSIC /Q /START:6', 'MUSIC /Q /START:5');
    await waits(5, 'two starts');
    const before = await page.evaluate(() => window.corvalet.music.starts.map((s) => s.tune));
    check(JSON.stringify(before) === '[1,1]', `${what}: no tune that waits has started`, JSON.stringify(before));

    release();
    await sounds(page, 5, `${what}, once it is in`);
    const starts = await page.evaluate(() => window.corvalet.music.starts);
    const expected = [
      { tune: 1, soundfonts: [soundfonts[0].name] },
      { tune: 1, soundfonts: [soundfonts[0].name] },
      { tune: 5, soundfonts: [soundfonts[0].name, later.name] },
    ];
    check(
      JSON.stringify(starts) === JSON.stringify(expected),
      `${what}: the last start plays once its soundfont is in the synthesizer, the others never`,
      JSON.stringify(starts),
    );
  } finally {
    release();
    await context.close();
    await server.close();
  }
}

async function noMusic(browser, reference, kind) {
  const player = '/music/libfluidsynth-2.3.0.js';
  const server = await serve(pageFolder, { refuse: (name) => kind === 'player fails' && name === player });
  const context = await browser.createBrowserContext();
  const what = kind === 'player fails' ? 'a music player that does not load' : 'a browser without AudioWorklet';
  try {
    const page = await context.newPage();
    if (kind === 'no worklet') await page.evaluateOnNewDocument(() => delete window.AudioWorkletNode);
    await page.goto(server.url + MUSIC);
    await page.keyboard.press('x');
    await startsAtNotice(page, reference, what);
    const expected = kind === 'player fails' ? 'No music: the music player did not load.' : 'No music: this browser has no AudioWorklet.';
    const note = await eventually(() => page.$eval('#note', (n) => !n.hidden && n.textContent));
    check(note === expected, `${what}: the page says so`, String(note));
    check(await page.$eval('#mute', (b) => b.hidden), `${what}: no mute button`);
    const { soundfonts } = buildTable(pageFolder);
    await sleep(500);
    check(
      !soundfonts.some(({ name }) => server.requests.includes(`/${name}`)),
      `${what}: the soundfont is not downloaded`,
      server.requests.join(' '),
    );
    if (kind === 'no worklet') {
      check(!server.requests.some((name) => name.startsWith('/music/')), `${what}: nothing of the music is downloaded`);
    }
    await page.keyboard.press('x');
    await page.keyboard.press('q');
    const ended = await page.evaluate(() => window.corvalet.whenEnded());
    check(ended.code === 0, `${what}: the program runs to its end`, JSON.stringify(ended));
  } finally {
    await context.close();
    await server.close();
  }
}

// The parts of the test, each a run of its own when named on the command
// line (page_loading.sh runs them side by side); all of them without a name.
const parts = {
  install: (browser) => installable(browser),
  offline: async (browser, reference) => {
    for (const worker of workers) await offline(browser, reference, worker);
  },
  'new-build': (browser, reference, work) => newBuild(browser, reference, work),
  early: async (browser, reference) => {
    for (const gesture of early) await earlyStart(browser, reference, gesture);
  },
  music: async (browser, reference) => {
    await musicManners(browser, reference);
    await lateSoundfont(browser, reference);
  },
  'no-music': async (browser, reference) => {
    for (const kind of ['no worklet', 'player fails']) await noMusic(browser, reference, kind);
  },
};

runParts(checks, parts, { prefix: 'corvalet-loading-test', build, source });
