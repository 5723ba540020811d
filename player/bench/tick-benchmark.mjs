#!/usr/bin/env node
// The player's tick (play and draw) in headless Chromium, against the editor's tick of the same scene and against the
// plainest drawing of it in the same page: a scene of 100 items, and one of 1000. Then the frames of ticks 0-50 of the
// 100 items, pixel by pixel, against the character-by-character drawing that the player had before, taken from the
// repository's history (VORLANES_DRAWING_BEFORE names another revision to compare with). Not a test: run it by hand
// with a Release build's play_benchmark in a clone with its history.
//     node player/bench/tick-benchmark.mjs <play_benchmark> [ticks]
// play_benchmark exports its busy scene (--export) and measures the editor's AdvanceAndDrawOneTick; the pages get the
// player of this source tree. playwright-core comes from VORLANES_NODE_MODULES, by default
// build-test/player-node/node_modules, which ./test.sh fills.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const [benchmark, ticksArgument] = process.argv.slice(2);
if (!benchmark) {
  console.error('usage: tick-benchmark.mjs <play_benchmark> [ticks]');
  process.exit(2);
}
const ticks = Number(ticksArgument ?? 2000);
const comparedTicks = 50;
const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
const modules = process.env.VORLANES_NODE_MODULES ?? path.join(root, 'build-test', 'player-node', 'node_modules');
const { chromium } = createRequire(path.join(modules, 'x'))('playwright-core');

