// SPDX-License-Identifier: GPL-2.0-or-later
// Headless Chromium for the page's test and benchmarks: the installed one
// (CORVALET_CHROMIUM, else chromium on the path), a fresh profile each time,
// nothing fetched from the network behind the page's back.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// The driver is one of the page's npm packages (web/package-lock.json).
const source = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const puppeteer = createRequire(path.join(source, 'web/package.json'))('puppeteer-core');

export function chromiumPath() {
  if (process.env.CORVALET_CHROMIUM) return process.env.CORVALET_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', 'command -v "$1"', 'sh', name]).toString().trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no chromium found: install it (tools/deps.sh) or set CORVALET_CHROMIUM');
}

export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'corvalet-chromium-'));
  const args = [
    '--headless',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox cannot start for root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: false, // the flag is in args, as it is given to the browser
    args,
    ignoreDefaultArgs: ['--user-data-dir'],
  });
  const close = async () => {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close, profile };
}
