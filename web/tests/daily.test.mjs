// Today's deal is one game for every player on every build: the page plays the scripted deal of
// 2027-01-04 and answers, at every `state`, exactly the game the desktop build answers (the
// golden that the desktop's own test checks). Every answer of the script is taken at rest, so
// the frames the page runs on its own between commands change nothing.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { PHONE, launchBrowser, openGame, run, serveSite } from './harness.mjs';

const FIXTURES = new URL('../../tests/e2e/fixtures/', import.meta.url);
const FIELDS = ['board', 'players', 'score', 'hint', 'undo', 'daily', 'novice', 'nowDiff', 'moveItemNum', 'isClick'];
const sorted = (value) =>
  Array.isArray(value) ? value.map(sorted)
    : value && typeof value === 'object' ? Object.fromEntries(Object.keys(value).sort().map((k) => [k, sorted(value[k])]))
      : value;
let server, browser;

before(async () => {
  server = await serveSite();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  server?.close();
});

test("today's deal answers the desktop's golden, press for press", async () => {
  const script = readFileSync(new URL('daily-2027-01-04.script', FIXTURES), 'utf8').trim().split('\n');
  const golden = readFileSync(new URL('daily-2027-01-04.golden', FIXTURES), 'utf8').trim().split('\n').map(JSON.parse);
  const page = await openGame(await browser.newContext(PHONE), `${server.url}?seed=1&lang=en&ads=off&date=2027-01-04`);
  const answers = [];
  for (const line of script) {
    const answer = await run(page, line);
    assert.ok(!answer.startsWith('error'), `${line}: ${answer}`);
    if (line === 'state') {
      const s = JSON.parse(answer);
      answers.push(sorted(Object.fromEntries(FIELDS.map((k) => [k, s[k] ?? null]))));
    }
  }
  assert.equal(answers.length, golden.length);
  answers.forEach((answer, i) => assert.deepEqual(answer, sorted(golden[i]), `state answer ${i + 1}`));
});
