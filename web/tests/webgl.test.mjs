// A browser without WebGL gets a plain message in the player's language instead of a broken game,
// and downloads none of the game: WebGL switched off, and no GPU with no software fallback.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { PHONE, launchBrowser, serveSite } from './harness.mjs';

let server;
before(async () => (server = await serveSite()));
after(() => server?.close());

for (const switches of [['--disable-webgl'], ['--disable-gpu', '--disable-software-rasterizer']]) {
  test(`without WebGL (${switches.join(' ')}) the page says why in the player's language`, async () => {
    const browser = await launchBrowser(switches);
    try {
      for (const [locale, words] of [['en-US', /cannot show the game: WebGL is off[\s\S]*hardware acceleration/], ['zh-CN', /无法显示游戏：WebGL 已关闭/]]) {
        const context = await browser.newContext({ ...PHONE, locale });
        const page = await context.newPage();
        server.requests.length = 0;
        await page.goto(server.url);
        const message = page.locator('#message');
        await message.waitFor({ state: 'visible', timeout: 10000 });
        assert.match(await message.innerText(), words, locale);
        assert.equal(await page.evaluate(() => document.documentElement.lang), locale === 'zh-CN' ? 'zh-Hans' : 'en');
        await page.waitForTimeout(500);
        assert.ok(!server.requests.some((p) => /skewers\.|font\.|gameatlas\./.test(p)), `nothing of the game is downloaded: ${server.requests}`);
        await context.close();
      }
    } finally {
      await browser.close();
    }
  });
}
