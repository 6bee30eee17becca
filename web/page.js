// SPDX-License-Identifier: GPL-2.0-or-later
// The page around the program: the canvas scaled to a whole multiple, the
// start and end screens, the keyboard and mouse events the program reads, its
// settings from the page address, and the music and printout pieces.
'use strict';

(() => {
  const WIDTH = 640;
  const HEIGHT = 480;
  // As src/platform/web/page_bridge.h numbers them.
  const Kind = { KeyDown: 1, KeyUp: 2, MouseMove: 3, MouseDown: 4, MouseUp: 5, FocusLost: 6 };
  const Mod = { Shift: 1, Ctrl: 2, Alt: 4, AltGraph: 8, Repeat: 16 };
  const Wait = { Input: 0, Pause: 1 };

  const stage = document.getElementById('stage');
  const canvas = document.getElementById('screen');
  const screen = canvas.getContext('2d', { alpha: false });
  const startCover = document.getElementById('start');
  const endCover = document.getElementById('ended');
  const endText = document.getElementById('ended-text');
  const againButton = document.getElementById('again');
  const fullscreenButton = document.getElementById('fullscreen');
  const screenTextRegion = document.getElementById('screen-text');

  // The page address carries what the environment carries on the desktop:
  // ?mouse=0|1, ?clock=SECONDS, ?music=0. The program checks the values.
  const address = new URLSearchParams(location.search);
  const environment = {};
  if (address.has('mouse')) environment.CORVALET_MOUSE = address.get('mouse');
  if (address.has('clock')) environment.CORVALET_CLOCK = address.get('clock');
  const music =
    address.get('music') !== '0' && CorvaletMusic.supported() ? new CorvaletMusic('music/') : null;

  // What the page is doing, for whoever looks after it (the browser test and
  // the benchmarks read it).
  const state = {
    running: false,
    idle: false, // the program waits for input and none is queued
    frames: 0,
    startedAt: null, // performance.now() of the start gesture
    firstPictureAt: null, // performance.now() of the first frame that is not all black
    lastFrameAt: null,
    lastInputAt: null,
    inputToFrame: [], // ms from a key or click to the first frame after it
    ended: null, // {code, message}
    music,
    printout: null,
    whenIdle() {
      return state.idle ? Promise.resolve() : new Promise((resolve) => idleWaiters.push(resolve));
    },
    whenEnded() {
      return state.ended ? Promise.resolve(state.ended) : new Promise((r) => endWaiters.push(r));
    },
  };
  window.corvalet = state;
  const idleWaiters = [];
  const endWaiters = [];

  // Events wait here until the program asks for them.
  const queue = [];
  let wake = null;
  let pendingInputAt = null; // the first key or click not yet answered by a frame

  function deliver(event) {
    if (!state.running) return;
    const last = queue[queue.length - 1];
    if (event.kind === Kind.MouseMove && last && last.kind === Kind.MouseMove) {
      queue[queue.length - 1] = event;
    } else {
      queue.push(event);
    }
    state.idle = false;
    const asks = event.kind === Kind.KeyDown || event.kind === Kind.MouseDown;
    if (asks && pendingInputAt === null) pendingInputAt = performance.now();
    state.lastInputAt = performance.now();
    if (wake) wake();
  }

  function settle() {
    state.idle = true;
    for (const resolve of idleWaiters.splice(0)) resolve();
  }

  function anythingDrawn(rgba) {
    for (let i = 0; i < rgba.length; i += 4) {
      if (rgba[i] | rgba[i + 1] | rgba[i + 2]) return true;
    }
    return false;
  }

  // What the screen says, for screen readers: the canvas is named after the
  // screen, and the region holds its lines. Lines that stay keep their
  // element, so a screen reader reads what is new on the screen, not all of
  // it again at every key.
  function showScreenText(name, lines) {
    canvas.setAttribute('aria-label', name || 'Corvalet');
    let at = screenTextRegion.firstChild;
    const drop = (until) => {
      while (at !== until) {
        const gone = at;
        at = at.nextSibling;
        gone.remove();
      }
    };
    for (const text of lines) {
      let same = at;
      while (same && same.textContent !== text) same = same.nextSibling;
      if (same) {
        drop(same);
        at = at.nextSibling;
      } else {
        const line = document.createElement('p');
        line.textContent = text;
        screenTextRegion.insertBefore(line, at);
      }
    }
    drop(null);
  }

  // The program's side of the page (src/platform/web/page_bridge.cpp).
  const bridge = {
    nextEvent() {
      return queue.shift() || null;
    },
    waitForEvent(maxWaitMs, kind) {
      if (queue.length) return Promise.resolve();
      return new Promise((resolve) => {
        const finish = () => {
          clearTimeout(timer);
          wake = null;
          state.idle = false;
          resolve();
        };
        const timer = setTimeout(finish, maxWaitMs);
        wake = finish;
        if (kind === Wait.Input) settle();
      });
    },
    showFrame(rgba) {
      const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
      screen.putImageData(new ImageData(pixels, WIDTH, HEIGHT), 0, 0);
      state.frames += 1;
      state.lastFrameAt = performance.now();
      if (pendingInputAt !== null) {
        state.inputToFrame.push(state.lastFrameAt - pendingInputAt);
        pendingInputAt = null;
      }
      if (state.firstPictureAt === null && state.running && anythingDrawn(rgba)) {
        state.firstPictureAt = state.lastFrameAt;
      }
    },
    showCursor(visible) {
      stage.style.cursor = visible ? 'default' : 'none';
    },
    screenText(name, lines) {
      showScreenText(name, lines);
    },
    printout(bytes) {
      printout.show(bytes);
    },
    commandLine(line) {
      if (music) music.commandLine(line);
    },
    programEnded(code, message) {
      // Settings come from the address here, not from the environment.
      finish({ code, message: message.replace(/CORVALET_([A-Z]+)/g, (_, name) => `?${name.toLowerCase()}=`) });
    },
  };

  const printout = new CorvaletPrintout(document.getElementById('printout'), () => {});
  state.printout = printout;

  // The program itself: one module for each run, made ready before it is
  // needed, so a start shows the title screen at once.
  let next = null;

  function prepare() {
    next = createCorvalet({
      page: bridge,
      noInitialRun: true,
      preRun: [
        (module) => {
          Object.assign(module.ENV, environment);
          // The music driver the program looks for beside its pictures.
          if (music) module.FS.writeFile('/SBSIM', '');
        },
      ],
      onAbort: (what) => finish({ code: 1, message: 'The program stopped: ' + what }),
    });
    next.catch(() => {});
  }

  let starting = false;
  let swallowKeyUp = null;

  async function start() {
    if (starting || state.running) return;
    starting = true;
    state.ended = null;
    state.startedAt = performance.now();
    state.firstPictureAt = null;
    startCover.hidden = true;
    endCover.hidden = true;
    // Within the gesture: the browser lets sound start only now.
    if (music) music.begin();
    if (!next) prepare();
    let module;
    try {
      module = await next;
    } catch (error) {
      starting = false;
      finish({ code: 1, message: 'The program cannot load: ' + error });
      return;
    } finally {
      next = null;
    }
    queue.length = 0;
    state.idle = false;
    state.running = true;
    starting = false;
    module.callMain([]);
  }

  function finish(ended) {
    if (state.ended) return;
    state.running = false;
    state.idle = false;
    state.ended = ended;
    queue.length = 0;
    if (wake) wake();
    if (music) music.silence();
    screen.fillStyle = '#000';
    screen.fillRect(0, 0, WIDTH, HEIGHT);
    showScreenText('', []);
    stage.style.cursor = 'default';
    endText.textContent = ended.message || 'Corvalet has ended.';
    endCover.hidden = false;
    againButton.focus();
    for (const resolve of endWaiters.splice(0)) resolve(ended);
    // The next run's module, ready before it is asked for; one that failed
    // to load is tried again at the next start.
    if (!next && !starting) prepare();
  }

  // The whole multiple of the screen that fits in device pixels, so every
  // pixel is a block of the same size; smaller windows get it shrunk to fit.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const scale = Math.floor(
      Math.min((window.innerWidth * ratio) / WIDTH, (window.innerHeight * ratio) / HEIGHT),
    );
    let width;
    let height;
    if (scale >= 1) {
      width = (WIDTH * scale) / ratio;
      height = (HEIGHT * scale) / ratio;
    } else {
      const shrink = Math.min(window.innerWidth / WIDTH, window.innerHeight / HEIGHT);
      width = WIDTH * shrink;
      height = HEIGHT * shrink;
    }
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  }

  function modifiers(event) {
    let bits = 0;
    if (event.shiftKey) bits |= Mod.Shift;
    if (event.ctrlKey) bits |= Mod.Ctrl;
    if (event.altKey) bits |= Mod.Alt;
    if (event.getModifierState && event.getModifierState('AltGraph')) bits |= Mod.AltGraph;
    if (event.repeat) bits |= Mod.Repeat;
    return bits;
  }

  // The browser keeps its own shortcuts (with Ctrl or the system key) and the
  // function keys; the program still hears them, as the window's would.
  function browserKeeps(event) {
    return event.ctrlKey || event.metaKey || /^F[0-9]+$/.test(event.key);
  }

  function keyEvent(kind, event) {
    return { kind, key: event.key, code: event.code, modifiers: modifiers(event) };
  }

  window.addEventListener('keydown', (event) => {
    if (!startCover.hidden) {
      // The key that starts the program is not one of its keys.
      event.preventDefault();
      swallowKeyUp = event.code;
      start();
      return;
    }
    if (printout.open) {
      // The panel has the keyboard: its buttons take Tab, Enter and Space.
      if (event.key === 'Escape') {
        event.preventDefault();
        printout.close();
      }
      return;
    }
    if (!state.running || event.isComposing) return;
    if (event.key === 'Enter' && event.altKey) {
      event.preventDefault();
      if (!event.repeat) toggleFullscreen();
      return;
    }
    if (!browserKeeps(event)) event.preventDefault();
    deliver(keyEvent(Kind.KeyDown, event));
  });

  window.addEventListener('keyup', (event) => {
    if (swallowKeyUp === event.code) {
      swallowKeyUp = null;
      return;
    }
    if (printout.open || !state.running) return;
    deliver(keyEvent(Kind.KeyUp, event));
  });

  window.addEventListener('blur', () => deliver({ kind: Kind.FocusLost }));

  // The pointer over the black bars counts as the nearest edge of the screen.
  function pointerEvent(kind, event) {
    const box = canvas.getBoundingClientRect();
    const x = Math.floor(((event.clientX - box.left) * WIDTH) / box.width);
    const y = Math.floor(((event.clientY - box.top) * HEIGHT) / box.height);
    return {
      kind,
      x: Math.min(Math.max(x, 0), WIDTH - 1),
      y: Math.min(Math.max(y, 0), HEIGHT - 1),
    };
  }

  stage.addEventListener('pointermove', (event) => deliver(pointerEvent(Kind.MouseMove, event)));
  stage.addEventListener('pointerdown', (event) => {
    if (event.button !== 0) return;
    stage.setPointerCapture(event.pointerId);
    deliver(pointerEvent(Kind.MouseDown, event));
  });
  stage.addEventListener('pointerup', (event) => {
    if (event.button !== 0) return;
    deliver(pointerEvent(Kind.MouseUp, event));
  });

  startCover.addEventListener('click', start);
  againButton.addEventListener('click', start);
  fullscreenButton.addEventListener('click', () => {
    toggleFullscreen();
    fullscreenButton.blur();
  });
  document.addEventListener('fullscreenchange', () => {
    fullscreenButton.textContent = document.fullscreenElement ? 'Leave full screen' : 'Full screen';
    fit();
  });
  window.addEventListener('resize', fit);

  fit();
  prepare();
})();
