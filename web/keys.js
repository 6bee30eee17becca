// SPDX-License-Identifier: GPL-2.0-or-later
// The key strip for touch screens: the keys the program's pages and menus
// ask for, beside the picture, never over it. A key of the strip is pressed
// as a keyboard's is: a keydown and a keyup with the key's `key` and `code`,
// sent to the page's own keyboard listener.
'use strict';

// eslint-disable-next-line no-unused-vars
class CorvaletKeys {
  // area: where the key sits in the strip's grid (page.css places the areas
  // below the picture in portrait and beside it in landscape).
  static KEYS = [
    { area: 'go', label: 'Continue', key: ' ', code: 'Space', name: 'Continue (Space)' },
    { area: 'esc', label: 'Esc', key: 'Escape', code: 'Escape', name: 'Esc' },
    { area: 'ent', label: 'Enter', key: 'Enter', code: 'Enter', name: 'Enter' },
    { area: 'bs', label: '\u232b', key: 'Backspace', code: 'Backspace', name: 'Backspace' },
    ...'1234567890'.split('').map((d) => ({ area: 'd' + d, label: d, key: d, code: 'Digit' + d, name: d })),
    ...'QPZW'.split('').map((l) => ({
      area: l.toLowerCase(),
      label: l,
      key: l.toLowerCase(),
      code: 'Key' + l,
      name: l,
    })),
  ];

  // How long the hint about landscape stays, unless dismissed sooner.
  static HINT_MS = 10000;

  // strip: the element the keys go in; corner: the page's links, which the
  // strip takes in as its last row; music: the page's music piece or null.
  constructor(strip, corner, music) {
    this.strip = strip;
    this.corner = corner;
    this.music = music;
    this.grid = strip.querySelector('.key-grid');
    this.hint = strip.querySelector('#turn-hint');
    this.hintTimer = null;
    this.portrait = window.matchMedia('(orientation: portrait)');
    for (const key of CorvaletKeys.KEYS) {
      const button = this.button(key.label, key.name, key.area);
      button.dataset.code = key.code;
      button.addEventListener('click', () => CorvaletKeys.press(key.key, key.code));
      this.grid.appendChild(button);
    }
    // The music piece's mute, where it has one.
    this.muteButton = null;
    if (music && typeof music.toggleMuted === 'function') {
      this.muteButton = this.button('Mute', 'Mute', 'mute');
      this.muteButton.addEventListener('click', () => {
        music.toggleMuted();
        this.showMuted();
      });
      this.showMuted();
      this.grid.appendChild(this.muteButton);
    }
    strip.querySelector('#turn-hint-dismiss').addEventListener('click', () => this.hideHint());
    this.portrait.addEventListener('change', () => {
      if (!this.portrait.matches) this.hideHint();
    });
  }

  button(label, name, area) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = label;
    if (name !== label) button.setAttribute('aria-label', name);
    button.style.gridArea = area;
    return button;
  }

  showMuted() {
    if (typeof this.music.muted === 'boolean') {
      this.muteButton.setAttribute('aria-pressed', String(this.music.muted));
    }
  }

  get shown() {
    return !this.strip.hidden;
  }

  show() {
    if (this.shown) return;
    this.strip.hidden = false;
    this.strip.appendChild(this.corner);
    document.body.classList.add('touch');
    if (this.portrait.matches) {
      this.hint.hidden = false;
      this.hintTimer = setTimeout(() => this.hideHint(), CorvaletKeys.HINT_MS);
    }
  }

  hideHint() {
    clearTimeout(this.hintTimer);
    this.hint.hidden = true;
  }

  // The same events as a key of the keyboard, through the same listener.
  static press(key, code) {
    for (const type of ['keydown', 'keyup']) {
      window.dispatchEvent(new KeyboardEvent(type, { key, code, bubbles: true, cancelable: true }));
    }
  }
}
