// The web page in Debian's chromium at a phone's viewport: it loads and shows the splash and
// the start screen without console errors, the game's log at its levels and in English; a
// player's touches play the Easy tutorial game to its result; the best score and the unlock
// survive a reload (and a page without storage still plays); leaving a game by Home drops its
// saved game for good; a hidden page stands still; the canvas follows insets that change after
// load; the language (and the page's lang and title) follows the browser's; a phone vibrates
// through navigator.vibrate; a second visit plays offline. Screenshots of the start screen and
// the board go to build-web/test-shots/ to
// be looked at.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { PHONE, launchBrowser, openGame, run, serveSite, state, until } from './harness.mjs';

const SHOTS = fileURLToPath(new URL('../../build-web/test-shots/', import.meta.url));
let server, browser, context, page;

before(async () => {
  mkdirSync(SHOTS, { recursive: true });
  server = await serveSite();
  browser = await launchBrowser();
  context = await browser.newContext(PHONE);
});
after(async () => {
  await browser?.close();
  server?.close();
});

const startScreen = (s) => s.scene === 'MainQX03' && s.panels && s.panels.start && !s.panels.chooseDiff;

// A touch at the centre of a button, found the way a player finds it: on the screen.
async function touch(name) {
  const at = await page.evaluate((n) => window.skewers.buttonAt(n), name);
  assert.ok(at, `the button ${name} is on the screen`);
  await page.touchscreen.tap(at.x, at.y);
}
const pieces = (s) => s.board.items.map((i) => [i.itemType, i.nowPos]);

test('the page loads, plays the splash and shows the start screen without errors', async () => {
  page = await openGame(context, `${server.url}?seed=7&lang=en`);
  const first = await state(page);
  assert.equal(first.scene, 'Boot', 'the splash comes first');
  assert.equal(first.lang, 'English');
  await until(page, startScreen, 'the start screen');
  await page.waitForTimeout(1500);  // the start screen's entrance animations
  await page.screenshot({ path: `${SHOTS}start.png` });
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight, scrollH: document.documentElement.scrollHeight };
  });
  assert.deepEqual(canvas, { w: 1170, h: 2532, cssW: 390, cssH: 844, scrollH: 844 }, 'sharp at ratio 3, no scrolling');
  assert.deepEqual(page.errors, []);
  // The game's lines are information here (errors would be above); only the browser's own
  // notice about SDL's audio node is a warning.
  const lines = page.console.filter((m) => !/ScriptProcessorNode/.test(m.text));
  assert.ok(lines.some((m) => m.type === 'info' && /^Loaded scene MainQX03/.test(m.text)), 'the game\'s log is information');
  assert.deepEqual(lines.filter((m) => m.type === 'warning'), []);
  assert.deepEqual(lines.filter((m) => /[\u3000-\u9fff\uff00-\uffef]/.test(m.text)), [], 'every line in English');
});

test('touches play the Easy tutorial game to its result', async () => {
  await touch('Start');
  await until(page, (s) => s.panels.chooseDiff, 'the difficulty selection');
  await touch('Diff01');
  let s = await until(page, (s) => s.panels.game && s.panels.novice && s.isClick, 'the tutorial board');
  assert.deepEqual(pieces(s), [[1, 0], [2, 1]]);
  await page.screenshot({ path: `${SHOTS}board.png` });

  // Four presses of Next: both pieces reach row 4 on the fourth and make the first skewer.
  for (const expected of [[[1, 0], [2, 1]], [[1, 2], [2, 1]], [[1, 2], [2, 4]]]) {
    const before = s.board.items.map((i) => i.nowStep).join();
    await touch('Next');
    s = await until(page, (t) => t.board.items.map((i) => i.nowStep).join() !== before || t.time > s.time + 0.6, 'a step');
    await page.waitForTimeout(350);
    assert.deepEqual(pieces(await state(page)), expected);
  }
  await touch('Next');
  s = await until(page, (t) => t.score === 225, 'the first skewer');
  assert.equal(s.prefs.qx03_historic_score_Diff01, 225);

  // The second customer: two nudges of lane 0 make the second skewer, then the result.
  s = await until(page, (t) => t.isClick && t.board.playerCmpNum === 1, 'the second deal', 20000);
  await touch('Arrow0');
  await page.waitForTimeout(400);
  await touch('Arrow0');
  s = await until(page, (t) => t.panels.result, 'the result panel', 20000);
  assert.equal(s.prefs.qx03_historic_score_Diff01, 450);
  assert.equal(s.prefs.qx03_historic_index, 1, 'Normal is unlocked');
  assert.deepEqual(page.errors, []);
});

test('after a reload the best score and the unlock are still there', async () => {
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 300)));  // the store's write-back
  await page.close();
  page = await openGame(context, `${server.url}?seed=7&lang=en`);
  const s = await until(page, startScreen, 'the start screen again');
  assert.equal(s.prefs.qx03_historic_score_Diff01, 450);
  assert.equal(s.prefs.qx03_historic_index, 1);
  await touch('Start');
  const chosen = await until(page, (t) => t.panels.chooseDiff && t.chooseDiff, 'the difficulty selection');
  assert.equal(chosen.chooseDiff[1].isOpen, true, 'Normal is open');
  assert.equal(chosen.chooseDiff[0].score, '450');
});

