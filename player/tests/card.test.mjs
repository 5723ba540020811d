import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import V from './load.mjs';
import { cardText, frameLines } from './fixtures.mjs';

const box = (id, extra = {}) => ({ id, picture: { file: `${id}.gif`, width: 20, height: 10 }, points: [[40, 30]], ...extra });

// One card with a record of every kind: both stage pictures, a picture, an animation played once, a text with
// effects, the click events and every action, an item added inside an added item.
const everyRecord = {
  name: 'banner',
  scenes: [
    {
      name: 'One',
      stage: { color: 0x102030, image: 'Item-1.gif', tiled: true, borderColor: 0xff0000, borderWidth: 3 },
      items: [
        box('walker', {
          picture: { file: 'Item0.gif', width: 10, height: 12, frames: 4, once: true },
          points: [[0, 0], [60, 0], [120, 0]],
          speed: 7,
          mode: 1,
          tempo: 3,
          events: [
            { tick: 0, actions: [{ do: 'hide', target: 'background' }, { do: 'show', target: 'hello' }] },
            { tick: 5, actions: [{ do: 'freeze', target: 'walker' }, { do: 'resume', target: 'walker' }] },
            { tick: 9, actions: [{ do: 'color', color: 0x00ff80 }, { do: 'play', sound: 'Item2.au', loop: true }] },
          ],
          clicks: [
            { do: 'stop', sound: 'Item2.au' },
            { do: 'scene', scene: 1 },
            { do: 'address', url: 'http://example.com/a;b', frame: '_blank', relative: false },
            { do: 'add', item: box('added', { events: [{ tick: 2, actions: [{ do: 'replace', item: box('inner') }] }] }) },
          ],
        }),
        {
          id: 'hello',
          text: { lines: ['Hello "you"', '', "'quoted'"], offsets: [0, 0, 4], color: 0x0000ff, family: 'Helvetica',
            pixels: 32, style: 3, spacing: 2, effects: ['wave', 'zoom'] },
          points: [[5, 6]],
          mode: -1,
          tempo: 2,
        },
      ],
    },
    { name: 'Two', stage: { image: 'Item-1.gif', tiled: false }, items: [] },
  ],
};

describe('records', () => {
  const card = V.parseCard(cardText(everyRecord));

  test('the header and the scenes with their stages', () => {
    assert.equal(card.name, 'banner');
    assert.equal(card.version, '970815');
    assert.deepEqual(card.scenes.map((s) => s.name), ['One', 'Two']);
    assert.deepEqual(card.scenes[0].stage, { color: 0x102030, image: 'Item-1.gif', tiled: true, borderColor: 0xff0000,
      borderWidth: 3 });
    assert.equal(card.scenes[1].stage.tiled, false);
  });

  test('every item in its place, the dummy last', () => {
    const items = card.scenes[0].items;
    assert.deepEqual(items.map((item) => item.name), ['walker', 'added', 'inner', 'Hello "you"', '#dummy']);
    assert.deepEqual(items.map((item) => item.index), [0, 1, 2, 3, 4]);
    assert.deepEqual(items.map((item) => !!item.isDummy), [false, false, false, false, true]);
    assert.equal(card.scenes[1].items.length, 1);
  });

  test('a picture item with its path, events and clicks', () => {
    const walker = card.scenes[0].items[0];
    assert.deepEqual(
      { ...walker, events: undefined, userEvents: undefined },
      { isText: false, name: 'walker', index: 0, speed: 7, points: [[0, 0], [60, 0], [120, 0]], pathMode: 1, tempo: 3,
        events: undefined, userEvents: undefined,
        graphic: { kind: 'picture', file: 'Item0.gif', width: 10, height: 12, frames: 4, once: true } },
    );
    assert.deepEqual(walker.events.map((e) => e.tick), [0, 5, 9]);
    const codes = (actions) => actions.map((a) => [a.code, a.choice, a.number, a.text]);
    assert.deepEqual(codes(walker.events[0].actions), [[3, 0, -1, '0'], [3, 1, 3, '0']]);
    assert.deepEqual(codes(walker.events[1].actions), [[4, 0, 0, '0'], [4, 1, 0, '0']]);
    assert.deepEqual(codes(walker.events[2].actions), [[5, 0, 0x00ff80, '0'], [6, 1, 1, 'Item2.au']]);
    assert.deepEqual(codes(walker.userEvents), [
      [6, 0, 0, 'Item2.au'],
      [7, 0, 1, '0'],
      [8, 0, 22, 'http://example.com/a;b_blank'],
      [2, 0, 0, '0'],
    ]);
    assert.equal(walker.userEvents[3].item.events[0].actions[0].item.name, 'inner');
  });

  test('a text item', () => {
    const hello = card.scenes[0].items[3];
    assert.equal(hello.isText, true);
    assert.deepEqual(hello.graphic, {
      kind: 'text',
      lines: [{ text: 'Hello "you"', offset: 0 }, { text: '', offset: 0 }, { text: "'quoted'", offset: 4 }],
      color: 0x0000ff, family: 'Helvetica', pixelSize: 32, style: 3, spacing: 2,
      effects: { blink: false, wave: true, bungee: false, typewriter: false, zoom: true },
      playerFontSize: 32,
    });
  });

  test('animation frame counts in either decimal form', () => {
    for (const [written, frames, once] of [['8', 8, false], ['8.1', 8, true], ['8,1', 8, true], ['1', 1, false]]) {
      const text = cardText({ scenes: [{ items: [box('a', { picture: { file: 'a.gif', width: 1, height: 1 } })] }] });
      const card = V.parseCard(text.replace(/a\.gif;0;0;1;1;1/, `a.gif;0;0;1;1;${written}`));
      assert.deepEqual([card.scenes[0].items[0].graphic.frames, card.scenes[0].items[0].graphic.once], [frames, once]);
    }
  });
});

