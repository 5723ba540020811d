// Opens the installed help file in headless Chromium, at the topics that F1 asks for. Needs playwright-core in the
// folder that VORLANES_NODE_MODULES names (./test.sh installs it) and a Chromium on the PATH.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { launchChromium } from '../../../player/tests/browser/chromium.mjs';

const helpFile = process.env.VORLANES_HELP_FILE;
const infobar = process.env.VORLANES_INFOBAR;
const screenshots = process.env.VORLANES_SCREENSHOTS;

describe('the help file in a browser', async () => {
  const { browser, skip } = await launchChromium();
  after(async () => browser?.close());

  const address = pathToFileURL(helpFile).href;
  const hintIds = fs
    .readFileSync(infobar, 'utf8')
    .split(/\r?\n/)
    .filter((line) => /^\d+;/.test(line))
    .map((line) => line.split(';')[0]);

  async function open(topic) {
    const page = await browser.newPage({ viewport: { width: 800, height: 600 } });
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(topic ? `${address}#${topic}` : address);
    await page.waitForLoadState('load');
    return { page, errors };
  }

  test('every hint has its topic, and a topic opens scrolled to it', { skip }, async () => {
    const { page, errors } = await open('3080');
    assert.deepEqual(errors, []);
    const missing = await page.evaluate((ids) => ids.filter((id) => !document.getElementById(id)), hintIds);
    assert.deepEqual(missing, []);
    const top = await page.evaluate(() => document.getElementById('3080').getBoundingClientRect().top);
    assert.ok(top >= 0 && top < 100, `the topic is at ${top}`);
    assert.ok((await page.evaluate(() => window.scrollY)) > 0);
    if (screenshots) await page.screenshot({ path: path.join(screenshots, 'help-topic.png') });
  });

  test('the topic marks leave the text as it reads', { skip }, async () => {
    const { page } = await open();
    const lines = (await page.evaluate(() => document.body.innerText)).split('\n');
    // Empty brackets, a space before punctuation, or two spaces, where a mark stood between words.
    assert.deepEqual(lines.filter((line) => /\(\s*\)|\s[,;:.)]|\(\s|\S {2,}\S/.test(line)), []);
  });

  test('an unknown topic opens the contents', { skip }, async () => {
    const { page, errors } = await open('99999');
    assert.deepEqual(errors, []);
    assert.equal(await page.evaluate(() => location.hash), '#contents');
    const contents = await page.evaluate(() => document.getElementById('contents').getBoundingClientRect().top);
    assert.ok(Math.abs(contents) < 5, `the contents are at ${contents}`);
    const links = await page.evaluate(() =>
      Array.from(document.querySelectorAll('nav a')).filter((a) => !document.querySelector(a.getAttribute('href'))).length);
    assert.equal(links, 0, 'every entry of the contents leads to its topic');
    if (screenshots) await page.screenshot({ path: path.join(screenshots, 'help-contents.png') });
  });
});
