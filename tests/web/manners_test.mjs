// SPDX-License-Identifier: GPL-2.0-or-later
// The page's manners in headless Chromium: which keys the start cover and
// the running program leave to the browser, the settings the address takes,
// the printout panel as a modal dialog that shows the printout as text, the
// contrast of every control, the Full screen button only where the browser
// has full screen, the Mute key only where the music has one, and the
// licence page under the strict content security policy.
//
//   node manners_test.mjs PAGE_FOLDER
import { launch } from './browser.mjs';
import { CLOCK, Checks, buildTable, whenEnded, whenIdle } from './harness.mjs';
import { serve } from './static_server.mjs';

const pageFolder = process.argv[2];
const POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";

const checks = new Checks();
const check = checks.check.bind(checks);

// Sends a key as the browser would and tells whether the page took it from
// the browser (prevented its default).
function sendKey(page, init) {
  return page.evaluate((init) => {
    const event = new KeyboardEvent('keydown', { bubbles: true, cancelable: true, ...init });
    document.body.dispatchEvent(event);
    return event.defaultPrevented;
  }, init);
}

async function coverKeys(browser, server) {
  const page = await browser.newPage();
  await page.goto(`${server.url}?music=0`);
  // [what, keydown init]: none of these starts the program.
  const kept = [
    ['F5', { key: 'F5', code: 'F5' }],
    ['F11', { key: 'F11', code: 'F11' }],
    ['Alt+Left', { key: 'ArrowLeft', code: 'ArrowLeft', altKey: true }],
    ['Ctrl+R', { key: 'r', code: 'KeyR', ctrlKey: true }],
    ['Ctrl+Shift+I', { key: 'I', code: 'KeyI', ctrlKey: true, shiftKey: true }],
    ['the system key with L', { key: 'l', code: 'KeyL', metaKey: true }],
    ['Shift alone, as Shift+Tab begins', { key: 'Shift', code: 'ShiftLeft', shiftKey: true }],
    ['Tab', { key: 'Tab', code: 'Tab' }],
    ['Control alone', { key: 'Control', code: 'ControlLeft', ctrlKey: true }],
  ];
  for (const [what, init] of kept) {
    const prevented = await sendKey(page, init);
    const started = await page.evaluate(() => window.corvalet.running || document.getElementById('start').hidden);
    check(!prevented && !started, `on the start cover ${what} keeps its browser meaning`, JSON.stringify({ prevented, started }));
  }
  // Enter on the focused Licences link follows the link, not the program.
  const onLink = await page.evaluate(() => {
    const link = document.querySelector('#corner a');
    link.focus();
    const event = new KeyboardEvent('keydown', { key: 'Enter', code: 'Enter', bubbles: true, cancelable: true });
    link.dispatchEvent(event);
    return { prevented: event.defaultPrevented, started: document.getElementById('start').hidden };
  });
  check(!onLink.prevented && !onLink.started, 'Enter on the focused Licences link does not start the program', JSON.stringify(onLink));
  await page.evaluate(() => document.activeElement.blur());
  check(await sendKey(page, { key: 'x', code: 'KeyX' }), 'a plain key starts the program');
  await whenIdle(page);
  check(await page.evaluate(() => window.corvalet.running), 'the program runs after a plain key');

  // While it runs: its keys are its own, the browser keeps back and forward.
  const running = [
    ['Alt+Left', { key: 'ArrowLeft', code: 'ArrowLeft', altKey: true }, false],
    ['Alt+Right', { key: 'ArrowRight', code: 'ArrowRight', altKey: true }, false],
    ['F5', { key: 'F5', code: 'F5' }, false],
    ['Ctrl+W', { key: 'w', code: 'KeyW', ctrlKey: true }, false],
    ['Left', { key: 'ArrowLeft', code: 'ArrowLeft' }, true],
    ['Tab', { key: 'Tab', code: 'Tab' }, true],
    ['Backspace', { key: 'Backspace', code: 'Backspace' }, true],
    ['Space', { key: ' ', code: 'Space' }, true],
  ];
  for (const [what, init, programs] of running) {
    const prevented = await sendKey(page, init);
    check(prevented === programs, `while the program runs ${what} is ${programs ? "the program's" : "the browser's"}`);
  }
  await page.close();
}

async function settings(browser, server) {
  for (const value of ['off', 'false', '0']) {
    const before = server.requests.length;
    const page = await browser.newPage();
    await page.goto(`${server.url}?clock=${CLOCK}&music=${value}`);
    await page.click('#start');
    await whenIdle(page);
    check(await page.evaluate(() => window.corvalet.music === null), `?music=${value} starts without music`);
    check(
      !server.requests.slice(before).some((name) => name.startsWith('/music/')),
      `?music=${value} loads nothing of the music`,
    );
    await page.close();
  }
  for (const [search, setting] of [['?music=loud', '?music='], ['?scale=big', '?scale=']]) {
    const before = server.requests.length;
    const page = await browser.newPage();
    await page.goto(server.url + search);
    await page.click('#start');
    const refused = await whenEnded(page);
    check(
      refused.code === 2 && refused.message.startsWith(setting) && refused.message.includes('not "'),
      `${search} is refused with its reason`,
      JSON.stringify(refused),
    );
    check(
      await page.$eval('#ended', (cover) => !cover.hidden && cover.textContent.includes('must be')),
      `${search}: the page says why`,
    );
    check(
      !server.requests.slice(before).some((name) => name.startsWith('/music/')),
      `${search} loads nothing of the music`,
    );
    await page.close();
  }
}