describe('the escape', () => {
  const specials = ['a;b', 'say "hi"', ';;', '""', '/', 'a/b', 'http://host/x?y=1&z', "'", "it's", '\\', '&amp;',
    '<b>', 'é€', ' lead', 'trail ', '0', '/cgi-bin', '/q', 'a/c;b', '//q', '/"', '"/q', 'x/', "'Tis"];

  test('a field gives back every text', () => {
    for (const text of specials) assert.equal(V.decodeField(V.encodeField(text)), text, text);
  });

  test('a field is read from the left, and a bare double quote is dropped', () => {
    const cases = [['/q/c', '";'], ['//q', '/"'], ['/"cgi-bin', '/cgi-bin'], ['a"b', 'ab'], ['/x/', '/x/'],
      ['/qc', '"c'], ['http://host/', 'http://host/']];
    for (const [field, text] of cases) assert.equal(V.decodeField(field), text, field);
  });

  test('fields are split at the semicolons that the escape leaves', () => {
    assert.deepEqual(V.splitFields(frameLines(specials)), specials.map((t) => (t.startsWith("'") ? t.slice(1, -1) : t)));
    assert.deepEqual(V.splitFields('a/cb;/q/q;/x/'), ['a;b', '""', '/x/']);
  });

  test('scene names, item names and addresses arrive whole', () => {
    const name = 'A; "B" / C';
    const url = 'mailto:x@example.com?subject=a;b "c"';
    const card = V.parseCard(cardText({ scenes: [{ name, items: [box(name, { clicks: [{ do: 'address', url }] })] }] }));
    const item = card.scenes[0].items[0];
    assert.equal(card.scenes[0].name, name);
    assert.equal(item.name, name);
    assert.equal(item.userEvents[0].text.slice(0, item.userEvents[0].number), url);
  });
});

describe('damaged texts', () => {
  const good = cardText(everyRecord);

  test('every cut of a card is refused as a card fault', () => {
    const fields = good.split(';');
    for (let n = 0; n < fields.length; ++n) {
      assert.throws(() => V.parseCard(fields.slice(0, n).join(';')), V.CardError, `cut after ${n} fields`);
    }
  });

  test('every field replaced by garbage is read or refused, never more', () => {
    const fields = good.split(';');
    for (const garbage of ['x', '-1', '99999999999', '2147483647', '']) {
      for (let i = 0; i < fields.length; ++i) {
        const damaged = [...fields];
        damaged[i] = garbage;
        try {
          V.parseCard(damaged.join(';'));
        } catch (error) {
          assert.ok(error instanceof V.CardError, `${garbage} at ${i}: ${error}`);
        }
      }
    }
  });

  test('counts larger than the text, and deep nesting, are refused at once', () => {
    const cases = [
      'x/ver970815;1000000000',
      'x/ver970815;1;S;n;0;0;1;0;0;2000000000;1',
      'no header;1',
      '',
      'x/ver970815;0',
      'x/ver970815;1;S;n;0;0;1;0;0;2;2;' + 'G;a;0;5;0;0;0;0;1;1;0;1;1;A;2;0;0;0;'.repeat(100),
    ];
    for (const text of cases) assert.throws(() => V.parseCard(text), V.CardError, text.slice(0, 60));
  });

  test('two items in one place are refused', () => {
    const text = cardText({ scenes: [{ items: [box('a'), box('b')] }] });
    assert.throws(() => V.parseCard(text.replace(';G;b;1;', ';G;b;0;')), V.CardError);
  });
});
