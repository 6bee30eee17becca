// SPDX-License-Identifier: GPL-2.0-or-later
// The page's music program. It takes the program's command lines as the
// desktop's MUSIC does ("MUSIC /Q /START:n", "MUSIC /Q /STOP") and plays tune
// n over and over with the desktop player's soundfont and settings, through
// FluidSynth in an AudioWorklet. A line returns at once; the work behind it
// runs in order in the background. The sound runs only while it is heard: it
// is suspended while nothing plays (after a stop, or once the program has
// ended), while the tab is hidden and while the music is muted, and carries
// on where it was when it is heard again.
//
// The soundfont comes in parts, each cut for some of the tunes, that
// download one after the other: the title tune's first, so that it is heard
// early, then the rest. A part joins the synthesizer's stack of soundfonts
// when a tune first needs it, while nothing sounds (reading a soundfont
// holds up the worklet's sound for some milliseconds). The synthesizer takes
// a preset from the top of the stack down, and where no soundfont has the
// one asked for it falls back (on the drum channel to drum kit 0, elsewhere
// to the same program in bank 0, then to program 0). Each part holds every preset its tunes reach in the whole
// soundfont, fallbacks included, and only presets of the whole soundfont,
// unchanged; so in any stack that holds a tune's part the synthesizer finds
// for the tune the presets it would find in the whole soundfont, whichever
// part it takes them from. A tune whose part is not in yet waits for it and
// plays when it is in, unless a line comes meanwhile: a stop or another
// start then takes its place, as the last line's end state would on the
// desktop.
'use strict';

// eslint-disable-next-line no-unused-vars
class CorvaletMusic extends EventTarget {
  static TUNES = 13;

  // The desktop player's sound (music/tune_synth.cpp): level, room, chorus.
  static SETTINGS = { initialGain: 0.8, reverbActive: true, chorusActive: true };

  // The player: the synthesizer's script, then the worklet's modules in the
  // order they load.
  static PLAYER = [
    'js-synthesizer.min.js',
    'libfluidsynth-2.3.0.js',
    'js-synthesizer.worklet.min.js',
    'music_worklet.js',
  ];

  // The page's note when the player did not load.
  static NOT_LOADED = 'No music: the music player did not load.';

  // Where the browser remembers that the music is muted.
  static MUTED_KEY = 'corvalet-muted';

  // Why this browser gives the page no music, or null when it can play it.
  // Sound needs the worklet, and browsers give it only to secure pages
  // (https, or the machine's own address).
  static unsupported() {
    if (!window.isSecureContext) return 'No music: it needs a secure page (https).';
    if (typeof AudioWorkletNode === 'undefined') return 'No music: this browser has no AudioWorklet.';
    return null;
  }

  static supported() {
    return CorvaletMusic.unsupported() === null;
  }

  // Options as the desktop's MUSIC takes them: any case, any order, run
  // together or apart; a refused line does nothing. Gives {stop, start} or null.
  static parse(line) {
    const words = line.trim().split(/\s+/);
    if (words.length < 2 || words[0].toUpperCase() !== 'MUSIC') return null;
    const command = { stop: false, start: null };
    for (const word of words.slice(1)) {
      if (!word.startsWith('/')) return null;
      for (const part of word.slice(1).split('/')) {
        const name = part.toUpperCase();
        if (name === 'Q') continue;
        if (name === 'STOP') {
          command.stop = true;
          continue;
        }
        const match = /^START:([0-9]+)$/.exec(name);
        if (!match) return null;
        const tune = Number(match[1]);
        if (tune < 1 || tune > CorvaletMusic.TUNES) return null;
        if (command.start !== null && command.start !== tune) return null;
        command.start = tune;
      }
    }
    return command.stop || command.start !== null ? command : null;
  }

