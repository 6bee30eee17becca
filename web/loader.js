// SPDX-License-Identifier: GPL-2.0-or-later
// The first of the page's own scripts, run before anything is drawn. It
// starts the program's files downloading at once and shows how far they have
// come on the start cover; it keeps a click or key made on the cover before
// the rest of the page has loaded and hands it on when the page is ready; it
// lets the music load only after the program's files; and it has the service
// worker keep the page for a visit without the network, handing it what the
// page fetched before the worker had the page.
'use strict';

// eslint-disable-next-line no-unused-vars
const corvaletLoader = (() => {
  const build = self.CORVALET_BUILD;
  // corvalet.js comes by its script tag; these two are the bulk.
  const PROGRAM = ['corvalet.wasm', 'corvalet.data'];
  // How long the page keeps copies for a service worker that has not taken
  // the page yet.
  const WORKER_WAIT_MS = 10000;
  // Steps of the loading text, so that a screen reader is not told every byte.
  const TEXT_STEP_PERCENT = 10;

  const loader = {
    gesture: false, // a click or key on the start cover came before the page was ready
    startRequested: false,
    loadedBytes: 0,
    totalBytes: PROGRAM.reduce((sum, name) => sum + ((build && build.files[name]) || { bytes: 0 }).bytes, 0),
  };

  // How far the program's files are, as a bar and as text.
  let shownPercent = null;
  function showProgress(done) {
    const bar = document.getElementById('loading-bar');
    const text = document.getElementById('loading-text');
    if (!bar || !text) return;
    const total = Math.max(loader.totalBytes, loader.loadedBytes, 1);
    bar.max = total;
    bar.value = done ? total : loader.loadedBytes;
    const percent = Math.floor((100 * loader.loadedBytes) / total / TEXT_STEP_PERCENT) * TEXT_STEP_PERCENT;
    const shown = done ? 'done' : percent;
    if (shown === shownPercent) return;
    shownPercent = shown;
    const megabytes = (total / 1e6).toFixed(1);
    text.textContent = done ? 'Corvalet has loaded.' : `Loading Corvalet: ${percent} % of ${megabytes} MB`;
    document.getElementById('loading').classList.toggle('done', done);
  }

  async function fetchCounted(name) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(`cannot load ${name}: ${response.status}`);
    const chunks = [];
    let length = 0;
    const reader = response.body.getReader();
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      length += value.length;
      loader.loadedBytes += value.length;
      showProgress(false);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes.buffer;
  }

  // What the program's module is made from: the code compiled once for every
  // run, and the pictures, copied for each run's file system.
  async function loadProgram() {
    loader.loadedBytes = 0;
    const [wasm, data] = await Promise.all(PROGRAM.map(fetchCounted));
    const code = await WebAssembly.compile(wasm);
    showProgress(true);
    return {
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(code, imports).then(
          (instance) => receive(instance, code),
          (error) => console.error('Corvalet: the program cannot start:', error),
        );
        return {};
      },
      getPreloadedPackage: () => data.slice(0),
    };
  }

  let program = loadProgram();
  // The options the program's module takes its files from. A download that
  // failed is tried again when asked for again.
  loader.program = () => {
    const current = program;
    current.catch(() => {
      if (program === current) program = loadProgram();
    });
    return current;
  };

  // The music comes after the program's files, which it would slow down.
  loader.musicMayLoad = program.then(
    () => {},
    () => {},
  );

  // Copies of files the page fetched before a service worker had the page,
  // for the worker to keep (it keeps only this build's own); null once none
  // will come.
  let forWorker = [];
  loader.keep = (path, headers, bytes) => {
    const workers = navigator.serviceWorker;
    if (!workers) return;
    if (workers.controller) workers.controller.postMessage({ keep: path, headers, bytes });
    else if (forWorker) forWorker.push({ keep: path, headers, bytes: bytes.slice(0) });
  };

  // The service worker, once the program's files are in: it would otherwise
  // compete with them. Resolves when it has the page, or cannot have it.
  async function keepOffline() {
    await loader.musicMayLoad;
    const workers = navigator.serviceWorker;
    if (!workers || !build) return;
    const taken = new Promise((resolve) => {
      if (workers.controller) resolve();
      workers.addEventListener('controllerchange', resolve, { once: true });
      setTimeout(resolve, WORKER_WAIT_MS);
    });
    try {
      await workers.register('sw.js');
      await taken;
    } catch (error) {
      console.warn('Corvalet: the page will not be kept for offline use:', error);
    }
    if (workers.controller) for (const copy of forWorker) workers.controller.postMessage(copy);
    forWorker = null;
  }
  loader.keptOffline = keepOffline();

  // A page that a new build's worker takes over runs the new build, unless
  // the program is already on its way.
  const workers = navigator.serviceWorker;
  if (workers && workers.controller) {
    workers.addEventListener('controllerchange', () => {
      if (!loader.startRequested) location.reload();
    });
  }

  // Called by the page when a start is asked for.
  loader.starting = () => {
    loader.startRequested = true;
    const text = document.getElementById('start-text');
    if (text && loader.loadedBytes < loader.totalBytes) text.textContent = 'Corvalet starts when it has loaded.';
  };

  // The start cover's events before the page's script is there, handed on to
  // it in order when it is.
  const early = [];
  const EARLY_LIMIT = 16;
  function keep(event) {
    if (early.length >= EARLY_LIMIT) return;
    const start = document.getElementById('start');
    if (!start || start.hidden) return;
    if (event.type === 'click') {
      if (!(event.target instanceof Element) || !event.target.closest('#start') || event.button !== 0) return;
      early.push({ type: 'click', target: event.target });
      loader.gesture = true;
      return;
    }
    const { key, code, location, ctrlKey, shiftKey, altKey, metaKey, repeat } = event;
    early.push({
      type: event.type,
      target: event.target,
      init: { key, code, location, ctrlKey, shiftKey, altKey, metaKey, repeat, bubbles: true, cancelable: true },
    });
    if (event.type === 'keydown') loader.gesture = true;
  }
  const kinds = ['keydown', 'keyup', 'click'];
  for (const kind of kinds) window.addEventListener(kind, keep, true);

  loader.pageReady = () => {
    for (const kind of kinds) window.removeEventListener(kind, keep, true);
    for (const event of early.splice(0)) {
      const target = event.target instanceof Node && event.target.isConnected ? event.target : window;
      if (event.type === 'click') target.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true }));
      else target.dispatchEvent(new KeyboardEvent(event.type, event.init));
    }
  };

  // A short note on the page, for what the page cannot do here.
  loader.note = (text) => {
    const note = document.getElementById('note');
    note.textContent = text;
    note.hidden = false;
  };

  return loader;
})();
