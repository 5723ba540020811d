import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import V from './load.mjs';
import { au } from './fixtures.mjs';

describe('web addresses', () => {
  test('only web and mail addresses, and addresses relative to the page, are opened', () => {
    const page = 'https://banners.example/cards/page.html';
    const cases = [
      ['http://example.com/x', false, 'http://example.com/x'],
      ['HTTPS://Example.com', false, 'https://example.com/'],
      ['mailto:me@example.com', false, 'mailto:me@example.com'],
      ['other.html', true, 'https://banners.example/cards/other.html'],
      ['/cgi-bin/go?a=1', true, 'https://banners.example/cgi-bin/go?a=1'],
      ['javascript:alert(1)', true, null],
      [' javascript:alert(1)', false, null],
      ['data:text/html,<b>x</b>', false, null],
      ['file:///etc/passwd', false, null],
      ['vbscript:x', true, null],
      ['', false, null],
    ];
    for (const [text, relative, expected] of cases) assert.equal(V.safeAddress(text, relative, page), expected, text);
    assert.equal(V.safeAddress('next.html', true, 'file:///home/me/banner/banner.html'), 'file:///home/me/banner/next.html');
    assert.equal(V.safeAddress('file:///etc/passwd', true, 'file:///home/me/banner.html'), null);
    // A network path names another machine, whichever way its slashes lean.
    for (const text of ['//host/x', '\\\\host\\share', '/\\host/x', '\\/host/x', '/\t/host/x']) {
      for (const base of [page, 'file:///home/me/banner/banner.html']) {
        for (const relative of [true, false]) assert.equal(V.safeAddress(text, relative, base), null, `${text} on ${base}`);
      }
    }
  });
});

describe('the play clock', () => {
  test('late ticks are made up, a long sleep only by a second', () => {
    const cases = [
      [1000, 999, [0, 1000]],
      [1000, 1000, [1, 1040]],
      [1000, 1119, [3, 1120]],
      [1000, 1000 + 24 * 40, [25, 2000]],
      [1000, 1000 + 10 * 60 * 1000, [25, 1000 + 10 * 60 * 1000 + 40]], // a hidden tab for ten minutes
    ];
    for (const [next, now, expected] of cases) assert.deepEqual(V.catchUp(next, now), expected, `${now}`);
  });

  test('ten minutes of timers that come a little late each time keep the schedule', () => {
    let next = 40;
    let ticks = 0;
    for (let now = 0; now < 600000; now += 53) {
      const [due, following] = V.catchUp(next, now);
      ticks += due;
      next = following;
    }
    assert.ok(Math.abs(ticks - 600000 / 40) <= 1, `${ticks}`);
  });
});

describe('sounds', () => {
  test('mu-law bytes decode to the samples that the encoder took them from', () => {
    // The export's encoder: G.711 with bias 132 and clip 32635; its 0 (the loudest negatives) becomes 2.
    const encode = (sample) => {
      const sign = sample < 0 ? 128 : 0;
      const s = Math.min(Math.abs(sample), 32635) + 132;
      const exponent = Math.max(0, 31 - Math.clz32((s >> 7) & 255));
      const byte = ~(sign | (exponent << 4) | ((s >> (exponent + 3)) & 15)) & 255;
      return byte === 0 ? 2 : byte;
    };
    for (let sample = -31000; sample < 32768; sample += 37) {
      const back = V.muLawToLinear(encode(sample));
      const step = Math.max(8, Math.abs(sample) >> 4);
      assert.ok(Math.abs(back - Math.max(-32635, Math.min(32635, sample))) <= step, `${sample} came back as ${back}`);
    }
    assert.deepEqual([255, 127, 128, 2].map(V.muLawToLinear), [0, -0, 32124, -30076]);
  });

  test('an AU file gives its rate and samples; other files are refused', () => {
    const { rate, samples } = V.decodeAu(new Uint8Array(au([255, 128, 0])).buffer);
    assert.equal(rate, 8012);
    assert.deepEqual([...samples[0]].map((s) => Math.round(s * 32768)), [0, 32124, -32124]);
    const cut = au([1, 2, 3]);
    cut.writeUInt32BE(1000, 8); // claims more than it holds
    assert.equal(V.decodeAu(new Uint8Array(cut).buffer).samples[0].length, 3);
    const linear = au([1]);
    linear.writeUInt32BE(3, 12);
    for (const bad of [Buffer.from('RIFF....WAVEfmt '), linear, Buffer.alloc(4)])
      assert.throws(() => V.decodeAu(new Uint8Array(bad).buffer));
  });
});