  // folder: the music's folder; soundfonts: the parts of the soundfont in the
  // order they download, each {name, tunes}: its path in the page and the
  // tunes it is cut for; mayLoad: a promise after which the music may
  // download (it comes after the program's own files); keep(path, headers,
  // bytes): takes a copy of each file fetched while no service worker had
  // the page, to keep it.
  constructor(folder, { soundfonts, mayLoad = Promise.resolve(), keep = () => {} }) {
    super();
    this.folder = folder;
    this.soundfonts = soundfonts.map(({ name, tunes }) => ({
      name,
      tunes,
      bytes: null, // a promise of its bytes, once asked for
      inSynth: false,
    }));
    this.keep = keep;
    this.lines = []; // every line received, in order
    this.starts = []; // every tune started, in order: {tune, soundfonts: the parts in the synthesizer}
    this.waiting = null; // the tune a start waits to play, for its files
    this.latest = 0; // the number of the last line received
    this.newerLine = null; // called when a line comes after the start that waits
    this.context = null;
    this.synth = null;
    this.analyser = null;
    this.playing = null; // the tune the last line left playing
    this.failure = null;
    this.tunes = new Map();
    this.work = Promise.resolve();
    this.pending = 0; // lines not yet carried out
    this.started = false; // a start gesture has let sound begin
    this.unlocking = null; // waits for a gesture that lets sound begin
    this.mutedNow = CorvaletMusic.remembered();
    this.mayLoad = mayLoad;
    this.player = mayLoad.then(() => this.loadPlayer()); // the synthesizer, without a soundfont
    this.ready = this.player.then((synth) => this.loadFirst(synth)); // and the first part of the soundfont
    this.ready.catch((error) => this.fail(error, true));
    // The rest of the music, once the title's is in.
    this.ready.then(
      () => this.soundfonts.forEach((_, i) => this.soundfontBytes(i).catch(() => {})),
      () => {},
    );
    document.addEventListener('visibilitychange', () => this.update());
  }

  get muted() {
    return this.mutedNow;
  }

  toggleMuted() {
    this.mutedNow = !this.mutedNow;
    try {
      localStorage.setItem(CorvaletMusic.MUTED_KEY, this.mutedNow ? '1' : '0');
    } catch {
      // a browser that keeps nothing: muted for this visit only
    }
    this.update();
    this.dispatchEvent(new Event('mutedchange'));
    return this.mutedNow;
  }

  static remembered() {
    try {
      return localStorage.getItem(CorvaletMusic.MUTED_KEY) === '1';
    } catch {
      return false;
    }
  }

  // The audio's state: 'running', 'suspended', or 'none' before it exists.
  get state() {
    return this.context ? this.context.state : 'none';
  }

  // Called from the start gesture, the moment a browser lets sound begin.
  begin() {
    this.started = true;
    this.update();
  }

  commandLine(line) {
    this.lines.push(line);
    const command = CorvaletMusic.parse(line);
    if (!command) return;
    this.carryOut(command, (error) => this.fail(error, false));
  }

  // The page's own stop, when the program has ended.
  silence() {
    this.carryOut({ stop: true, start: null }, () => {});
  }

  carryOut(command, onError) {
    this.pending += 1;
    this.latest += 1;
    const order = this.latest;
    if (this.newerLine) this.newerLine();
    this.update();
    this.work = this.work
      .then(() => this.run(command, order))
      .catch(onError)
      .finally(() => {
        this.pending -= 1;
        this.update();
      });
  }

  // The audio runs while there is something to hear, or a line to carry out
  // (a browser may hold the worklet's messages while it is suspended).
  update() {
    const context = this.context;
    if (!context || context.state === 'closed') return;
    const heard = this.started && !this.mutedNow && document.visibilityState !== 'hidden';
    const wanted = heard && (this.playing !== null || this.pending > 0);
    if (wanted && context.state !== 'running') {
      context.resume().catch(() => {});
      // A browser that lets sound begin only within a gesture gets the next.
      if (!this.unlocking) {
        this.unlocking = () => {
          for (const kind of ['pointerdown', 'keydown']) window.removeEventListener(kind, this.unlocking, true);
          this.unlocking = null;
          this.update();
        };
        for (const kind of ['pointerdown', 'keydown']) window.addEventListener(kind, this.unlocking, true);
      }
    } else if (!wanted && context.state === 'running') {
      context.suspend().catch(() => {});
    }
  }

  // The synthesizer and its worklet first; the soundfont, the big download,
  // only once they are there.
  async loadPlayer() {
    const folder = this.folder;
    this.context = new AudioContext();
    this.update();
    const [synthesizer, ...modules] = CorvaletMusic.PLAYER.map((name) => folder + name);
    // The player's files download together, and then load one after the
    // other from the service worker's or the browser's cache.
    await Promise.all([synthesizer, ...modules].map((path) => this.fetchBytes(path)));
    await CorvaletMusic.loadScript(synthesizer);
    const worklet = this.context.audioWorklet;
    for (const module of modules) await worklet.addModule(module);
    const synth = new JSSynth.AudioWorkletNodeSynthesizer();
    synth.init(this.context.sampleRate);
    const node = synth.createAudioNode(this.context, CorvaletMusic.SETTINGS);
    this.analyser = this.context.createAnalyser();
    node.connect(this.analyser);
    node.connect(this.context.destination);
    await synth.callFunction('corvaletKeepStateAtLoop', null);
    return synth;
  }