test('leaving a game by Home drops its saved game, also after a confirmed restart', async () => {
  const settle = () => until(page, (t) => t.isClick, 'the board at rest');
  if ((await state(page)).panels.chooseDiff) await run(page, 'press ChooseClose');
  for (const presses of [['Next'], ['Next', 'Restart', 'MsgEnter']]) {
    await until(page, startScreen, 'the start screen');
    await run(page, 'press Start');
    await run(page, 'press Diff02');
    await until(page, (t) => t.panels.game && t.isClick, 'the Normal board');
    for (const name of presses) {
      assert.match(await run(page, `press ${name}`), /"ok":true/, name);
      await page.waitForTimeout(300);
      await settle();
    }
    await until(page, (t) => t.savedGame, 'the saved game');
    await touch('Home');
    await until(page, (t) => t.panels.start && !t.savedGame, 'the start screen without Continue');
    await page.waitForTimeout(300);  // the store's write-back
    await page.close();
    page = await openGame(context, `${server.url}?seed=7&lang=en`);
    const s = await until(page, startScreen, 'the start screen after a reload');
    assert.equal(s.savedGame, false, `no Continue after ${presses.join(', ')} and Home`);
  }
});

test('a hidden page stands still and goes on when shown again', async () => {
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  const hiddenAt = (await state(page)).time;
  await page.waitForTimeout(1000);
  assert.ok((await state(page)).time - hiddenAt < 0.05, 'no game time passes while hidden');
  await setHidden(false);
  await page.waitForTimeout(500);
  assert.ok((await state(page)).time - hiddenAt > 0.2, 'time goes on once visible');
});

test('the canvas follows safe-area insets that change after load', async () => {
  await until(page, startScreen, 'the start screen');
  // A notch and a home bar appear (a rotation, a browser bar): the box shrinks, the window does not.
  await page.evaluate(() => (document.body.style.padding = '47px 0 34px 0'));
  await page.waitForFunction(() => document.getElementById('canvas').height === 3 * document.getElementById('canvas').clientHeight,
                             null, { timeout: 5000 });
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight };
  });
  assert.deepEqual(canvas, { w: 1170, h: 3 * (844 - 81), cssW: 390, cssH: 844 - 81 }, 'sharp and unsquashed in the new box');
  await page.waitForTimeout(300);
  await page.screenshot({ path: `${SHOTS}start-insets.png` });
  await touch('Start');  // hit testing follows the new size
  await until(page, (s) => s.panels.chooseDiff, 'the difficulty selection');
  await run(page, 'press ChooseClose');
  await page.evaluate(() => (document.body.style.padding = ''));
});

test('the language comes from the browser\'s languages, and so do the page\'s lang and title', async () => {
  const cases = [['zh-CN', 'ChineseSimplified', 'zh-Hans', '烤串'], ['zh-TW', 'ChineseTraditional', 'en', 'Skewers'],
                 ['en-GB', 'English', 'en', 'Skewers']];
  for (const [locale, expected, lang, title] of cases) {
    const other = await browser.newContext({ ...PHONE, locale, serviceWorkers: 'block' });
    const p = await openGame(other, `${server.url}?seed=7`);
    assert.equal((await state(p)).lang, expected, locale);
    assert.deepEqual(await p.evaluate(() => [document.documentElement.lang, document.title]), [lang, title], locale);
    await other.close();
  }
});

test('without browser storage (a private mode) the game still plays', async () => {
  const other = await browser.newContext({ ...PHONE, serviceWorkers: 'block' });
  await other.addInitScript(() => Object.defineProperty(window, 'indexedDB', { get: () => undefined }));
  const p = await openGame(other, `${server.url}?seed=7&lang=en`);
  await until(p, startScreen, 'the start screen without storage');
  assert.match(await run(p, 'press Start'), /"ok":true/);
  assert.deepEqual(p.errors, []);
  await other.close();
});

test('a phone vibrates through navigator.vibrate when the settings say so', async () => {
  const other = await browser.newContext({ ...PHONE, serviceWorkers: 'block' });
  await other.addInitScript(() => {
    window.vibrations = [];
    Object.defineProperty(navigator, 'vibrate', { value: (pattern) => window.vibrations.push(pattern) > 0 });
  });
  const p = await openGame(other, `${server.url}?seed=7&lang=en`);
  await until(p, startScreen, 'the start screen');
  await run(p, 'press Setting');
  const s = await until(p, (t) => t.panels.settings, 'the settings');
  assert.equal(s.settings.vibrationAvailable, true);
  await run(p, 'press vibration');  // off
  await run(p, 'press vibration');  // on again: a tap says so
  assert.deepEqual(await p.evaluate(() => window.vibrations), [[40]]);
  await p.screenshot({ path: `${SHOTS}settings.png` });
  assert.deepEqual(p.errors, []);
  await other.close();
});

test('a second visit plays with the network off', async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();  // the worker now controls the page and has cached the build
  await page.evaluate(() => navigator.serviceWorker.ready);
  server.offline = true;
  await context.setOffline(true);
  try {
    await page.close();
    page = await openGame(context, `${server.url}?seed=7&lang=en`);
    await until(page, startScreen, 'the start screen offline');
    assert.match(await run(page, 'press Start'), /"ok":true/);
    assert.equal((await state(page)).panels.chooseDiff, true);
  } finally {
    await context.setOffline(false);
    server.offline = false;
  }
});
