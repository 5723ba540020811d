// Opens the editor's browser preview in headless Chromium as the editor opens it, from disk with the card's script in
// the address's fragment, and a snapshot GIF of the editor's stage. Needs the folder that the preview_reference test
// fills (VORLANES_PREVIEW_REFERENCE), playwright-core in VORLANES_NODE_MODULES and a Chromium on the PATH.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { launchChromium } from './chromium.mjs';

const reference = process.env.VORLANES_PREVIEW_REFERENCE;
const screenshots = process.env.VORLANES_SCREENSHOTS;

describe('the preview page in a browser', async () => {
  // Pages from disk may then read each other's pixels, as the test needs to.
  const launched = reference ? await launchChromium(['--allow-file-access-from-files']) : { browser: null, skip: 'no preview reference' };
  const { browser, skip } = launched;
  after(async () => browser?.close());

  test('plays the previewed card with the box where the editor has it', { skip }, async () => {
    const address = fs.readFileSync(path.join(reference, 'opened.txt'), 'utf8').trim();
    assert.match(address, /\/Data\/preview\.html#file:\/\/.*\/upload_file\.js$/);
    const positions = fs.readFileSync(path.join(reference, 'positions.txt'), 'utf8').trim().split('\n').map((line) => line.split(',').map(Number));
    const page = await browser.newPage();
    const messages = [];
    page.on('console', (message) => messages.push(`${message.type()}: ${message.text()}`));
    page.on('pageerror', (error) => messages.push(`pageerror: ${error.message}`));
    await page.goto(address);
    await page.waitForFunction(() => ['playing', 'failed'].includes(document.querySelector('.vorlanes-player')?.dataset.vorlanesState));
    await page.waitForTimeout(3000);
    const shown = await page.evaluate(() => {
      const p = document.querySelector('.vorlanes-player').vorlanesPlayer;
      p.stop();
      p.draw();
      const { data, width, height } = p.context.getImageData(0, 0, p.canvas.width, p.canvas.height);
      let left = width;
      let top = height;
      for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
          const i = 4 * (y * width + x);
          if (data[i] > 200 && data[i + 1] < 60 && data[i + 2] < 60) {
            left = Math.min(left, x);
            top = Math.min(top, y);
          }
        }
      }
      return { ticks: p.ticks, state: p.element.dataset.vorlanesState, corner: [left, top] };
    });
    if (screenshots) await page.screenshot({ path: path.join(screenshots, 'preview-page.png') });
    assert.equal(shown.state, 'playing', messages.join('\n'));
    assert.deepEqual(messages.filter((m) => m.startsWith('error') || m.startsWith('pageerror')), []);
    assert.ok(shown.ticks >= 50, `${shown.ticks} ticks in three seconds`);
    assert.deepEqual(shown.corner, positions[shown.ticks], `tick ${shown.ticks}`);
    assert.notDeepEqual(shown.corner, positions[0], 'the box has moved');
    await page.close();
  });

  test('the page without a card to play says so', { skip }, async () => {
    const address = fs.readFileSync(path.join(reference, 'opened.txt'), 'utf8').trim();
    const page = await browser.newPage();
    for (const fragment of ['', '#https://example.invalid/upload_file.js', '#file:///tmp/other.js']) {
      await page.goto(address.replace(/#.*$/, fragment));
      assert.match(await page.textContent('#note'), /Nothing to preview/, fragment);
    }
    await page.close();
  });

  test('the snapshot shows the stage with its transparent colour transparent', { skip }, async () => {
    const shot = path.join(reference, 'shot.gif');
    const viewer = path.join(reference, 'shot.html');
    fs.writeFileSync(viewer, `<!DOCTYPE html><body style="margin:0;background:#ff00ff"><img src="shot.gif"></body>`);
    const page = await browser.newPage();
    await page.goto(pathToFileURL(viewer).href);
    const seen = await page.evaluate(async () => {
      const picture = document.querySelector('img');
      await picture.decode();
      const canvas = Object.assign(document.createElement('canvas'), { width: picture.width, height: picture.height });
      const context = canvas.getContext('2d');
      context.fillStyle = '#ff00ff';
      context.fillRect(0, 0, canvas.width, canvas.height);
      context.drawImage(picture, 0, 0);
      const at = (x, y) => Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3));
      return { size: [picture.width, picture.height], stage: at(300, 100), box: at(20, 60) };
    });
    if (screenshots) await page.screenshot({ path: path.join(screenshots, 'snapshot-gif.png') });
    assert.deepEqual(seen.size, [468, 120]);
    assert.deepEqual(seen.stage, [255, 0, 255], 'the page shows through the stage');
    assert.deepEqual(seen.box, [255, 0, 0], 'the box, without selection marks');
    assert.ok(fs.existsSync(shot));
    assert.deepEqual(fs.readdirSync(reference).filter((name) => name.toLowerCase().endsWith('.bmp')), []);
    await page.close();
  });
});
