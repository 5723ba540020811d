#!/usr/bin/env node
// The player's tick (play and draw) of a scene of 100 items in headless Chromium, against the editor's tick of the
// same scene in the same run. Not a test: run it by hand with a Release build's play_benchmark.
//     node player/bench/tick-benchmark.mjs <play_benchmark> [ticks]
// play_benchmark exports its busy scene (--export) and measures the editor's AdvanceAndDrawOneTick; playwright-core
// comes from VORLANES_NODE_MODULES, by default build-test/player-node/node_modules, which ./test.sh fills.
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
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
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

async function playerTickMilliseconds(folder) {
  const server = await serve(folder);
  const executablePath = execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], {
    encoding: 'utf8',
  }).trim();
  const browser = await chromium.launch({ executablePath, args: ['--no-sandbox'] });
  try {
    const page = await browser.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/busy.html`);
    await page.waitForFunction(() => document.querySelector('.vorlanes-player')?.dataset.vorlanesState === 'playing');
    return await page.evaluate((count) => {
      const paged = document.querySelector('.vorlanes-player').vorlanesPlayer;
      paged.stop(); // The timer would tick in between.
      const step = () => {
        paged.player.tick();
        paged.draw();
      };
      for (let i = 0; i < 200; ++i) step();
      const begin = performance.now();
      for (let i = 0; i < count; ++i) step();
      return (performance.now() - begin) / count;
    }, ticks);
  } finally {
    await browser.close();
    server.close();
  }
}

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'vorlanes-bench-'));
try {
  const folder = execFileSync(benchmark, ['--export', scratch], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] })
    .trim()
    .split('\n')
    .pop();
  const editor = editorTickMilliseconds();
  const player = await playerTickMilliseconds(path.resolve(folder));
  console.log(`100 items, ${ticks} ticks: player ${player.toFixed(3)} ms a tick in Chromium, editor ` +
    `${editor.toFixed(3)} ms a tick; player / editor = ${(player / editor).toFixed(2)}`);
} finally {
  fs.rmSync(scratch, { recursive: true, force: true });
}
