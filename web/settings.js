// SPDX-License-Identifier: GPL-2.0-or-later
// The page's settings, from its address: what the environment carries on the
// desktop (?mouse=0|1, ?clock=SECONDS, which the program itself checks) and
// the page's own, ?music= and ?scale=, which are checked here in the same
// words.
'use strict';

// eslint-disable-next-line no-unused-vars
class CorvaletSettings {
  static MUSIC = new Map([
    ['0', false],
    ['off', false],
    ['false', false],
    ['1', true],
    ['on', true],
    ['true', true],
  ]);

  static SCALES = ['whole', 'sharp'];

  // search: location.search. Gives {environment, music, scale, error}; error
  // is the message of the first value the page cannot take, or null.
  static read(search) {
    const address = new URLSearchParams(search);
    const settings = { environment: {}, music: true, scale: 'auto', error: null };
    const refuse = (message) => {
      if (!settings.error) settings.error = message;
    };
    if (address.has('mouse')) settings.environment.CORVALET_MOUSE = address.get('mouse');
    if (address.has('clock')) settings.environment.CORVALET_CLOCK = address.get('clock');
    const music = address.get('music');
    if (music) {
      const on = CorvaletSettings.MUSIC.get(music.toLowerCase());
      if (on === undefined) {
        refuse(`?music= must be 0, 1, off, on, false or true, not "${music}"`);
      } else {
        settings.music = on;
      }
    }
    const scale = address.get('scale');
    if (scale) {
      if (CorvaletSettings.SCALES.includes(scale)) {
        settings.scale = scale;
      } else {
        refuse(`?scale= must be whole or sharp, not "${scale}"`);
      }
    }
    return settings;
  }
}
