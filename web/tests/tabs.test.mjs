// Two tabs of the game in one browser: the first keeps the saved data; the second plays with what
// was saved, says once that another copy uses it, and never writes the browser's store back, so
// nothing the first tab saves after the second opened is lost. Once the first tab is closed, the
// next tab keeps the data again.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { PHONE, launchBrowser, openGame, serveSite } from './harness.mjs';

let server, browser, context;
const lines = new Map();  // page → its console lines, from its first one on

before(async () => {
  server = await serveSite();
  browser = await launchBrowser();
  context = await browser.newContext({ ...PHONE, serviceWorkers: 'block' });
  context.on('console', (m) => {
    const page = m.page();
    if (!lines.has(page)) lines.set(page, []);
    lines.get(page).push(m.text());
  });
});
after(async () => {
  await browser?.close();
  server?.close();
});

const openTab = () => openGame(context, `${server.url}?seed=7&lang=en`);
const saying = (page, text) => (lines.get(page) || []).filter((l) => l.includes(text)).length;
const lock = (page) => page.evaluate(() => Module.skewersDataLock);
const settle = (page) => page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 500)));

test('a second tab plays without saving and loses nothing the first tab saves', async () => {
  const first = await openTab();
  assert.equal(await lock(first), 'held');
  const second = await openTab();
  assert.equal(await lock(second), 'in-use');
  assert.equal(saying(second, 'another tab of the game is using the saved data'), 1);
  assert.equal(saying(first, 'another tab'), 0);

  // The first tab saves after the second has read the store.
  await first.evaluate(() => {
    Module.FS.writeFile('/data/saved-by-the-first-tab', 'kept');
    Module.skewersStore.flush();
  });
  await settle(first);
  // Going to the background, the second tab would write back what it read at start.
  await second.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await settle(second);
  // The game's line about it is at its error level (console.error); nothing else went wrong.
  assert.deepEqual(second.errors, ['another tab of the game is using the saved data; this copy plays without saving']);

  await second.close();
  await first.close();
  const third = await openTab();
  assert.equal(await lock(third), 'held', 'the lock went with the first tab');
  const kept = await third.evaluate(() => Module.FS.readFile('/data/saved-by-the-first-tab', { encoding: 'utf8' }));
  assert.equal(kept, 'kept');
  await third.close();
});