// Contrast of a control's text against what lies behind it, from the
// computed styles: WCAG's relative luminance, backgrounds and opacity
// composited down from the page.
function contrastOf(element) {
  const parse = (text) => {
    const m = /rgba?\(([\d.]+),? ([\d.]+),? ([\d.]+)(?:,? \/? ?([\d.]+))?\)/.exec(text);
    return m ? [Number(m[1]), Number(m[2]), Number(m[3]), m[4] === undefined ? 1 : Number(m[4])] : [0, 0, 0, 0];
  };
  const over = (top, bottom, alpha) => bottom.map((b, i) => top[i] * alpha + b * (1 - alpha));
  const chain = [];
  for (let e = element; e; e = e.parentElement) chain.unshift(e);
  let behind = [255, 255, 255]; // the browser's canvas under the page
  let fadedBehind = null;
  let opacity = 1;
  for (const e of chain) {
    const style = getComputedStyle(e);
    const o = Number(style.opacity);
    if (o < 1 && fadedBehind === null) fadedBehind = behind;
    opacity *= o;
    const [r, g, b, a] = parse(style.backgroundColor);
    behind = over([r, g, b], behind, a);
  }
  const [r, g, b, a] = parse(getComputedStyle(element).color);
  let text = over([r, g, b], behind, a);
  if (fadedBehind !== null) {
    text = over(text, fadedBehind, opacity);
    behind = over(behind, fadedBehind, opacity);
  }
  const luminance = (rgb) => {
    const [lr, lg, lb] = rgb.map((v) => {
      const c = v / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * lr + 0.7152 * lg + 0.0722 * lb;
  };
  const [l1, l2] = [luminance(text), luminance(behind)].sort((x, y) => y - x);
  return (l1 + 0.05) / (l2 + 0.05);
}

async function contrasts(page, selector, what) {
  // Given to the page through the browser's debugger, which the page's
  // policy does not govern.
  await page.evaluate(`window.contrastOf = ${contrastOf.toString()}`);
  const found = await page.$$eval(selector, (elements) =>
    elements.map((e) => ({ name: e.textContent.trim().slice(0, 20) || e.id, ratio: window.contrastOf(e) })),
  );
  const low = found.filter((f) => !(f.ratio >= 4.5));
  check(found.length > 0 && low.length === 0, `${what}: every control has contrast of at least 4.5:1`, JSON.stringify(found));
}

async function printoutPanel(browser, server) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(`${server.url}?clock=${CLOCK}&mouse=0&music=0`);
  await contrasts(page, '#corner button, #corner a', 'the corner');
  await contrasts(page, '#start p', 'the start cover');
  await page.keyboard.press('x');
  await whenIdle(page);
  await page.keyboard.press(' ');
  await whenIdle(page);
  await page.keyboard.press('b');
  await whenIdle(page);
  await page.keyboard.press('p');
  await page.waitForSelector('#printout[open]');
  check(await page.$eval('#printout', (panel) => panel.matches(':modal')), 'the printout panel is modal');
  check(await page.evaluate(() => document.activeElement.id === 'print'), 'the panel opens with Print focused');
  const text = await page.$eval('#printout-text', (pane) => pane.textContent);
  check(/^THE CELTIC CROSS SPREAD/.test(text.trim()), 'the panel shows the printout text', text.slice(0, 40));
  await contrasts(page, '#printout button, #printout-text, #printout-title', 'the printout panel');
  // Tab and Shift+Tab go round the panel's controls.
  const inside = [];
  for (const shift of [false, true]) {
    if (shift) await page.keyboard.down('Shift');
    for (let i = 0; i < 6; i++) {
      await page.keyboard.press('Tab');
      inside.push(await page.evaluate(() => document.getElementById('printout').contains(document.activeElement) && document.activeElement.id));
    }
    if (shift) await page.keyboard.up('Shift');
  }
  // Print, Download, Keep in this browser, Close and the text.
  check(inside.every(Boolean) && new Set(inside).size === 5, 'Tab keeps the focus among the panel\'s controls', JSON.stringify(inside));
  // Keys while the panel is open are the panel's: Q does not quit.
  await page.keyboard.press('q');
  check(await page.evaluate(() => window.corvalet.running), 'Q while the panel is open does not reach the program');
  // Kept, the button says so in the same colours.
  await page.click('#keep');
  await page.waitForFunction(() => document.getElementById('keep-status').textContent !== '');
  await contrasts(page, '#printout button, #keep-status', 'the printout panel, its printout kept');
  await page.keyboard.press('Escape');
  check(!(await page.$eval('#printout', (panel) => panel.open)), 'Esc closes the panel');
  check(
    await page.evaluate(() => !document.getElementById('printout').contains(document.activeElement)),
    'the focus leaves the panel when it closes',
  );
  // Bytes that look like markup are shown as the characters they are.
  const shown = await page.evaluate(() => {
    window.corvalet.printout.show(new Uint8Array([...'<img src=x onerror=alert(1)>&amp;'].map((c) => c.charCodeAt(0)).concat([0x0a, 0x0d, 0xc9])));
    const pane = document.getElementById('printout-text');
    const result = { text: pane.textContent, elements: pane.children.length };
    window.corvalet.printout.close();
    return result;
  });
  check(
    shown.text === '<img src=x onerror=alert(1)>&amp;\n╔' && shown.elements === 0,
    'the panel shows a printout as text, never as markup',
    JSON.stringify(shown),
  );
  // The journal with the reading kept, and its question before a delete.
  await page.click('#journal-open');
  await page.waitForSelector('#journal .reading');
  await page.click('#journal .reading .actions button:nth-child(2)');
  await contrasts(
    page,
    '#journal button:not([hidden]), #journal textarea, #journal label, #journal h2, #journal h3, #journal p, #journal pre',
    'the journal',
  );
  await page.keyboard.press('Escape');
  // After the panel the keys are the program's again.
  await page.keyboard.press('q');
  const ended = await whenEnded(page);
  check(ended.code === 0, 'after the panel Q quits', JSON.stringify(ended));
  await contrasts(page, '#again, #ended-text', 'the end cover');
  await page.close();
}

async function fullScreenAndMute(browser, server) {
  const page = await browser.newPage();
  await page.goto(`${server.url}?music=0`);
  check(!(await page.$eval('#fullscreen', (b) => b.hidden)), 'with full screen the Full screen button shows');
  // The strip's keys, and a strip made for music with a mute and without.
  await page.evaluate(() => window.corvalet.keys.show());
  await contrasts(page, '#keys button', 'the key strip');
  const mute = await page.evaluate(() => {
    const strip = (music) => {
      const element = document.getElementById('keys').cloneNode(true);
      element.querySelector('.key-grid').replaceChildren();
      return new CorvaletKeys(element, document.createElement('div'), music);
    };
    const music = { muted: false, toggled: 0, toggleMuted() { this.muted = !this.muted; this.toggled += 1; } };
    const withMute = strip(music);
    const button = withMute.muteButton;
    const before = button && button.getAttribute('aria-pressed');
    if (button) button.click();
    return {
      shown: Boolean(button),
      before,
      after: button && button.getAttribute('aria-pressed'),
      toggled: music.toggled,
      withoutMute: strip({}).muteButton === null && strip(null).muteButton === null,
    };
  });
  check(
    mute.shown && mute.before === 'false' && mute.after === 'true' && mute.toggled === 1,
    'the Mute key mutes the music that can be muted',
    JSON.stringify(mute),
  );
  check(mute.withoutMute, 'without a mute in the music there is no Mute key');
  await page.close();

  const phone = await browser.newPage();
  await phone.evaluateOnNewDocument(() => {
    Object.defineProperty(Document.prototype, 'fullscreenEnabled', { get: () => false });
  });
  await phone.goto(`${server.url}?music=0`);
  check(await phone.$eval('#fullscreen', (b) => b.hidden), 'without full screen the Full screen button is hidden');
  await phone.close();
}

async function notices(browser, server) {
  const page = await browser.newPage();
  const violations = [];
  page.on('console', (message) => {
    if (/Content Security Policy/i.test(message.text())) violations.push(message.text());
  });
  await page.goto(`${server.url}NOTICES.html`);
  const styled = await page.evaluate(() => getComputedStyle(document.body).maxWidth);
  check(styled === '736px', 'the licence page has its style under the policy', styled);
  check(violations.length === 0, 'the licence page keeps to the policy', violations.join('; '));
  const links = await page.$$eval('a', (as) => as.map((a) => a.getAttribute('href')));
  check(links.includes('source/corvalet-source.tar.gz'), 'the licence page links the source');
  check(links.some((href) => /fluidsynth-emscripten/.test(href)), 'the licence page says where FluidSynth\'s source is');
  const tarball = await page.evaluate(async () => (await fetch('source/corvalet-source.tar.gz')).status);
  check(tarball === 200, 'the source is in the page folder', String(tarball));
  const soundfonts = buildTable(pageFolder).soundfonts.map(({ name }) => name);
  const unnamed = await page.evaluate(
    (names) => names.filter((name) => !document.body.textContent.includes(name)),
    soundfonts,
  );
  check(unnamed.length === 0, 'the licence page names every part of the soundfont', unnamed.join(' '));
  await page.close();
}

async function main() {
  const server = await serve(pageFolder, { headers: { 'Content-Security-Policy': POLICY } });
  const { browser, close } = await launch();
  try {
    await coverKeys(browser, server);
    await settings(browser, server);
    await printoutPanel(browser, server);
    await fullScreenAndMute(browser, server);
    await notices(browser, server);
  } finally {
    await close();
    await server.close();
  }
  checks.report();
}

main().catch((error) => checks.report(error));
