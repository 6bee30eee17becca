// SPDX-License-Identifier: GPL-2.0-or-later
// The printer on the page. A printout opens a small panel: Print gives the
// browser's print dialog of a page that shows the printout as text, Download
// saves it as reading.txt with the bytes exactly as the program sent them.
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

  constructor(panel, onClose) {
    this.panel = panel;
    this.onClose = onClose;
    this.bytes = null;
    this.printed = []; // every printout, for whoever looks after the page
    this.frame = null;
    this.printButton = panel.querySelector('#print');
    this.printButton.addEventListener('click', () => this.print());
    panel.querySelector('#download').addEventListener('click', () => this.download());
    panel.querySelector('#close-printout').addEventListener('click', () => this.close());
  }

  get open() {
    return !this.panel.hidden;
  }

  show(bytes) {
    this.bytes = bytes;
    this.printed.push(bytes);
    this.panel.hidden = false;
    this.printButton.focus();
  }

  close() {
    if (!this.open) return;
    this.panel.hidden = true;
    if (document.activeElement instanceof HTMLElement) document.activeElement.blur();
    this.onClose();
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
  // with margins round it, in a frame of its own.
  printPage() {
    const doc = document.implementation.createHTMLDocument('Corvalet reading');
    const style = doc.createElement('style');
    style.textContent =
      '@page { margin: 2cm; } body { margin: 0; } ' +
      'pre { font: 10pt/1.3 monospace; white-space: pre-wrap; margin: 0; }';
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
    frame.style.cssText = 'position: fixed; width: 0; height: 0; border: 0; visibility: hidden';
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
