// The web page's figures, beside the desktop build's where they compare, in one run:
//   page weight   bytes on the wire with gzip, by file of build-web/site/
//   start-up      navigation to the first splash frame, and to the interactive start screen
//   busiest board the time a drawn frame takes (events, the game's frame, drawing, presenting)
//                 on a seeded Hard (Endless) board, in headless chromium (SwiftShader WebGL)
//                 and in the desktop window under Xvfb (Mesa's software OpenGL)
// Run after scripts/web.sh and the desktop build:  node bench/web/run.mjs
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { PHONE, SITE, launchBrowser, openGame, run, serveSite, state, until } from '../../web/tests/harness.mjs';

const ROOT = fileURLToPath(new URL('../../', import.meta.url));
const UNLOCKED = JSON.stringify({ qx03_historic_index: 6 });  // every difficulty open
const BOARD = ['press Start', 'press Diff07'];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const kb = (n) => `${(n / 1024).toFixed(1)} KiB`;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

function pageWeight() {
  const files = [];
  const walk = (dir) => readdirSync(dir).forEach((name) => {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) walk(path);
    else files.push({ file: relative(SITE, path), raw: statSync(path).size, gzip: gzipSync(readFileSync(path)).length });
  });
  walk(SITE);
  return files.sort((a, b) => b.gzip - a.gzip);
}

async function startUp(browser, server, runs) {
  const figures = [];
  for (let i = 0; i < runs; ++i) {
    const context = await browser.newContext({ ...PHONE, serviceWorkers: 'block' });
    const page = await openGame(context, `${server.url}?seed=7&lang=en`);
    const splash = await page.evaluate(() => Module.skewersFirstFrameAt);
    await until(page, (s) => s.scene === 'MainQX03' && s.panels && s.panels.start, 'the start screen');
    const interactive = await page.evaluate(() => performance.now());
    figures.push({ splash, interactive });
    await context.close();
  }
  return { splash: median(figures.map((f) => f.splash)), interactive: median(figures.map((f) => f.interactive)) };
}

// Plays onto the busiest board and reads the window's recent drawn-frame times from `state`.
async function boardInBrowser(browser, server) {
  const context = await browser.newContext(PHONE);
  let page = await openGame(context, `${server.url}?seed=7&lang=en`);
  await page.evaluate((prefs) => {
    Module.FS.writeFile('/data/prefs.json', prefs);
    return new Promise((resolve) => Module.FS.syncfs(false, resolve));
  }, UNLOCKED);
  await page.close();
  page = await openGame(context, `${server.url}?seed=7&lang=en`);
  await until(page, (s) => s.scene === 'MainQX03' && s.panels && s.panels.start, 'the start screen');
  for (const command of BOARD) await run(page, command), await sleep(500);
  await sleep(3000);
  const s = await state(page);
  await context.close();
  return s.window.recentDrawnSteps;
}

async function boardOnDesktop() {
  const data = mkdtempSync(join(tmpdir(), 'skewers-bench-'));
  writeFileSync(join(data, 'prefs.json'), UNLOCKED);
  const display = ':' + (90 + Math.floor(Math.random() * 9));
  const xvfb = spawn('Xvfb', [display, '-screen', '0', '1080x1920x24'], { stdio: 'ignore' });
  await sleep(1500);
  const game = spawn(join(ROOT, 'build/skewers'), ['--seed', '7', '--lang', 'en', '--data-dir', data, '--script', '-'],
                     { env: { ...process.env, DISPLAY: display, SDL_AUDIODRIVER: 'dummy' }, stdio: ['pipe', 'pipe', 'ignore'] });
  let out = '';
  game.stdout.on('data', (d) => (out += d));
  await sleep(8000);  // the splash and the start screen
  for (const command of BOARD) game.stdin.write(`${command}\n`), await sleep(500);
  await sleep(3000);
  game.stdin.write('state\nquit\n');
  await new Promise((resolve) => game.on('exit', resolve));
  xvfb.kill();
  const line = out.split('\n').filter((l) => l.includes('"window"')).pop();
  return JSON.parse(line).window.recentDrawnSteps;
}

const weight = pageWeight();
const server = await serveSite();
const browser = await launchBrowser();
const start = await startUp(browser, server, 3);
const web = await boardInBrowser(browser, server);
await browser.close();
server.close();
const desktop = await boardOnDesktop();

console.log('page weight (gzip), by file:');
for (const f of weight) console.log(`  ${f.file.padEnd(36)} ${kb(f.gzip).padStart(11)}  (raw ${kb(f.raw)})`);
console.log(`  ${'total'.padEnd(36)} ${kb(weight.reduce((n, f) => n + f.gzip, 0)).padStart(11)}  (raw ${kb(weight.reduce((n, f) => n + f.raw, 0))})`);
console.log(`navigation -> first splash frame:        ${start.splash.toFixed(0)} ms (median of 3, no cache)`);
console.log(`navigation -> interactive start screen:  ${start.interactive.toFixed(0)} ms`);
console.log(`busiest board (Hard Endless), drawn frame: browser ${web.meanMs.toFixed(2)} ms mean / ${web.maxMs.toFixed(2)} ms max` +
            ` (${web.count} frames); desktop window ${desktop.meanMs.toFixed(2)} ms / ${desktop.maxMs.toFixed(2)} ms (${desktop.count})`);
