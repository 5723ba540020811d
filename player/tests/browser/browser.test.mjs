// Plays exported pages in headless Chromium over a local HTTP server. Needs playwright-core in the folder that
// VORLANES_NODE_MODULES names (./test.sh installs it) and a Chromium on the PATH.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { solidGif, writeExport } from '../fixtures.mjs';
import { launchChromium } from './chromium.mjs';

const classesDir = process.env.VORLANES_CLASSES ?? path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'Classes');
const screenshots = process.env.VORLANES_SCREENSHOTS;

function serve(folder) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.gif': 'image/gif', '.au': 'audio/basic' };
  const server = http.createServer((request, response) => {
    const file = path.join(folder, path.normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)));
    if (request.url === '/favicon.ico') {
      response.writeHead(204).end();
      return;
    }
    if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const Red = 0xff0000;
const Blue = 0x0000ff;
const Green = 0x00c000;
const Yellow = 0xffff00;
const box = (id, points, extra) => ({ id, picture: { file: `${id}.gif`, width: 20, height: 10 }, points, ...extra });

// A stage of 200 by 100 with a blue border of 2; a red box running right at 5 pixels a tick, a blinking strip of
// red and blue frames, and a green box that turns the stage yellow and adds a blue box when it is clicked.
const card = {
  name: 'banner',
  scenes: [
    {
      stage: { color: 0xffffff, borderColor: Blue, borderWidth: 2 },
      items: [
        box('runner', [[0, 40], [60, 40], [120, 40]]),
        box('strip', [[150, 70]], { picture: { file: 'strip.gif', width: 20, height: 10, frames: 2 }, tempo: 2 }),
        box('button', [[150, 10]], { clicks: [{ do: 'color', color: Yellow }, { do: 'add', item: box('added', [[10, 10]]) }] }),
      ],
    },
  ],
};
const media = {
  'runner.gif': solidGif(20, 10, Red),
  'strip.gif': solidGif(20, 10, [Red, Blue]),
  'button.gif': solidGif(20, 10, Green, 2),
  'added.gif': solidGif(20, 10, Blue),
};

