// What every browser test needs: the built page served from build-web/site on a free local
// port, and Debian's chromium in its new headless mode driven by playwright-core, with a
// phone's viewport. The page's driver (window.skewers.run) answers in the same words as the
// desktop's.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const SITE = fileURLToPath(new URL('../../build-web/site/', import.meta.url));
const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};

// A static server of the site; `offline` makes it refuse every request, as a dead network would.
export async function serveSite() {
  const server = createServer(async (request, response) => {
    if (server.offline) return request.socket.destroy();
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    let file = join(SITE, path);
    try {
      if ((await stat(file)).isDirectory()) file = join(file, 'index.html');
      const body = await readFile(file);
      response.writeHead(200, { 'content-type': TYPES[extname(file)] || 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  server.url = `http://127.0.0.1:${server.address().port}/`;
  return server;
}

export async function launchBrowser() {
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio',
                '--autoplay-policy=user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // chromium refuses root otherwise
  return chromium.launch({ executablePath: process.env.SKEWERS_CHROMIUM || '/usr/bin/chromium', headless: false, args });
}

// A phone: 390 x 844 CSS pixels at device pixel ratio 3, touch.
export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Opens the page and waits until the game runs its frame loop; collects console errors.
export async function openGame(context, url) {
  const page = await context.newPage();
  page.errors = [];
  page.on('console', (m) => m.type() === 'error' && page.errors.push(m.text()));
  page.on('pageerror', (e) => page.errors.push(String(e)));
  if (process.env.SKEWERS_PAGE_LOG) page.on('console', (m) => console.log('page:', m.type(), m.text()));
  await page.goto(url);
  await page.waitForFunction(() => window.skewers && window.Module && window.Module.calledRun, null, { timeout: 30000 });
  await page.evaluate(() => window.skewers.ready);
  return page;
}

export async function run(page, command) {
  return page.evaluate((c) => window.skewers.run(c), command);
}
export async function state(page) {
  return JSON.parse(await run(page, 'state'));
}
// Waits (in real time: the page runs on its own) until `predicate(state)` holds.
export async function until(page, predicate, what, timeout = 20000) {
  const end = Date.now() + timeout;
  for (;;) {
    const s = await state(page);
    if (predicate(s)) return s;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}; state: ${JSON.stringify(s).slice(0, 400)}`);
    await page.waitForTimeout(100);
  }
}