  async loadFirst(synth) {
    await this.loadSoundfont(synth, 0, await this.soundfontBytes(0));
    this.synth = synth;
  }

  // The line numbered `order`.
  async run(command, order) {
    if (command.start === null) {
      await this.stop();
      return;
    }
    this.waiting = command.start;
    try {
      await this.start(command.start, order);
    } finally {
      this.waiting = null;
      this.newerLine = null;
    }
  }

  async stop() {
    await this.ready;
    const synth = this.synth;
    if (!synth) return;
    // The desktop ends the player process: the tune and its echo stop.
    synth.stopPlayer();
    synth.midiAllSoundsOff();
    this.playing = null;
  }

  async start(n, order) {
    // The tune downloads beside the soundfont.
    const tune = this.tune(n);
    const part = this.soundfonts.findIndex((soundfont) => soundfont.tunes.includes(n));
    if (part < 0) throw new Error(`no soundfont is cut for tune ${n}`);
    const soundfont = this.soundfontBytes(part);
    await this.stop();
    const synth = this.synth;
    if (!synth || order !== this.latest) return;
    // The tune and its soundfont, unless a line comes first.
    const newer = new Promise((resolve) => (this.newerLine = resolve));
    const files = await Promise.race([Promise.all([tune, soundfont]), newer.then(() => null)]);
    if (files === null || order !== this.latest) return;
    if (!this.soundfonts[part].inSynth) await this.loadSoundfont(synth, part, files[1]);
    // A fresh player for each tune, on a synthesizer reset as a new player
    // process would find it; within the tune the loop keeps its state.
    await synth.resetPlayer();
    synth.midiSystemReset();
    await synth.addSMFDataToPlayer(files[0]);
    synth.setPlayerLoop(-1);
    await synth.playPlayer();
    this.playing = n;
    this.starts.push({
      tune: n,
      soundfonts: this.soundfonts.filter((s) => s.inSynth).map((s) => s.name),
    });
  }

  // Onto the synthesizer's stack, while nothing sounds: the worklet makes
  // no sound while it reads a soundfont.
  async loadSoundfont(synth, part, bytes) {
    await synth.loadSFont(bytes);
    this.soundfonts[part].inSynth = true;
  }

  // The bytes of part `part` of the soundfont: the first downloads once the
  // player is in, each of the others once the first part is in the
  // synthesizer and the one before it has downloaded. A download that
  // failed is tried again when the part is next asked for.
  soundfontBytes(part) {
    const soundfont = this.soundfonts[part];
    if (!soundfont.bytes) {
      const before =
        part === 0 ? this.player : this.ready.then(() => this.soundfontBytes(part - 1).catch(() => {}));
      const bytes = before.then(() => this.fetchBytes(soundfont.name));
      bytes.catch(() => {
        if (soundfont.bytes === bytes) soundfont.bytes = null;
      });
      soundfont.bytes = bytes;
    }
    return soundfont.bytes;
  }

  tune(n) {
    if (!this.tunes.has(n)) {
      const name = this.folder + 'tunes/tune' + String(n).padStart(2, '0') + '.mid';
      const bytes = this.mayLoad.then(() => this.fetchBytes(name));
      bytes.catch(() => this.tunes.delete(n));
      this.tunes.set(n, bytes);
    }
    return this.tunes.get(n);
  }

  // How loud the music is now, 0 for silence: the root mean square of the
  // samples the analyser last saw.
  level() {
    if (!this.analyser) return 0;
    const samples = new Float32Array(this.analyser.fftSize);
    this.analyser.getFloatTimeDomainData(samples);
    let sum = 0;
    for (const s of samples) sum += s * s;
    return Math.sqrt(sum / samples.length);
  }

  // path: from the page's folder.
  async fetchBytes(path) {
    const workers = navigator.serviceWorker;
    const kept = !!(workers && workers.controller);
    const response = await fetch(path);
    if (!response.ok) throw new Error('cannot load ' + path + ': ' + response.status);
    const bytes = await response.arrayBuffer();
    if (!kept) this.keep(path, [...response.headers], bytes);
    return bytes;
  }

  // Like a missing sound card: the program goes on without music. A player
  // that did not load (fatal) stops the audio for good; a tune that did not
  // play leaves the next one to try.
  fail(error, fatal) {
    if (this.failure && !fatal) return;
    console.warn(fatal ? 'Corvalet: no music:' : 'Corvalet: a tune did not play:', error);
    this.failure = String(error);
    if (!fatal) return;
    if (this.context) this.context.close().catch(() => {});
    this.dispatchEvent(new Event('failed'));
  }

  static loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error('cannot load ' + src));
      document.head.appendChild(script);
    });
  }
}
