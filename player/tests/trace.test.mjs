import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { writeExport } from './fixtures.mjs';

const tool = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'tools', 'trace.mjs');

test('the trace tool plays an export folder with clicks and writes one line a tick', () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vorlanes-trace-'));
  const box = (id, points, extra) => ({ id, picture: { file: `${id}.gif`, width: 20, height: 10 }, points, ...extra });
  writeExport(folder, {
    name: 'banner',
    scenes: [
      {
        items: [
          box('runner', [[0, 0], [60, 0], [120, 0]], { clicks: [{ do: 'play', sound: 'Item3.au' }, { do: 'scene', scene: 1 }] }),
          { id: 'hi', text: { lines: ['Hi'], color: 0x00ff00 }, points: [[200, 150]] },
        ],
      },
      { name: 'Two', stage: { color: 0x0000ff }, items: [box('still', [[5, 5]], { events: [{ tick: 2, actions: [{ do: 'stop', sound: 'Item3.au' }] }] })] },
    ],
  });
  fs.unlinkSync(path.join(folder, 'banner.dsc')); // the page alone serves as well
  const output = execFileSync(process.execPath, [tool, folder, '--ticks', '6', '--click', '3:12:3'], { encoding: 'utf8' });
  const lines = output.trim().split('\n').map((line) => JSON.parse(line));
  assert.equal(lines.length, 6);
  // A text's points come on its baseline: 22 pixels below the corner at 24 pixels in TimesRoman.
  assert.deepEqual(lines[0], { tick: 0, scene: 0, bg: 0xffffff, items: [[0, 0, 1, 0, 0], [200, 150 - 22, 1, 0, 0x00ff00, 0, 0, 0]], sounds: [], stop: false });
  assert.deepEqual(lines.map((l) => l.scene), [0, 0, 0, 1, 1, 1]);
  assert.deepEqual(lines[3], { tick: 3, scene: 1, bg: 0x0000ff, items: [[5, 5, 1, 0, 0]], sounds: ['Item3'], stop: false });
  // The click entered scene Two at its frame 0, and tick 3 was its frame 1: the stop at frame 2 comes at tick 4.
  assert.deepEqual(lines.map((l) => l.stop), [false, false, false, false, true, false]);
});