function editorTickMilliseconds() {
  const output = execFileSync(benchmark, ['--benchmark_filter=AdvanceAndDrawOneTick', '--benchmark_format=json'], {
    encoding: 'utf8',
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  // Each iteration plays many ticks; the counter "per tick" gives the seconds of one.
  const run = JSON.parse(output).benchmarks[0];
  return run['per tick'] * 1e3;
}

/** The busy scene of that many items exported into a folder of its own, with the player of this source tree. */
function exportBusyScene(scratch, items) {
  const target = path.join(scratch, String(items));
  fs.mkdirSync(target);
  const folder = execFileSync(benchmark, ['--export', target, String(items)], {
    encoding: 'utf8',
    stdio: ['ignore', 'pipe', 'ignore'],
  })
    .trim()
    .split('\n')
    .pop();
  const classes = path.join(root, 'player', 'Classes');
  for (const file of fs.readdirSync(classes)) fs.copyFileSync(path.join(classes, file), path.join(folder, file));
  return path.resolve(folder);
}

function serve(folder) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.gif': 'image/gif', '.au': 'audio/basic' };
  const server = http.createServer((request, response) => {
    const file = path.join(folder, path.normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)));
    if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) return response.writeHead(404).end();
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

/** The page's player, stopped (its timer would tick in between), with the plainest drawing of its scene beside. */
async function openStopped(browser, folder) {
  const server = await serve(folder);
  const page = await browser.newPage();
  page.on('close', () => server.close());
  page.on('console', (message) => message.type() === 'error' && console.error(message.text()));
  page.on('pageerror', (error) => console.error(error.message));
  await page.goto(`http://127.0.0.1:${server.address().port}/busy.html`);
  await page.waitForFunction(() => document.querySelector('.vorlanes-player')?.dataset.vorlanesState !== 'loading');
  if ((await page.evaluate(() => document.querySelector('.vorlanes-player').dataset.vorlanesState)) !== 'playing')
    throw new Error(`the page of ${folder} does not play`);
  await page.evaluate(() => {
    const paged = document.querySelector('.vorlanes-player').vorlanesPlayer;
    paged.stop();
    const V = globalThis.Vorlanes;
    // The floor: one drawImage for each picture and one fillText for each line of text, nothing else.
    globalThis.drawFloor = () => {
      const { context, player, pictures, textHost } = paged;
      const stage = player.scene.stage;
      context.fillStyle = V.cssColor(stage.currentColor);
      context.fillRect(0, 0, context.canvas.width, context.canvas.height);
      const background = stage.image && pictures.get(stage.image);
      const [width, height] = [context.canvas.width, context.canvas.height];
      if (background) {
        context.drawImage(background, Math.trunc((width - background.width) / 2),
          Math.trunc((height - background.height) / 2));
      }
      for (const item of player.items) {
        if (!item.visible || item.isDummy) continue;
        const g = item.graphic;
        const [x, y] = item.corner;
        if (!item.record.isText) {
          const picture = pictures.get(g.record.file);
          if (picture) context.drawImage(picture, g.frame * g.width, 0, g.width, g.height, x, y, g.width, g.height);
          continue;
        }
        const font = g.font();
        context.font = V.cssFont(font);
        context.fillStyle = V.cssColor(g.color);
        g.lines.forEach((line, index) => {
          context.fillText(line, x, y + index * textHost.lineHeight(font) + textHost.ascent(font));
        });
      }
    };
  });
  return page;
}

/** Milliseconds a tick of the player and of the floor, measured in turns of 100 ticks after 200 of each. */
async function tickMilliseconds(page, count) {
  return page.evaluate((count) => {
    const paged = document.querySelector('.vorlanes-player').vorlanesPlayer;
    const steps = {
      player: () => paged.draw(),
      floor: () => globalThis.drawFloor(),
    };
    const spent = { player: 0, floor: 0 };
    const run = (name, ticks) => {
      const begin = performance.now();
      for (let i = 0; i < ticks; ++i) {
        paged.player.tick();
        steps[name]();
      }
      return performance.now() - begin;
    };
    run('player', 200);
    run('floor', 200);
    for (let done = 0; done < count; done += 100) {
      for (const name of ['player', 'floor']) spent[name] += run(name, Math.min(100, count - done));
    }
    return { player: spent.player / count, floor: spent.floor / count };
  }, count);
}

/** Ticks 0-50 drawn by the page and by the drawing before, with the same random colours; how far they differ. */
async function comparePixels(page) {
  // The last revision whose player drew every character by itself.
  const revision = process.env.VORLANES_DRAWING_BEFORE ?? '2f88635';
  const before = execFileSync('git', ['-C', root, 'show', `${revision}:player/Classes/VorlanesDraw.js`], {
    encoding: 'utf8',
  });
  return page.evaluate(
    ({ before, comparedTicks }) => {
      const paged = document.querySelector('.vorlanes-player').vorlanesPlayer;
      const drawing = Object.create(globalThis.Vorlanes);
      new Function('globalThis', before)({ Vorlanes: drawing });
      const { width, height } = paged.canvas;
      const beforeContext = Object.assign(document.createElement('canvas'), { width, height }).getContext('2d');
      const random = Math.random;
      const seeded = (seed) => () => {
        // mulberry32
        seed = (seed + 0x6d2b79f5) | 0;
        let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
        t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
      };
      const result = { pixels: 0, differing: 0, overEight: 0, largest: 0 };
      try {
        for (let tick = 0; tick <= comparedTicks; ++tick) {
          Math.random = seeded(tick + 1);
          drawing.drawScene(beforeContext, paged.player, paged.pictures, paged.textHost);
          Math.random = seeded(tick + 1);
          paged.draw();
          const a = beforeContext.getImageData(0, 0, width, height).data;
          const b = paged.context.getImageData(0, 0, width, height).data;
          for (let i = 0; i < a.length; i += 4) {
            const difference = Math.max(...[0, 1, 2].map((c) => Math.abs(a[i + c] - b[i + c])));
            if (difference > 0) ++result.differing;
            if (difference > 8) ++result.overEight;
            result.largest = Math.max(result.largest, difference);
          }
          result.pixels += a.length / 4;
          paged.player.tick();
        }
      } finally {
        Math.random = random;
      }
      return result;
    },
    { before, comparedTicks },
  );
}

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'vorlanes-bench-'));
const browser = await chromium.launch({
  executablePath: execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], {
    encoding: 'utf8',
  }).trim(),
  args: ['--no-sandbox'],
});
try {
  const editor = editorTickMilliseconds();
  for (const items of [100, 1000]) {
    const page = await openStopped(browser, exportBusyScene(scratch, items));
    const count = items === 100 ? ticks : Math.max(100, Math.round(ticks / 4));
    const { player, floor } = await tickMilliseconds(page, count);
    const toEditor =
      items === 100 ? `, editor ${editor.toFixed(3)} ms (player / editor = ${(player / editor).toFixed(2)})` : '';
    console.log(`${items} items, ${count} ticks: player ${player.toFixed(3)} ms a tick in Chromium, floor ` +
      `${floor.toFixed(3)} ms (player / floor = ${(player / floor).toFixed(2)})${toEditor}`);
    await page.close();
  }
  const page = await openStopped(browser, path.join(scratch, '100', 'busy'));
  const pixels = await comparePixels(page);
  console.log(`100 items, ticks 0-${comparedTicks} against the character-by-character drawing: ` +
    `${pixels.differing} of ${pixels.pixels} pixels differ, ${pixels.overEight} by more than 8, ` +
    `by at most ${pixels.largest} in a channel`);
  await page.close();
} finally {
  await browser.close();
  fs.rmSync(scratch, { recursive: true, force: true });
}