describe('the player in a browser', async () => {
  const { browser, skip } = await launchChromium();

  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vorlanes-page-'));
  writeExport(folder, card, media, { width: 200, height: 100, classesDir });
  const damaged = path.join(folder, 'damaged');
  writeExport(damaged, { name: 'damaged', scenes: [{ items: [box('a', [[0, 0]])] }] }, {}, { classesDir });
  fs.writeFileSync(path.join(damaged, 'damaged.html'), fs.readFileSync(path.join(damaged, 'damaged.html'), 'utf8').replace('/ver970815;1;', '/ver970815;999999;'));
  // The editor's export of a card with its frames, from the player_reference test.
  const reference = process.env.VORLANES_PLAYER_REFERENCE && path.join(folder, 'reference');
  if (reference) fs.cpSync(process.env.VORLANES_PLAYER_REFERENCE, reference, { recursive: true });
  let server;
  before(async () => (server = await serve(folder)));
  after(async () => {
    server?.close();
    await browser?.close();
  });

  async function open(page, file) {
    const messages = [];
    page.on('console', (message) => messages.push(`${message.type()}: ${message.text()}`));
    page.on('pageerror', (error) => messages.push(`pageerror: ${error.message}`));
    const address = file.startsWith('file:') ? file : `http://127.0.0.1:${server.address().port}/${file}`;
    await page.goto(address);
    await page.waitForFunction(() => ['playing', 'failed'].includes(document.querySelector('.vorlanes-player')?.dataset.vorlanesState));
    return messages;
  }

  /** The frame at that tick, drawn by the page's player with its own timer stopped. */
  async function frameAt(page, tick) {
    return page.evaluate((tick) => {
      const p = document.querySelector('.vorlanes-player').vorlanesPlayer;
      p.stop();
      p.player.start();
      for (let t = 0; t < tick; ++t) p.player.tick();
      p.draw();
      const { data, width } = p.context.getImageData(0, 0, p.canvas.width, p.canvas.height);
      return { width, pixels: Array.from(data) };
    }, tick);
  }
  const pixel = (frame, x, y) => {
    const i = 4 * (y * frame.width + x);
    return (frame.pixels[i] << 16) | (frame.pixels[i + 1] << 8) | frame.pixels[i + 2];
  };

  test('the card plays at the editor\'s places and frames', { skip }, async () => {
    const page = await browser.newPage();
    const messages = await open(page, 'banner.html');
    assert.deepEqual(messages.filter((m) => !m.startsWith('log')), []);
    const cases = [
      // tick, point, colour: the runner's corner is at (5 × tick, 40); the strip shows frame (tick div 2) mod 2.
      [0, [1, 50], Blue], // the border over the stage
      [0, [5, 45], Red],
      [0, [25, 45], 0xffffff],
      [4, [25, 45], Red],
      [4, [19, 45], 0xffffff],
      [2, [160, 75], Blue],
      [4, [160, 75], Red],
      [0, [151, 11], 0xffffff], // the button's transparent rim
      [0, [160, 15], Green],
    ];
    for (const [tick, [x, y], color] of cases) {
      const frame = await frameAt(page, tick);
      assert.equal(pixel(frame, x, y).toString(16), color.toString(16), `tick ${tick} at ${x}, ${y}`);
    }
    if (screenshots) await page.screenshot({ path: path.join(screenshots, 'player-page.png') });
    await page.close();
  });

  test('a click on the clickable item fires its actions', { skip }, async () => {
    const page = await browser.newPage();
    await open(page, 'banner.html');
    const stage = await page.locator('canvas.vorlanes-stage').boundingBox();
    assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('canvas')).cursor), 'default');
    await page.mouse.move(stage.x + 160, stage.y + 15);
    await page.waitForFunction(() => document.querySelector('canvas').style.cursor === 'pointer');
    await page.mouse.click(stage.x + 160, stage.y + 15);
    await page.waitForFunction(() => {
      const context = document.querySelector('canvas').getContext('2d');
      const [r, g, b] = context.getImageData(100, 90, 1, 1).data;
      const [r2, , b2] = context.getImageData(15, 15, 1, 1).data;
      return r === 255 && g === 255 && b === 0 && b2 === 255 && r2 === 0;
    });
    if (screenshots) await page.screenshot({ path: path.join(screenshots, 'player-clicked.png') });
    await page.close();
  });

  test('a page opened from disk plays its pictures too', { skip }, async () => {
    const page = await browser.newPage();
    await open(page, `file://${folder}/banner.html`);
    // Pictures from disk taint the canvas, so only the loaded pictures can be looked at.
    const loaded = await page.evaluate(() =>
      [...document.querySelector('.vorlanes-player').vorlanesPlayer.pictures.values()].map((p) => p && p.naturalWidth));
    assert.deepEqual(loaded.sort(), [20, 20, 20, 40]);
    if (screenshots) await page.screenshot({ path: path.join(screenshots, 'player-from-disk.png') });
    await page.close();
  });

  test('the canvas matches the editor\'s frames of the same ticks', { skip: skip || (!reference && 'no reference') }, async () => {
    for (const file of fs.readdirSync(classesDir)) fs.copyFileSync(path.join(classesDir, file), path.join(reference, file));
    const page = await browser.newPage();
    await open(page, 'reference/banner.html');
    const ticks = fs.readFileSync(path.join(reference, 'frames.txt'), 'utf8').trim().split('\n').map(Number);
    for (const tick of ticks) {
      const frame = await frameAt(page, tick);
      const editor = await page.evaluate(async (file) => {
        const picture = new Image();
        picture.src = file;
        await picture.decode();
        const canvas = Object.assign(document.createElement('canvas'), { width: picture.width, height: picture.height });
        const context = canvas.getContext('2d');
        context.drawImage(picture, 0, 0);
        return Array.from(context.getImageData(0, 0, canvas.width, canvas.height).data);
      }, `frame-${tick}.png`);
      assert.equal(editor.length, frame.pixels.length);
      let differing = 0;
      for (let i = 0; i < editor.length; i += 4) {
        if ([0, 1, 2].some((c) => Math.abs(editor[i + c] - frame.pixels[i + c]) > 8)) ++differing;
      }
      assert.ok(differing <= editor.length / 4 / 1000, `tick ${tick}: ${differing} pixels differ`);
    }
    if (screenshots) await page.screenshot({ path: path.join(screenshots, 'player-reference.png') });
    await page.close();
  });

  test('a damaged card shows an empty stage and says why', { skip }, async () => {
    const page = await browser.newPage();
    const messages = await open(page, 'damaged/damaged.html');
    assert.equal(await page.evaluate(() => document.querySelector('.vorlanes-player').dataset.vorlanesState), 'failed');
    assert.ok(messages.some((m) => m.startsWith('error: Vorlanes: the card cannot be played')), messages.join('\n'));
    assert.ok(!messages.some((m) => m.startsWith('pageerror')), messages.join('\n'));
    await page.close();
  });
});
