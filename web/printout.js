// SPDX-License-Identifier: GPL-2.0-or-later
// The printer on the page. A printout opens a modal panel that shows its
// text: Print gives the browser's print dialog of a page that shows the
// printout as text, Download saves it as reading.txt with the bytes exactly
// as the program sent them, Keep in this browser hands it to the page's
// journal (journal.js), Close or Esc goes back to the program.
'use strict';

// eslint-disable-next-line no-unused-vars
class CorvaletPrintout {
  // Code page 437 above ASCII, for showing a printout's bytes as text.
  static UPPER_HALF = 'ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0';

  // The text a printer would put on paper: the bytes as code page 437, lines
  // ended by line feed (the printout sends line feed, then carriage return).
  static text(bytes) {
    let text = '';
    for (const b of bytes) {
      if (b === 13) continue;
      text += b < 128 ? String.fromCharCode(b) : CorvaletPrintout.UPPER_HALF[b - 128];
    }
    return text;
  }

  // Tab goes round a panel's controls and never out to the browser's.
  static keepTabInside(panel) {
    panel.addEventListener('keydown', (event) => {
      if (event.key !== 'Tab') return;
      const stops = [...panel.querySelectorAll('button, textarea, [tabindex="0"]')].filter(
        (stop) => !stop.disabled && stop.getClientRects().length > 0,
      );
      if (stops.length === 0) return;
      const first = stops[0];
      const last = stops[stops.length - 1];
      const at = document.activeElement;
      const leaving = event.shiftKey ? at === first || !stops.includes(at) : at === last;
      if (leaving) {
        event.preventDefault();
        (event.shiftKey ? last : first).focus();
      }
    });
  }

  // Saves data (a Blob) as a file of that name, through the browser's
  // download: made in the page, sent nowhere.
  static save(blob, name) {
    const url = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  // panel: a <dialog>; modal, it keeps the keyboard and the pointer to
  // itself while it is open.
  constructor(panel, onClose) {
    this.panel = panel;
    this.onClose = onClose;
    this.bytes = null;
    this.printed = []; // every printout, for whoever looks after the page
    this.frame = null;
    this.textPane = panel.querySelector('#printout-text');
    this.printButton = panel.querySelector('#print');
    this.printButton.addEventListener('click', () => this.print());
    panel.querySelector('#download').addEventListener('click', () => this.download());
    panel.querySelector('#close-printout').addEventListener('click', () => this.close());
    // Shown once a journal takes printouts (offerKeeping).
    this.keeper = null;
    this.kept = null; // the printout the journal has
    this.keeping = null; // the printout on its way to it
    this.keepButton = panel.querySelector('#keep');
    this.keepStatus = panel.querySelector('#keep-status');
    this.keepButton.addEventListener('click', () => this.keep());
    CorvaletPrintout.keepTabInside(panel);
    // However it closes (Close, Esc, the browser), the page has the keyboard again.
    panel.addEventListener('close', () => {
      this.leave();
      this.onClose();
    });
  }

  get open() {
    return this.panel.open;
  }

  show(bytes) {
    this.bytes = bytes;
    this.printed.push(bytes);
    // As text: a printout's bytes are never read as markup.
    this.textPane.textContent = CorvaletPrintout.text(bytes);
    this.textPane.scrollTop = 0;
    if (this.keeper) this.showKept(false, '');
    if (!this.panel.open) this.panel.showModal();
    this.printButton.focus();
  }

  close() {
    if (!this.open) return;
    this.panel.close();
    this.leave();
  }

  // The keyboard goes back to the page at once, not when the close event comes.
  leave() {
    if (this.panel.contains(document.activeElement)) document.activeElement.blur();
  }

  download() {
    CorvaletPrintout.save(new Blob([this.bytes], { type: 'text/plain' }), 'reading.txt');
  }

  // keep(bytes): a promise, fulfilled once the printout is kept.
  offerKeeping(keep) {
    this.keeper = keep;
    this.keepButton.hidden = false;
  }

  // Why no printout can be kept, said in the panel in place of the button.
  refuseKeeping(why) {
    this.keeper = null;
    this.keepButton.hidden = true;
    this.keepStatus.textContent = why;
  }

  // A printout is kept once: the button stays where the keyboard is, and
  // says so.
  showKept(kept, status) {
    this.keepButton.textContent = kept ? 'Kept in this browser' : 'Keep in this browser';
    this.keepButton.setAttribute('aria-disabled', String(kept));
    this.keepStatus.textContent = status;
  }

  async keep() {
    const bytes = this.bytes;
    if (!this.keeper || !bytes || this.kept === bytes || this.keeping === bytes) return;
    this.keeping = bytes;
    try {
      await this.keeper(bytes);
      this.kept = bytes;
      if (this.bytes === bytes) this.showKept(true, 'Kept in this browser: the Journal button lists it.');
    } catch (error) {
      if (this.bytes === bytes) this.showKept(false, `Not kept: ${(error && error.message) || error}`);
    } finally {
      this.keeping = null;
    }
  }

  // The page the print dialog prints: the printout in a fixed-width font,
  // with margins round it (printout_page.css: a page under a strict content
  // security policy takes no style of its own), in a frame of its own.
  printPage() {
    const doc = document.implementation.createHTMLDocument('Corvalet reading');
    const style = doc.createElement('link');
    style.rel = 'stylesheet';
    style.href = 'printout_page.css';
    doc.head.appendChild(style);
    const pre = doc.createElement('pre');
    pre.textContent = CorvaletPrintout.text(this.bytes);
    doc.body.appendChild(pre);
    return '<!doctype html>' + doc.documentElement.outerHTML;
  }

  print() {
    if (this.frame) this.frame.remove();
    const frame = document.createElement('iframe');
    frame.title = 'Printout';
    frame.className = 'print-frame';
    frame.addEventListener('load', () => {
      frame.contentWindow.focus();
      frame.contentWindow.print();
      // The dialog is over: the keyboard comes back to the panel.
      this.printButton.focus();
    });
    frame.srcdoc = this.printPage();
    document.body.appendChild(frame);
    this.frame = frame;
  }
}
