// SPDX-License-Identifier: GPL-2.0-or-later
// The first of the page's own scripts, run before anything is drawn. It
// starts the program's files downloading at once and shows how far they have
// come on the start cover; it checks each against the build's table, so that
// a file cut short or of another build is refused with its reason instead of
// running with pictures missing; it keeps a click or key made on the cover
// before the rest of the page has loaded and hands it on when the page is
// ready; it lets the music load only after the program's files; and it has
// the service worker keep the page for a visit without the network, handing
// it what the page fetched before the worker had the page.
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

  async function sha256(bytes) {
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
  }

  // A file of the program, whole and this build's, or an error that says in
  // words what is wrong with it (the end screen shows it).
  async function fetchChecked(name) {
    let response;
    try {
      response = await fetch(name);
    } catch (error) {
      throw new Error(`${name} did not load: ${error.message}`);
    }
    if (!response.ok) throw new Error(`${name} did not load: the server answered ${response.status}`);
    const chunks = [];
    let length = 0;
    const reader = response.body.getReader();
    for (;;) {
      let chunk;
      try {
        chunk = await reader.read();
      } catch (error) {
        throw new Error(`${name} broke off after ${length} bytes: ${error.message}`);
      }
      if (chunk.done) break;
      chunks.push(chunk.value);
      length += chunk.value.length;
      loader.loadedBytes += chunk.value.length;
      showProgress(false);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    const expected = build.files[name];
    if (!expected) return bytes.buffer;
    if (length !== expected.bytes) {
      throw new Error(`${name} came with ${length} bytes instead of ${expected.bytes}: it is damaged or of another build`);
    }
    // The digest needs a secure page; elsewhere the size alone is checked.
    if (self.crypto && crypto.subtle && (await sha256(bytes)) !== expected.sha256) {
      throw new Error(`${name} is damaged or of another build: its checksum is not this build's`);
    }
    return bytes.buffer;
  }

  // The program's memory, kept from one run to the next: a run that has
  // ended leaves its memory to the next instead of to the garbage collector,
  // which may keep a dozen runs' worth before it frees any.
  let memory = null;
  function keepMemory(imports) {
    if (memory) return;
    for (const module of Object.values(imports)) {
      for (const value of Object.values(module)) if (value instanceof WebAssembly.Memory) memory = value;
    }
  }

  // What the program's module is made from: the code compiled once for every
  // run, and the pictures, copied for each run's file system. The module's
  // options get cannotStart(error) from the page, for an instance that
  // cannot be made.
  async function loadProgram() {
    loader.loadedBytes = 0;
    if (!build) throw new Error('build.js did not load');
    const [wasm, data] = await Promise.all(PROGRAM.map(fetchChecked));
    let code;
    try {
      code = await WebAssembly.compile(wasm);
    } catch (error) {
      throw new Error(`corvalet.wasm cannot be compiled: ${error.message}`);
    }
    showProgress(true);
    return () => {
      // Only ever asked for while no run is going: the last run's memory,
      // cleared, is the next one's as a new run's would be.
      if (memory) new Uint8Array(memory.buffer).fill(0);
      return {
        wasmMemory: memory || undefined,
        instantiateWasm(imports, receive) {
          const options = this;
          keepMemory(imports);
          WebAssembly.instantiate(code, imports).then(
            (instance) => receive(instance, code),
            (error) => options.cannotStart(new Error(`the program cannot start: ${error.message}`)),
          );
          return {};
        },
        getPreloadedPackage: () => data.slice(0),
      };
    };
  }

  // The options the program's module takes its files from, for a run about
  // to be prepared. A download that failed is tried afresh when asked for
  // again.
  let program = null; // null once a download has failed
  function load() {
    const current = loadProgram();
    current.catch(() => (program = null));
    return (program = current);
  }
  const first = load();
  loader.program = () => (program || load()).then((options) => options());

  // The music comes after the program's files, which it would slow down.
  loader.musicMayLoad = first.then(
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
