// SPDX-License-Identifier: GPL-2.0-or-later
// The journal's readings in this browser's IndexedDB: each kept printout is
// one record, {id, kept (the local date and time with its UTC offset),
// keptAt (ms since 1970, for the order), spread, printout (the bytes as the
// program printed them), note}. Nothing of it leaves the browser.
'use strict';

// eslint-disable-next-line no-unused-vars
class CorvaletJournalStore {
  static NAME = 'corvalet-journal';
  // A new version adds its step to upgrade(), after the steps before it.
  static VERSION = 1;
  static READINGS = 'readings';

  // "2026-12-26T10:30:05+01:00": the date and time as the clock on the wall
  // showed it, and how far that was from UTC.
  static stamp(date) {
    const two = (n) => String(n).padStart(2, '0');
    const east = -date.getTimezoneOffset();
    const offset = Math.abs(east);
    return (
      `${String(date.getFullYear()).padStart(4, '0')}-${two(date.getMonth() + 1)}-${two(date.getDate())}` +
      `T${two(date.getHours())}:${two(date.getMinutes())}:${two(date.getSeconds())}` +
      `${east < 0 ? '-' : '+'}${two(Math.floor(offset / 60))}:${two(offset % 60)}`
    );
  }

  // The spread a printout is of, from its title line: "THE CELTIC CROSS
  // SPREAD" gives "CELTIC CROSS"; a title of another shape is kept whole.
  static spreadOf(bytes) {
    let title = '';
    for (const b of bytes) {
      if (b === 10 || b === 13) {
        if (title.trim()) break;
        continue;
      }
      title += String.fromCharCode(b);
    }
    title = title.trim();
    const named = /^THE (.+?) SPREAD$/.exec(title);
    return named ? named[1] : title;
  }

  // Resolves with a store, or rejects when this browser keeps nothing (no
  // IndexedDB, or private browsing refusing it).
  static open(factory = globalThis.indexedDB) {
    return new Promise((resolve, reject) => {
      if (!factory) throw new Error('this browser has no IndexedDB');
      const request = factory.open(CorvaletJournalStore.NAME, CorvaletJournalStore.VERSION);
      request.onupgradeneeded = (event) => CorvaletJournalStore.upgrade(request.result, event.oldVersion);
      request.onsuccess = () => resolve(new CorvaletJournalStore(request.result));
      request.onerror = () => reject(request.error);
      // Another tab holds an older version open: it lets go when asked
      // (onversionchange below), and the open goes on then.
      request.onblocked = () => {};
    });
  }

  static upgrade(db, from) {
    if (from < 1) {
      const readings = db.createObjectStore(CorvaletJournalStore.READINGS, { keyPath: 'id', autoIncrement: true });
      readings.createIndex('keptAt', 'keptAt');
    }
  }

  constructor(db) {
    this.db = db;
    // A newer page in another tab upgrades the journal: this one lets go.
    db.onversionchange = () => db.close();
  }

  // Runs work(store) in one transaction; resolves with what work's last
  // request gave once the transaction is written.
  transact(mode, work) {
    return new Promise((resolve, reject) => {
      const transaction = this.db.transaction(CorvaletJournalStore.READINGS, mode);
      let result;
      const request = work(transaction.objectStore(CorvaletJournalStore.READINGS));
      if (request) request.onsuccess = () => (result = request.result);
      transaction.oncomplete = () => resolve(result);
      transaction.onerror = () => reject(transaction.error);
      transaction.onabort = () => reject(transaction.error || new Error('the journal was not written'));
    });
  }

  // Keeps a printout; resolves with its record.
  async keep(bytes, now = new Date()) {
    const record = {
      kept: CorvaletJournalStore.stamp(now),
      keptAt: now.getTime(),
      spread: CorvaletJournalStore.spreadOf(bytes),
      printout: Uint8Array.from(bytes),
      note: '',
    };
    record.id = await this.transact('readwrite', (store) => store.add(record));
    return record;
  }

  // Every reading, newest first.
  async readings() {
    const all = await this.transact('readonly', (store) => store.index('keptAt').getAll());
    return all.reverse();
  }

  async setNote(id, note) {
    await this.transact('readwrite', (store) => {
      const request = store.get(id);
      request.onsuccess = () => {
        if (request.result) store.put({ ...request.result, note });
      };
      return null;
    });
  }

  async remove(id) {
    await this.transact('readwrite', (store) => store.delete(id));
  }
}
