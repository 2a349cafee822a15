// The web page's figures, beside the desktop build's where they compare, in one run:
//   page weight   bytes on the wire with gzip and with brotli, by file of build-web/site/ (the
//                 archives are zip files: a host sends them as they are)
//   start-up      navigation to the first splash frame, and to the interactive start screen:
//                 unthrottled with an empty cache, and with the CPU slowed 4 times and a "fast 3G"
//                 network (CDP) on a first visit and on a visit after it (the offline copy)
//   still screens frames drawn in 10 s on the start screen, the difficulty selection and help
//   busiest board the time a drawn frame takes (events, the game's frame, drawing, presenting)
//                 on a seeded Hard (Endless) board, in headless chromium (SwiftShader WebGL)
//                 and in the desktop window under Xvfb (Mesa's software OpenGL)
// Run after scripts/web.sh and the desktop build:  node bench/web/run.mjs [--site DIR] [--quick]
// (--quick: the weight, and the busiest board in the browser with the memory it took, three
// times; for comparing builds made with other settings, assembled into DIR)
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { PHONE, SITE, launchBrowser, openGame, run, serveSite, state, until } from '../../web/tests/harness.mjs';

const ROOT = fileURLToPath(new URL('../../', import.meta.url));
const UNLOCKED = JSON.stringify({ qx03_historic_index: 6 });  // every difficulty open
const BOARD = ['press Start', 'press Diff07'];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const kb = (n) => `${(n / 1024).toFixed(1)} KiB`;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const args = process.argv.slice(2);
const site = args.includes('--site') ? args[args.indexOf('--site') + 1] : SITE;
const quick = args.includes('--quick');

function pageWeight() {
  const files = [];
  const walk = (dir) => readdirSync(dir).forEach((name) => {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) walk(path);
    else {
      const bytes = readFileSync(path);
      const packed = /^(font|gameatlas|sound|mainqx03)\./.test(name) || name.endsWith('.png');
      const brotli = brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
      files.push({ file: relative(site, path), raw: bytes.length, gzip: packed ? bytes.length : gzipSync(bytes, { level: 9 }).length,
                   brotli: packed ? bytes.length : brotli });
    }
  });
  walk(site);
  return files.sort((a, b) => b.gzip - a.gzip);
}

// Chrome DevTools' "Fast 3G": 562.5 ms round trip, 180 kB/s down, 84 kB/s up.
const FAST_3G = { offline: false, latency: 562.5, downloadThroughput: 180000, uploadThroughput: 84375 };
async function throttle(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', FAST_3G);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
}

async function visit(context, server, prepare) {
  const page = await openGame(context, `${server.url}?seed=7&lang=en`, prepare);
  await until(page, (s) => s.scene === 'MainQX03' && s.panels && s.panels.start, 'the start screen', 60000);
  const interactive = await page.evaluate(() => performance.now());
  const splash = await page.evaluate(() => Module.skewersFirstFrameAt);
  return { page, splash, interactive };
}

// kind: 'plain' (no throttling, no offline copy), 'first' or 'again' (throttled).
async function startUp(browser, server, runs, kind) {
  const figures = [];
  for (let i = 0; i < runs; ++i) {
    const context = await browser.newContext({ ...PHONE, serviceWorkers: kind === 'plain' ? 'block' : 'allow' });
    let seen = await visit(context, server, kind === 'plain' ? null : throttle);
    if (kind === 'again') {
      await seen.page.evaluate(() => navigator.serviceWorker.ready);
      await seen.page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 60000 });
      await seen.page.close();
      seen = await visit(context, server, throttle);
    }
    figures.push(seen);
    await context.close();
  }
  return { splash: median(figures.map((f) => f.splash)), interactive: median(figures.map((f) => f.interactive)) };
}

// Frames drawn in 10 s of each still screen, after its entrance has played.
async function stillScreens(browser, server) {
  const context = await browser.newContext({ ...PHONE, serviceWorkers: 'block' });
  const page = await openGame(context, `${server.url}?seed=7&lang=en`);
  await until(page, (s) => s.scene === 'MainQX03' && s.panels && s.panels.start, 'the start screen');
  const screens = [['start screen', []], ['difficulty selection', ['press Start']], ['help', ['press ChooseClose', 'press Help']]];
  const figures = {};
  for (const [name, commands] of screens) {
    for (const command of commands) await run(page, command), await sleep(1000);
    await sleep(4000);
    const before = (await state(page)).window.drawnFrames;
    await sleep(10000);
    figures[name] = (await state(page)).window.drawnFrames - before;
  }
  await context.close();
  return figures;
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
  const memory = await page.evaluate(() => Module.HEAP8.length);
  await context.close();
  return { ...s.window.recentDrawnSteps, memory };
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
const server = await serveSite({ root: site });
const browser = await launchBrowser();
const sum = (key) => weight.reduce((n, f) => n + f[key], 0);
const report = (name, b) => `${name} ${b.meanMs.toFixed(2)} ms mean / ${b.maxMs.toFixed(2)} ms max (${b.count} frames)`;
if (quick) {
  const wasm = weight.find((f) => f.file.endsWith('.wasm'));
  console.log(`wasm ${kb(wasm.raw)} (gzip ${kb(wasm.gzip)}); page ${kb(sum('gzip'))} gzip, ${kb(sum('raw'))} raw`);
  for (let i = 0; i < 3; ++i) {
    const b = await boardInBrowser(browser, server);
    console.log(`${report('busiest board:', b)}; memory ${(b.memory / 1048576).toFixed(0)} MiB`);
  }
  await browser.close();
  server.close();
  process.exit(0);
}
const start = await startUp(browser, server, 3, 'plain');
const first3g = await startUp(browser, server, 3, 'first');
const again3g = await startUp(browser, server, 3, 'again');
const still = await stillScreens(browser, server);
const web = await boardInBrowser(browser, server);
await browser.close();
server.close();
const desktop = await boardOnDesktop();

console.log('page weight, by file:                      gzip       brotli          raw');
for (const f of weight) console.log(`  ${f.file.padEnd(36)} ${kb(f.gzip).padStart(11)} ${kb(f.brotli).padStart(11)} ${kb(f.raw).padStart(12)}`);
console.log(`  ${'total'.padEnd(36)} ${kb(sum('gzip')).padStart(11)} ${kb(sum('brotli')).padStart(11)} ${kb(sum('raw')).padStart(12)}`);
const times = (t) => `first splash frame ${t.splash.toFixed(0)} ms, interactive start screen ${t.interactive.toFixed(0)} ms`;
console.log(`start-up, no throttling, empty cache:       ${times(start)} (medians of 3)`);
console.log(`start-up, CPU x4 + fast 3G, first visit:    ${times(first3g)}`);
console.log(`start-up, CPU x4 + fast 3G, next visit:     ${times(again3g)}`);
console.log(`frames drawn in 10 s: ${Object.entries(still).map(([n, f]) => `${n} ${f}`).join(', ')}`);
console.log(`busiest board (Hard Endless), drawn frame: ${report('browser', web)}, memory ${(web.memory / 1048576).toFixed(0)} MiB; ${report('desktop window', desktop)}`);
