// SPDX-License-Identifier: GPL-2.0-or-later
// The page's music program. It takes the program's command lines as the
// desktop's MUSIC does ("MUSIC /Q /START:n", "MUSIC /Q /STOP") and plays tune
// n over and over with the desktop player's soundfont and settings, through
// FluidSynth in an AudioWorklet. A line returns at once; the work behind it
// runs in order in the background.
'use strict';

// eslint-disable-next-line no-unused-vars
class CorvaletMusic {
  static TUNES = 13;

  // The desktop player's sound (music/tune_synth.cpp): level, room, chorus.
  static SETTINGS = { initialGain: 0.8, reverbActive: true, chorusActive: true };

  // Sound needs the worklet, and browsers give it only to secure pages
  // (https, or the machine's own address).
  static supported() {
    return typeof AudioWorkletNode !== 'undefined' && window.isSecureContext;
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

  constructor(folder) {
    this.folder = folder;
    this.lines = []; // every line received, in order
    this.context = null;
    this.synth = null;
    this.analyser = null;
    this.playing = null; // the tune the last line left playing
    this.failure = null;
    this.tunes = new Map();
    this.work = Promise.resolve();
    // The soundfont is the big download: it starts with the page, so the
    // title tune can sound from the first screen.
    this.soundfont = this.fetchBytes('corvalet-gm.sf2');
    this.soundfont.catch(() => {});
    this.ready = null;
  }

  // Called from the start gesture, the only moment a browser lets sound begin.
  begin() {
    if (!this.context) {
      this.context = new AudioContext();
      this.ready = this.load();
      this.ready.catch((error) => this.fail(error));
    } else {
      this.context.resume();
    }
  }

  commandLine(line) {
    this.lines.push(line);
    const command = CorvaletMusic.parse(line);
    if (!command) return;
    this.work = this.work.then(() => this.run(command)).catch((error) => this.fail(error));
  }

  // The page's own stop, when the program has ended.
  silence() {
    this.work = this.work.then(() => this.run({ stop: true, start: null })).catch(() => {});
  }

  async load() {
    const folder = this.folder;
    await CorvaletMusic.loadScript(folder + 'js-synthesizer.min.js');
    const worklet = this.context.audioWorklet;
    await worklet.addModule(folder + 'libfluidsynth-2.3.0.js');
    await worklet.addModule(folder + 'js-synthesizer.worklet.min.js');
    await worklet.addModule(folder + 'music_worklet.js');
    const synth = new JSSynth.AudioWorkletNodeSynthesizer();
    synth.init(this.context.sampleRate);
    const node = synth.createAudioNode(this.context, CorvaletMusic.SETTINGS);
    this.analyser = this.context.createAnalyser();
    node.connect(this.analyser);
    node.connect(this.context.destination);
    await synth.callFunction('corvaletKeepStateAtLoop', null);
    await synth.loadSFont(await this.soundfont);
    this.synth = synth;
  }

  async run(command) {
    await this.ready;
    const synth = this.synth;
    if (!synth) return;
    if (command.stop || command.start !== null) {
      // The desktop ends the player process: the tune and its echo stop.
      synth.stopPlayer();
      synth.midiAllSoundsOff();
      this.playing = null;
    }
    if (command.start === null) return;
    const tune = await this.tune(command.start);
    // A fresh player for each tune, on a synthesizer reset as a new player
    // process would find it; within the tune the loop keeps its state.
    await synth.resetPlayer();
    synth.midiSystemReset();
    await synth.addSMFDataToPlayer(tune);
    synth.setPlayerLoop(-1);
    await synth.playPlayer();
    this.playing = command.start;
  }

  tune(n) {
    if (!this.tunes.has(n)) {
      this.tunes.set(n, this.fetchBytes('tunes/tune' + String(n).padStart(2, '0') + '.mid'));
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

  async fetchBytes(name) {
    const response = await fetch(this.folder + name);
    if (!response.ok) throw new Error('cannot load ' + name + ': ' + response.status);
    return response.arrayBuffer();
  }

  fail(error) {
    // Like a missing sound card: the program goes on without music.
    if (!this.failure) console.warn('Corvalet: no music:', error);
    this.failure = String(error);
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
