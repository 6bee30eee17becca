// SPDX-License-Identifier: GPL-2.0-or-later
// The page around the program: the start and end screens, the keyboard,
// mouse and touch events the program reads, and the pieces beside it: the
// picture (display.js), the key strip (keys.js), the settings from the page
// address (settings.js), the music and the printout panel. The program's
// files come through the loader (loader.js).
'use strict';

(() => {
  // As src/platform/web/page_bridge.h numbers them.
  const Kind = { KeyDown: 1, KeyUp: 2, MouseMove: 3, MouseDown: 4, MouseUp: 5, FocusLost: 6 };
  const Mod = { Shift: 1, Ctrl: 2, Alt: 4, AltGraph: 8, Repeat: 16 };
  const Wait = { Input: 0, Pause: 1 };

  const picture = document.getElementById('picture');
  const canvas = document.getElementById('screen');
  const startCover = document.getElementById('start');
  const endCover = document.getElementById('ended');
  const endText = document.getElementById('ended-text');
  const againButton = document.getElementById('again');
  const fullscreenButton = document.getElementById('fullscreen');
  const screenTextRegion = document.getElementById('screen-text');

  const settings = CorvaletSettings.read(location.search);
  const environment = settings.environment;
  const wantsMusic = !settings.error && settings.music;
  const music =
    wantsMusic && CorvaletMusic.supported() && self.CORVALET_BUILD
      ? new CorvaletMusic('music/', {
          soundfonts: CORVALET_BUILD.soundfonts,
          mayLoad: corvaletLoader.musicMayLoad,
          keep: corvaletLoader.keep,
        })
      : null;
  if (wantsMusic && !music) corvaletLoader.note(CorvaletMusic.unsupported());
  const display = new CorvaletDisplay(picture, canvas, settings.scale);
  const keys = new CorvaletKeys(document.getElementById('keys'), document.getElementById('corner'), music);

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
    display,
    keys,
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
      display.show(rgba);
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
      picture.style.cursor = visible ? 'default' : 'none';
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
  state.journal = CorvaletJournal.attach(printout);

  // The program itself: one module for each run, made ready before it is
  // needed, so a start shows the title screen at once. A run that has ended
  // is dropped whole: nothing of the page holds its module, and its memory
  // goes to the next run (loader.js).
  let next = null;

  // corvalet.js comes by its script tag; one that did not load is asked for
  // again at the next start.
  function programScript() {
    if (typeof createCorvalet === 'function') return Promise.resolve();
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = 'corvalet.js';
      script.onload = () =>
        typeof createCorvalet === 'function' ? resolve() : reject(new Error('corvalet.js is damaged'));
      script.onerror = () => reject(new Error('corvalet.js did not load'));
      script.addEventListener('load', () => script.remove());
      script.addEventListener('error', () => script.remove());
      document.head.appendChild(script);
    });
  }

  function prepare() {
    next = Promise.all([corvaletLoader.program(), programScript()]).then(
      ([files]) =>
        new Promise((resolve, reject) => {
          createCorvalet({
            ...files,
            cannotStart: reject,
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
          }).then(resolve, reject);
        }),
    );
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
    // The start cover shows how far the files are until the program runs.
    corvaletLoader.starting();
    endCover.hidden = true;
    if (settings.error) {
      starting = false;
      startCover.hidden = true;
      finish({ code: 2, message: settings.error });
      return;
    }
    // Within the gesture: the browser lets sound start only now.
    if (music) music.begin();
    if (!next) prepare();
    let module;
    try {
      module = await next;
    } catch (error) {
      starting = false;
      finish({ code: 1, message: `Corvalet cannot start: ${error.message || error}.` });
      return;
    } finally {
      next = null;
      startCover.hidden = true;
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
    display.clear();
    showScreenText('', []);
    picture.style.cursor = 'default';
    endText.textContent = ended.message || 'Corvalet has ended.';
    endCover.hidden = false;
    againButton.focus();
    for (const resolve of endWaiters.splice(0)) resolve(ended);
    // The next run's module, ready before it is asked for; one that failed
    // to load is tried again at the next start.
    if (!next && !starting) prepare();
  }

  function toggleFullscreen() {
    if (!document.fullscreenEnabled) return;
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

  const functionKey = (event) => /^F[0-9]+$/.test(event.key);

  // The browser keeps its own shortcuts (with Ctrl or the system key), the
  // function keys and Alt+Left and Right (back and forward); the program
  // still hears them, as the window's would.
  function browserKeeps(event) {
    return (
      event.ctrlKey ||
      event.metaKey ||
      functionKey(event) ||
      (event.altKey && (event.key === 'ArrowLeft' || event.key === 'ArrowRight'))
    );
  }

  const MODIFIER_KEYS = new Set([
    'Shift',
    'Control',
    'Alt',
    'AltGraph',
    'Meta',
    'OS',
    'Fn',
    'CapsLock',
    'NumLock',
    'ScrollLock',
  ]);

  // On the start cover only a plain key starts the program: a shortcut, a
  // function key, Tab or a key on a focused link or button keeps its
  // meaning, and a modifier pressed alone may be the start of one.
  function startsProgram(event) {
    const typing = event.getModifierState && event.getModifierState('AltGraph');
    if (((event.ctrlKey || event.altKey) && !typing) || event.metaKey) return false;
    if (functionKey(event) || event.key === 'Tab' || MODIFIER_KEYS.has(event.key)) return false;
    const target = event.target instanceof Element ? event.target : null;
    return !(target && target.closest('a[href], button, input, select, textarea'));
  }

  function keyEvent(kind, event) {
    return { kind, key: event.key, code: event.code, modifiers: modifiers(event) };
  }

  window.addEventListener('keydown', (event) => {
    if (!startCover.hidden) {
      if (!startsProgram(event)) return;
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

  function pointerEvent(kind, event) {
    return { kind, ...display.pixelAt(event.clientX, event.clientY) };
  }

  // A mouse over the black bars counts as at the nearest edge of the screen;
  // a finger counts on the picture alone (beside it, it pinches and zooms),
  // and only the first finger down is the mouse.
  let pointer = null; // the pointer that holds the button down
  function ours(event) {
    if (event.pointerType === 'mouse' || event.pointerType === 'pen') return true;
    return event.isPrimary && display.contains(event.clientX, event.clientY);
  }

  picture.addEventListener('pointermove', (event) => {
    if (pointer === null ? event.pointerType !== 'touch' : event.pointerId === pointer) {
      deliver(pointerEvent(Kind.MouseMove, event));
    }
    // The left button let go while another is held comes as a move.
    if (event.pointerId === pointer && !(event.buttons & 1)) release(event);
  });
  picture.addEventListener('pointerdown', (event) => {
    if (event.button !== 0 || pointer !== null || !ours(event)) return;
    pointer = event.pointerId;
    picture.setPointerCapture(event.pointerId);
    deliver(pointerEvent(Kind.MouseDown, event));
  });
  const release = (event) => {
    if (event.pointerId !== pointer) return;
    pointer = null;
    deliver(pointerEvent(Kind.MouseUp, event));
  };
  picture.addEventListener('pointerup', release);
  // The browser took the touch over (a pinch): the button comes up.
  picture.addEventListener('pointercancel', release);

  // The key strip: on a touch screen, or from the first touch.
  if (window.matchMedia('(pointer: coarse)').matches) keys.show();
  window.addEventListener(
    'pointerdown',
    (event) => {
      if (event.pointerType === 'touch') keys.show();
    },
    { capture: true },
  );

  startCover.addEventListener('click', start);
  againButton.addEventListener('click', start);
  // Not every browser can show a page full screen (a phone's may not).
  fullscreenButton.hidden = !document.fullscreenEnabled;
  fullscreenButton.addEventListener('click', () => {
    toggleFullscreen();
    fullscreenButton.blur();
  });
  document.addEventListener('fullscreenchange', () => {
    fullscreenButton.textContent = document.fullscreenElement ? 'Leave full screen' : 'Full screen';
  });
  // The room for the picture changes with the window, the strip and the
  // orientation; the device pixels with the browser's zoom.
  new ResizeObserver(() => display.layout()).observe(picture);
  window.addEventListener('resize', () => display.layout());

  // The mute button, and a note when the music player cannot load. The key
  // strip's Mute shows the same state.
  const muteButton = document.getElementById('mute');
  if (music) {
    const showMuted = () => {
      muteButton.setAttribute('aria-pressed', String(music.muted));
      if (keys.muteButton) keys.showMuted();
    };
    showMuted();
    muteButton.hidden = false;
    muteButton.addEventListener('click', () => {
      music.toggleMuted();
      muteButton.blur();
    });
    music.addEventListener('mutedchange', showMuted);
    music.addEventListener('failed', () => {
      muteButton.hidden = true;
      if (keys.muteButton) keys.muteButton.hidden = true;
      corvaletLoader.note(CorvaletMusic.NOT_LOADED);
    });
  }

  display.layout();
  prepare();
  corvaletLoader.pageReady();
})();
