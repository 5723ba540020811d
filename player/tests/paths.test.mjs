import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { describe, test } from 'node:test';

import V from './load.mjs';

const pairs = (flat) => flat.reduce((list, value, i) => (i % 2 ? list[list.length - 1].push(value) : list.push([value]), list), []);

/** What the editor computes, from the document's own path code. */
function editorPaths(count, seed) {
  const program = process.env.VORLANES_PATH_SAMPLES;
  assert.ok(program, 'VORLANES_PATH_SAMPLES names the path_samples program of the build');
  const output = execFileSync(program, [String(count), String(seed)], { encoding: 'utf8', maxBuffer: 1 << 28 });
  return output.trim().split('\n').map((line) => {
    const path = JSON.parse(line);
    return { points: pairs(path.points), samples: pairs(path.samples), lengths: path.lengths };
  });
}

/** The same sums in plain doubles, as a player without the editor's arithmetic would do them. */
function doubleSamples(points) {
  const samples = [];
  for (let first = 0; first + 2 < points.length; first += 2) {
    for (let row = first === 0 ? 0 : 1; row <= 12; ++row) {
      const t = row * (1 / 12);
      const w = [(1 - t) * (1 - t), t * (1 - t) * 2, t * t];
      const at = (axis) => V.wrap16(Math.trunc(w[0] * points[first][axis] + w[1] * points[first + 1][axis] + w[2] * points[first + 2][axis]));
      samples.push([at(0), at(1)]);
    }
  }
  return samples;
}

describe('path arithmetic', () => {
  const paths = editorPaths(4000, 20240611);

  test('samples and lengths equal the editor\'s for thousands of random paths', () => {
    let mismatches = 0;
    for (const path of paths) {
      const samples = V.samplePath(path.points);
      const same = JSON.stringify(samples) === JSON.stringify(path.samples) &&
        JSON.stringify(V.pathLengths(samples)) === JSON.stringify(path.lengths);
      if (!same && ++mismatches <= 3) assert.deepEqual({ samples, lengths: V.pathLengths(samples) }, path, JSON.stringify(path.points));
    }
    assert.equal(mismatches, 0);
  });

  test('these paths are ones on which plain doubles go wrong', () => {
    const wrong = paths.filter((path) => JSON.stringify(doubleSamples(path.points)) !== JSON.stringify(path.samples));
    assert.ok(wrong.length > paths.length / 50, `${wrong.length} of ${paths.length}`);
  });

  test('the known samples of a straight and a curved segment', () => {
    assert.deepEqual(V.samplePath([[0, 0], [12, 0], [24, 0]]).map(([x]) => x), [0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24]);
    assert.deepEqual(V.samplePath([[0, 0], [50, 100], [100, 0]]), [[0, 0], [8, 15], [16, 27], [25, 37], [33, 44],
      [41, 48], [50, 50], [58, 48], [66, 44], [75, 37], [83, 27], [91, 15], [100, 0]]);
    assert.deepEqual(V.samplePath([[0, 0], [1, 1]]), []);
  });

  test('extended rounding: to nearest, ties to even, at 64 bits', () => {
    const { round } = V.Extended;
    const top = 1n << 64n;
    assert.deepEqual(round(top + 1n, 0), { m: 1n << 63n, e: 1 }); // a tie, to the even neighbour
    assert.deepEqual(round(top + 3n, 0), { m: (1n << 63n) + 2n, e: 1 }); // a tie, up to the even neighbour
    assert.deepEqual(round(-(top + 3n), 0), { m: -((1n << 63n) + 2n), e: 1 });
    assert.deepEqual(round((top << 1n) + 3n, 0), { m: (1n << 63n) + 1n, e: 2 }); // above half: up
    assert.equal(V.Extended.trunc(round(-7n, -1)), -3);
  });
});

describe('stepping between samples', () => {
  test('rounds toward the sample behind, in both directions', () => {
    const cases = [
      [[0, 0], [10, 0], 255, [0, 0]], // less than a pixel
      [[0, 0], [10, 0], 256 * 3 + 255, [3, 0]],
      [[10, 0], [0, 0], 384, [9, 0]], // 1.5 pixels to the left
      [[0, 0], [3, 4], 256 * 5, [3, 4]],
      [[5, 5], [5, 5], 1000, [5, 5]], // no length
    ];
    for (const [from, to, distance, expected] of cases) assert.deepEqual(V.stepToward(from, to, distance), expected);
  });
});
