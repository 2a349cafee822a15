// Builds reaching players, served the way a careless static host serves them: every file, the page
// and the service worker included, with Last-Modified and a day's max-age. The first visit fetches
// each file once; after build B replaces build A on the host, the next visit plays B, made only
// of B's files; a page of A left open offers B on its start screen and takes it when tapped.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readdirSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { PHONE, launchBrowser, openGame, serveSite, until } from './harness.mjs';

const STAGE = fileURLToPath(new URL('../../build-web/stage/', import.meta.url));
const ASSEMBLE = fileURLToPath(new URL('../assemble.mjs', import.meta.url));
const CARELESS = () => ({ 'cache-control': 'public, max-age=86400' });
const startScreen = (s) => s.scene === 'MainQX03' && s.panels && s.panels.start && !s.panels.chooseDiff;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

let work, siteA, siteB, browser;

// A build: the staged files, with `note` added to the page's scripts when given, assembled.
function assemble(name, note) {
  const stage = join(work, `stage-${name}`);
  cpSync(STAGE, stage, { recursive: true });
  if (note) for (const file of ['boot.js', 'skewers.js']) appendFileSync(join(stage, file), `\n// ${note}\n`);
  const site = join(work, `site-${name}`);
  execFileSync('node', [ASSEMBLE, stage, site], { stdio: 'ignore' });
  return site;
}
function filesOf(site) {
  const out = [];
  const walk = (dir) => readdirSync(dir).forEach((n) => (statSync(join(dir, n)).isDirectory() ? walk(join(dir, n)) : out.push('/' + relative(site, join(dir, n)))));
  walk(site);
  return out;
}
const versionOf = (page) => page.evaluate(() => self.SKEWERS_BUILD.version);
const cacheNames = (page) => page.evaluate(() => caches.keys());
async function workerReady(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 20000 });
}

before(async () => {
  work = mkdtempSync(join(tmpdir(), 'skewers-builds-'));
  siteA = assemble('A');
  await sleep(1100);  // B's files are newer by Last-Modified's whole seconds
  siteB = assemble('B', 'build B');
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  rmSync(work, { recursive: true, force: true });
});

test('the first visit requests each file once, the service worker included', async () => {
  const server = await serveSite({ root: siteA, headers: CARELESS });
  const context = await browser.newContext(PHONE);
  try {
    const page = await openGame(context, `${server.url}?seed=7&lang=en`);
    await until(page, startScreen, 'the start screen');
    await workerReady(page);
    await page.waitForTimeout(500);
    const counts = {};
    for (const path of server.requests) counts[path] = (counts[path] || 0) + 1;
    assert.deepEqual(Object.entries(counts).filter(([, n]) => n > 1), [], 'no file twice');
    const files = filesOf(siteA).map((f) => f.replace(/\/index\.html$/, '/'));
    assert.deepEqual(Object.keys(counts).filter((p) => !files.includes(p)), [], 'nothing outside the build');
    for (const file of files) assert.ok(counts[file] || file.startsWith('/icons/'), `${file} was fetched`);
  } finally {
    await context.close();
    server.close();
  }
});

test('after a new build replaces the old one, the next visit plays it, made only of its own files', async () => {
  const server = await serveSite({ root: siteA, headers: CARELESS });
  const context = await browser.newContext(PHONE);
  try {
    let page = await openGame(context, `${server.url}?seed=7&lang=en`);
    await until(page, startScreen, 'build A');
    const versionA = await versionOf(page);
    await workerReady(page);
    await page.close();

    server.root = siteB;  // the host now has build B only
    server.requests.length = 0;
    page = await openGame(context, `${server.url}?seed=7&lang=en`);
    await until(page, startScreen, 'build B');
    const versionB = await versionOf(page);
    assert.notEqual(versionB, versionA, 'the next visit plays B');
    const ofB = filesOf(siteB);
    const loaded = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname));
    assert.deepEqual(loaded.filter((p) => !ofB.includes(p)), [], 'every file the page loaded is B\'s');
    assert.deepEqual(server.requests.filter((p) => p !== '/' && !ofB.includes(p)), [], 'nothing of A was asked for');
    assert.deepEqual(page.errors, []);

    // B's worker takes over from A's (the page already runs B) and A's copy goes.
    await page.waitForFunction(async (v) => (await caches.keys()).join() === `skewers-${v}`, versionB, { timeout: 20000 });

    // Offline, the next visit is B's too.
    await page.close();
    server.offline = true;
    await context.setOffline(true);
    page = await openGame(context, `${server.url}?seed=7&lang=en`);
    await until(page, startScreen, 'build B offline');
    assert.equal(await versionOf(page), versionB);
  } finally {
    await context.setOffline(false);
    await context.close();
    server.close();
  }
});

test('a page of the old build left open offers the new one on its start screen, in its language', async () => {
  const server = await serveSite({ root: siteA, headers: CARELESS });
  const context = await browser.newContext({ ...PHONE, locale: 'zh-CN' });
  try {
    const page = await openGame(context, `${server.url}?seed=7`);
    await until(page, startScreen, 'build A');
    const versionA = await versionOf(page);
    await workerReady(page);
    const notice = page.locator('#update');
    assert.equal(await notice.isVisible(), false, 'nothing to offer yet');

    server.root = siteB;
    // The page comes back to the front: it asks for a new worker.
    await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
    await notice.waitFor({ state: 'visible', timeout: 20000 });
    assert.equal(await notice.innerText(), '新版本 — 点此更新');
    await page.screenshot({ path: fileURLToPath(new URL('../../build-web/test-shots/update-notice-zh.png', import.meta.url)) });
    assert.deepEqual(await cacheNames(page).then((n) => n.includes(`skewers-${versionA}`)), true, 'A\'s copy stays while A runs');

    // Not over the board: the notice belongs to the start screen.
    await page.evaluate(() => window.skewers.run('press Start'));
    await page.waitForTimeout(800);
    assert.equal(await notice.isVisible(), false, 'hidden away from the start screen');
    await page.evaluate(() => window.skewers.run('press ChooseClose'));
    await notice.waitFor({ state: 'visible', timeout: 5000 });

    const reloaded = page.waitForEvent('load');
    await notice.tap();
    await reloaded;
    await page.waitForFunction(() => window.Module && window.Module.calledRun, null, { timeout: 30000 });
    assert.notEqual(await versionOf(page), versionA, 'the tap brings B');
  } finally {
    await context.close();
    server.close();
  }
});
