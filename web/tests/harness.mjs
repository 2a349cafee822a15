// What every browser test needs: the built page served from build-web/site on a free local
// port, and Debian's chromium in its new headless mode driven by playwright-core, with a
// phone's viewport. The page's driver (window.skewers.run) answers in the same words as the
// desktop's.
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serveSite as serve } from '../server.mjs';

export const SITE = fileURLToPath(new URL('../../build-web/site/', import.meta.url));

// The site as a static host serves it (web/server.mjs); `offline` makes it refuse every request,
// as a dead network would, and `requests` lists every path asked for.
export function serveSite(options = {}) {
  return serve(options.root || SITE, options);
}

// `extra` adds switches (say, --disable-webgl) to the usual ones.
export async function launchBrowser(extra = []) {
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio',
                '--autoplay-policy=user-gesture-required', ...extra];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // chromium refuses root otherwise
  return chromium.launch({ executablePath: process.env.SKEWERS_CHROMIUM || '/usr/bin/chromium', headless: false, args });
}

// A phone: 390 x 844 CSS pixels at device pixel ratio 3, touch.
export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Opens the page and waits until the game runs its frame loop; collects console errors.
// `prepare(page)` runs before the page loads (say, to throttle it).
export async function openGame(context, url, prepare = null) {
  const page = await context.newPage();
  if (prepare) await prepare(page);
  page.errors = [];
  page.console = [];
  page.on('console', (m) => {
    page.console.push({ type: m.type(), text: m.text() });
    if (m.type() === 'error') page.errors.push(m.text());
  });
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
