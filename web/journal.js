// SPDX-License-Identifier: GPL-2.0-or-later
// The page's journal of readings: the printout panel's "Keep in this
// browser" keeps a printout (journal_store.js), and the Journal button opens
// a modal panel of the kept readings, newest first, each with its text and a
// note to edit, to delete (once confirmed), and all of them to download as
// one text file. All of it stays in this browser. A browser that keeps
// nothing (no IndexedDB, private browsing refusing it) has no Journal button,
// and the printout panel says it cannot keep readings.
'use strict';

// eslint-disable-next-line no-unused-vars
class CorvaletJournal {
  static FILE = 'corvalet-journal.txt';

  // "2026-12-26T10:30:05+01:00" as people write it: "2026-12-26 10:30:05 +01:00".
  static shownDate(kept) {
    return kept.replace('T', ' ').replace(/([+-]\d\d:\d\d)$/, ' $1');
  }

  // The whole journal as one text file, readings newest first, each under a
  // line with its date and spread and its note, with the printout as it
  // reads on paper.
  static exportText(readings) {
    const rule = '='.repeat(72);
    const count = readings.length === 1 ? '1 reading' : `${readings.length} readings`;
    let text = `Corvalet journal: ${count}, newest first.\n`;
    for (const reading of readings) {
      text += `\n${rule}\n${CorvaletJournal.shownDate(reading.kept)}, ${reading.spread}\n`;
      if (reading.note) text += `Note: ${reading.note.replace(/\r\n?/g, '\n').replace(/\n/g, '\n      ')}\n`;
      text += `${rule}\n\n${CorvaletPrintout.text(reading.printout)}`;
    }
    return text;
  }

  // The page's one call: the journal beside its printout panel, with the
  // panel and the button of the page (#journal, #journal-open).
  static attach(printout, open = CorvaletJournalStore.open) {
    return new CorvaletJournal(printout, document.getElementById('journal'), document.getElementById('journal-open'), open);
  }

  constructor(printout, panel, button, open) {
    this.printout = printout;
    this.panel = panel;
    this.button = button;
    this.store = null;
    this.title = panel.querySelector('#journal-title');
    this.status = panel.querySelector('#journal-status');
    this.list = panel.querySelector('#journal-list');
    this.downloadButton = panel.querySelector('#journal-download');
    this.downloadButton.addEventListener('click', () => this.download());
    panel.querySelector('#close-journal').addEventListener('click', () => this.close());
    button.addEventListener('click', () => this.show());
    CorvaletPrintout.keepTabInside(panel);
    // The panel's keys are its own: typing a note reaches neither the
    // program nor the start cover. Esc still closes it (the dialog's own).
    for (const type of ['keydown', 'keyup']) panel.addEventListener(type, (event) => event.stopPropagation());
    panel.addEventListener('close', () => {
      // The keyboard goes back to the page, not to the button.
      const focused = document.activeElement;
      if (focused && (focused === button || panel.contains(focused))) focused.blur();
    });
    // Resolves once the page knows whether this browser keeps readings.
    this.ready = this.connect(open);
  }

  async connect(open) {
    try {
      this.store = await open();
    } catch (error) {
      this.button.hidden = true;
      this.printout.refuseKeeping('This browser cannot keep readings (it has no IndexedDB, or refuses it in private browsing).');
      return false;
    }
    this.button.hidden = false;
    this.printout.offerKeeping((bytes) => this.keep(bytes));
    return true;
  }

  get open() {
    return this.panel.open;
  }

  async keep(bytes) {
    const record = await this.store.keep(bytes);
    if (this.open) await this.refresh();
    return record;
  }

  async show() {
    if (!this.store) return;
    await this.refresh();
    if (!this.panel.open) this.panel.showModal();
    this.title.focus();
  }

  close() {
    if (this.open) this.panel.close();
  }

  say(text) {
    this.status.textContent = text;
  }

  // The kept readings, or null when the journal cannot be read (said in the
  // panel's status line).
  async readAll() {
    try {
      return await this.store.readings();
    } catch (error) {
      this.say(`The journal cannot be read: ${error.message || error}`);
      return null;
    }
  }

  async refresh() {
    const readings = await this.readAll();
    if (!readings) return;
    this.list.replaceChildren(...readings.map((reading) => this.entry(reading)));
    this.downloadButton.hidden = readings.length === 0;
    if (readings.length === 0) {
      this.say('No readings are kept yet. The panel of a printout keeps one: Keep in this browser.');
    } else {
      this.say(readings.length === 1 ? 'One reading is kept in this browser.' : `${readings.length} readings are kept in this browser.`);
    }
  }

  // One reading: its date and spread, its text, its note, and delete with a
  // question first. Every text goes in as text, never as markup.
  entry(reading) {
    const make = (tag, props = {}) => Object.assign(document.createElement(tag), props);
    const id = `reading-${reading.id}`;
    const section = make('section', { className: 'reading' });
    section.setAttribute('aria-labelledby', id);
    const heading = make('h3', { id });
    const date = make('time', { dateTime: reading.kept, textContent: CorvaletJournal.shownDate(reading.kept) });
    heading.append(date, `, ${reading.spread}`);
    const text = make('pre', { className: 'printout-text reading-text', tabIndex: 0, textContent: CorvaletPrintout.text(reading.printout) });
    text.setAttribute('aria-label', "The printout's text");
    const noteId = `note-${reading.id}`;
    const label = make('label', { htmlFor: noteId, textContent: 'Note' });
    const note = make('textarea', { id: noteId, rows: 3, value: reading.note });
    const save = make('button', { type: 'button', textContent: 'Save note' });
    const remove = make('button', { type: 'button', textContent: 'Delete' });
    for (const button of [save, remove]) button.setAttribute('aria-describedby', id);
    const actions = make('div', { className: 'actions' });
    actions.append(save, remove);

    const question = make('div', { className: 'confirm', hidden: true });
    question.setAttribute('role', 'group');
    question.setAttribute('aria-labelledby', `${id}-question`);
    const asked = make('p', { id: `${id}-question`, textContent: 'Delete this reading and its note for good?' });
    const yes = make('button', { type: 'button', textContent: 'Yes, delete it' });
    const no = make('button', { type: 'button', textContent: 'No, keep it' });
    const answers = make('div', { className: 'actions' });
    answers.append(yes, no);
    question.append(asked, answers);

    save.addEventListener('click', async () => {
      try {
        await this.store.setNote(reading.id, note.value);
        reading.note = note.value;
        this.say('The note is saved.');
      } catch (error) {
        this.say(`The note is not saved: ${error.message || error}`);
      }
    });
    remove.addEventListener('click', () => {
      actions.hidden = true;
      question.hidden = false;
      no.focus();
    });
    no.addEventListener('click', () => {
      question.hidden = true;
      actions.hidden = false;
      remove.focus();
    });
    yes.addEventListener('click', async () => {
      try {
        await this.store.remove(reading.id);
      } catch (error) {
        this.say(`The reading is not deleted: ${error.message || error}`);
        return;
      }
      await this.refresh();
      this.say(`The reading of ${CorvaletJournal.shownDate(reading.kept)} is deleted. ${this.status.textContent}`);
      this.title.focus();
    });

    section.append(heading, text, label, note, actions, question);
    return section;
  }

  async download() {
    const readings = await this.readAll();
    if (!readings) return;
    CorvaletPrintout.save(new Blob([CorvaletJournal.exportText(readings)], { type: 'text/plain;charset=utf-8' }), CorvaletJournal.FILE);
  }
}
