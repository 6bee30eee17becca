// SPDX-License-Identifier: GPL-2.0-or-later
// The printer on the page. A printout opens a modal panel that shows its
// text: Print gives the browser's print dialog of a page that shows the
// printout as text, Download saves it as reading.txt with the bytes exactly
// as the program sent them, Close or Esc goes back to the program.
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
    // Tab goes round the panel's controls and never out to the browser's.
    panel.addEventListener('keydown', (event) => {
      if (event.key !== 'Tab') return;
      const stops = [...panel.querySelectorAll('button, [tabindex="0"]')];
      const first = stops[0];
      const last = stops[stops.length - 1];
      if (event.shiftKey ? document.activeElement === first : document.activeElement === last) {
        event.preventDefault();
        (event.shiftKey ? last : first).focus();
      }
    });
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
    const url = URL.createObjectURL(new Blob([this.bytes], { type: 'text/plain' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = 'reading.txt';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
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
