import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import V from './load.mjs';
import { cardText } from './fixtures.mjs';

/** A 20 by 10 picture whose hot spot is (10, 5); paths are given as the editor has them (hot-spot positions). */
const box = (id, path = [[50, 50]], extra = {}) => ({
  id,
  picture: { file: `${id}.gif`, width: 20, height: 10 },
  points: path.map(([x, y]) => [x - 10, y - 5]),
  ...extra,
});
const StraightPath = [[0, 0], [60, 0], [120, 0]]; // 120 pixels: 24 ticks at speed 5
const ShortPath = [[0, 0], [3, 0], [6, 0]]; // 6 pixels: 0.15 ticks at speed 40

function play(items, { scenes = [], host = {} } = {}) {
  const heard = [];
  const player = new V.Player(V.parseCard(cardText({ scenes: [{ items }, ...scenes] })), {
    playSound: (file, loop) => heard.push(`${loop ? 'loop' : 'play'} ${file}`),
    stopSounds: () => heard.push('stop'),
    openAddress: (url, frame, relative) => heard.push(`open ${url} ${frame} ${relative}`),
    ...host,
  });
  player.heard = heard;
  player.start();
  return player;
}

const item = (player, id) => player.items.find((i) => i.record.name === id);
const run = (player, ticks) => {
  for (let i = 0; i < ticks; ++i) player.tick();
};
/** Position of the hot spot at each tick from 0. */
function track(player, id, ticks) {
  const places = [item(player, id).position.join(',')];
  for (let t = 1; t < ticks; ++t) {
    player.tick();
    places.push(item(player, id).position.join(','));
  }
  return places;
}

describe('motion', () => {
  test('the four path ends', () => {
    const cases = [
      // mode, tick → x
      [0, { 1: 5, 23: 115, 24: 0, 25: 5 }], // endless cycle: back at the start when the cycle ends
      [-1, { 23: 115, 24: 120, 40: 120 }], // once: stops on the last sample
      [1, { 24: 120, 25: 120, 26: 110, 47: 5, 48: 0, 49: 5 }], // there and back: rests on the last sample going back
    ];
    for (const [mode, expected] of cases) {
      const player = play([box('a', StraightPath, { mode })]);
      const xs = track(player, 'a', 50).map((place) => Number(place.split(',')[0]));
      for (const [tick, x] of Object.entries(expected)) assert.equal(xs[tick], x, `mode ${mode} tick ${tick}`);
    }
  });

  test('the corner is where the editor draws the picture', () => {
    const EdgePath = [[-32768, 40], [-32700, 40], [-32600, 40]]; // the export's corners lie beyond 16 bits
    const cases = [
      [StraightPath, [[-10, -5], [-5, -5], [0, -5], [15 - 10, 0 - 5]]],
      [EdgePath, [[-32778, 35], [-32773, 35], [-32768, 35], [-32763, 35]]],
    ];
    for (const [path, corners] of cases) {
      const player = play([box('a', path)]);
      const seen = [item(player, 'a').corner];
      for (let t = 1; t < corners.length; ++t) {
        player.tick();
        seen.push(item(player, 'a').corner);
      }
      assert.deepEqual(seen, corners, `from ${path[0]}`);
    }
  });

  test('an item without a path or without speed stays at its point', () => {
    for (const extra of [{}, { speed: 0 }]) {
      const player = play([box('a', extra.speed === 0 ? StraightPath : [[30, 40]], extra)]);
      run(player, 10);
      assert.deepEqual(item(player, 'a').position, extra.speed === 0 ? [0, 0] : [30, 40]);
    }
  });

  test('animation frames with tempo, played for ever or once, frozen and resumed', () => {
    const anim = (once, events = []) =>
      box('walk', [[50, 50]], { picture: { file: 'w.gif', width: 20, height: 10, frames: 4, once }, tempo: 3, events });
    const frames = (player, ticks) => {
      const seen = [item(player, 'walk').graphic.frame];
      for (let t = 1; t < ticks; ++t) {
        player.tick();
        seen.push(item(player, 'walk').graphic.frame);
      }
      return seen.join('');
    };
    assert.equal(frames(play([anim(false)]), 15), '000111222333000');
    assert.equal(frames(play([anim(true)]), 15), '000111222333333');
    const frozen = anim(false, [
      { tick: 4, actions: [{ do: 'freeze', target: 'walk' }] },
      { tick: 10, actions: [{ do: 'resume', target: 'walk' }] },
    ]);
    assert.equal(frames(play([frozen]), 15), '000111111111222');
  });
});

describe('firing', () => {
  const marker = (tick) => ({ tick, actions: [{ do: 'color', color: tick }] });
  /** The ticks at which the stage colour changed. */
  function firings(items, ticks) {
    const player = play(items);
    const fired = [];
    let last = player.scene.stage.currentColor;
    for (let t = 0; t < ticks; ++t) {
      if (t > 0) player.tick();
      const color = player.scene.stage.currentColor;
      if (color !== last || (t === 0 && color !== 0xffffff)) fired.push(`${t}:${color}`);
      last = color;
      player.scene.stage.currentColor = -1;
      last = -1;
    }
    return fired;
  }

  test('events fire once per pass of their time', () => {
    const cases = [
      ['placed, no path', [box('a', [[50, 50]], { events: [marker(0), marker(7)] })], 30, ['0:0', '7:7']],
      ['endless cycle', [box('a', StraightPath, { events: [marker(5)] })], 60, ['5:5', '29:5', '53:5']],
      ['there and back', [box('a', StraightPath, { mode: 1, events: [marker(5)] })], 60, ['5:5', '43:5', '53:5']],
      ['once, beyond the end by plain time', [box('a', StraightPath, { mode: -1, events: [marker(5), marker(40)] })],
        60, ['5:5', '40:40']],
    ];
    for (const [name, items, ticks, expected] of cases) assert.deepEqual(firings(items, ticks), expected, name);
  });

  test('each pass fires an event once, at the tick that the actions get', () => {
    const NotWhole = [[0, 0], [68, 0], [137, 0]]; // 137 pixels: 27.4 ticks at speed 5
    /** "tick:time" of every firing; the time that the actions get is in ticks. */
    function fired(record, ticks) {
      const player = play([record]);
      const it = player.items[0];
      const out = [];
      for (let t = 0; t < ticks; ++t)
        for (const [event, time] of it.dueEvents(t)) out.push(`${t}:${time / V.OneTick}:${event.time / V.OneTick}`);
      return out;
    }
    const cases = [
      ['cycles that are not whole begin at their first tick', box('a', NotWhole, { events: [marker(5)] }), 120,
        ['5:5:5', '33:33:5', '60:60:5', '88:88:5', '115:115:5']],
      ['an event at 0 fires as each cycle begins', box('a', NotWhole, { events: [marker(0)] }), 112,
        ['0:0:0', '28:28:0', '55:55:0', '83:83:0', '110:110:0']],
      ['next to the turn of a return path, once each way', box('a', StraightPath, { mode: 1, events: [marker(23)] }),
        80, ['23:23:23', '25:25:23', '71:71:23', '73:73:23']],
      ['at the turn, once for both ways', box('a', StraightPath, { mode: 1, events: [marker(24)] }), 80,
        ['24:24:24', '72:72:24']],
      ['at the end of a once path, and beyond it by plain time',
        box('a', NotWhole, { mode: -1, events: [marker(27), marker(28), marker(40)] }), 60,
        ['27:27:27', '28:28:28', '40:40:40']],
      ['a path without speed by plain time', box('a', StraightPath, { speed: 0, events: [marker(0), marker(3)] }), 10,
        ['0:0:0', '3:3:3']],
      // 0.15 ticks a pass: the passes between two ticks fold into one firing at the later tick, both ways.
      ['a loop shorter than a tick, at every tick', box('a', ShortPath, { speed: 40, events: [marker(1)] }), 8,
        ['1:1:1', '2:2:1', '3:3:1', '4:4:1', '5:5:1', '6:6:1', '7:7:1']],
      ['a return path shorter than a tick, at every tick', box('a', ShortPath, { speed: 40, mode: 1, events: [marker(1)] }),
        8, ['1:1:1', '2:2:1', '3:3:1', '4:4:1', '5:5:1', '6:6:1', '7:7:1']],
      ['a return path shorter than a tick, at its start', box('a', ShortPath, { speed: 40, mode: 1, events: [marker(0)] }),
        4, ['0:0:0', '1:1:0', '2:2:0', '3:3:0']],
    ];
    for (const [name, record, ticks, expected] of cases) assert.deepEqual(fired(record, ticks), expected, name);
  });

  test('an item that an event adds fires its own event at 0 once, at the tick it comes on stage', () => {
    const walker = box('walker', StraightPath, { events: [{ tick: 0, actions: [{ do: 'color', color: 7 }] }] });
    const player = play([box('a', [[0, 0]], { events: [{ tick: 3, actions: [{ do: 'add', item: walker }] }] })]);
    const colours = [];
    for (let t = 1; t < 8; ++t) {
      player.scene.stage.currentColor = 0;
      player.tick();
      colours.push(player.scene.stage.currentColor);
    }
    assert.deepEqual(colours, [0, 0, 7, 0, 0, 0, 0]);
  });

  test('an item added by an event starts its own time then', () => {
    const walker = box('walker', StraightPath);
    const player = play([box('a', [[0, 0]], { events: [{ tick: 10, actions: [{ do: 'add', item: walker }] }] })]);
    run(player, 9);
    assert.equal(item(player, 'walker').visible, false);
    run(player, 1);
    assert.equal(item(player, 'walker').visible, true);
    assert.equal(item(player, 'walker').start, 10);
    run(player, 2);
    assert.deepEqual(item(player, 'walker').position, [10, 0]);
  });
});

describe('actions', () => {
  test('each action does what it says at its tick', () => {
    const target = box('target', [[200, 100]]);
    const at = (tick, actions) => ({ tick, actions });
    const player = play([
      target,
      box('a', [[0, 0]], {
        events: [
          at(1, [{ do: 'hide', target: 'target' }, { do: 'hide', target: 'background' }]),
          at(2, [{ do: 'show', target: 'target' }, { do: 'show', target: 'background' }, { do: 'color', color: 0x123456 }]),
          at(3, [{ do: 'play', sound: 'Item1.au', loop: true }, { do: 'play', sound: 'Item2.au' }]),
          at(4, [{ do: 'stop', sound: 'Item1.au' }, { do: 'stop', sound: 'Item2.au' }]),
          at(5, [{ do: 'address', url: 'page.html', frame: 'main', relative: true }]),
        ],
      }),
    ]);
    const states = [];
    for (let t = 1; t <= 5; ++t) {
      player.tick();
      states.push([item(player, 'target').visible, player.scene.stage.imageHidden, player.scene.stage.currentColor]);
    }
    assert.deepEqual(states.slice(0, 2), [[false, true, 0xffffff], [true, false, 0x123456]]);
    assert.deepEqual(player.heard, ['loop Item1.au', 'play Item2.au', 'stop', 'open page.html main true']);
  });

  test('a looping sound is not started again by its own action, but by another', () => {
    const loop = (tick) => ({ tick, actions: [{ do: 'play', sound: 'Item1.au', loop: true }] });
    const player = play([
      box('a', StraightPath, { events: [loop(5)] }), // fires at 5 and 29
      box('b', [[0, 0]], { events: [loop(40)] }),
    ]);
    run(player, 45);
    assert.deepEqual(player.heard, ['loop Item1.au', 'loop Item1.au']);
  });

  test('the actions of an item hidden when its event fires do nothing', () => {
    const player = play([
      box('a', [[0, 0]], { events: [{ tick: 1, actions: [{ do: 'hide', target: 'a' }, { do: 'color', color: 1 }] },
        { tick: 2, actions: [{ do: 'color', color: 2 }] }] }),
    ]);
    run(player, 2);
    assert.equal(player.scene.stage.currentColor, 1);
  });

  test('a click replaces the item where it stands, and the replacement follows its path from there', () => {
    const replacement = box('new', [[0, 0], [30, 0], [60, 0]]);
    const player = play([box('old', StraightPath, { clicks: [{ do: 'replace', item: replacement }] })]);
    run(player, 4);
    player.click([20 - 5, 0]);
    assert.equal(item(player, 'old').visible, false);
    assert.equal(item(player, 'new').visible, true);
    run(player, 2);
    assert.deepEqual(item(player, 'new').position, [20 + 10, 0]);
  });

  test('a click goes to another scene at once; the topmost shown item takes it', () => {
    const toScene = (scene) => [{ do: 'scene', scene }];
    const player = play([box('under', [[50, 50]], { clicks: toScene(2) }), box('over', [[55, 50]], { clicks: toScene(1) })],
      { scenes: [{ name: 'Two', items: [] }, { name: 'Three', items: [] }] });
    run(player, 3);
    player.click([50, 50]);
    assert.equal(player.scene.index, 1);
    assert.equal(player.playFrame, 0);
  });
});

describe('text effects', () => {
  const text = (effects, delay) => ({ id: 't', text: { lines: ['Hello'], pixels: 27, effects }, tempo: delay });
  const states = (effects, delay, ticks, field) => {
    const player = play([text(effects, delay)]);
    const graphic = item(player, 'Hello').graphic;
    const seen = [];
    for (const t of ticks) {
      graphic.tick(t);
      seen.push(graphic[field]);
    }
    return seen;
  };

  test('the steps of bungee, typewriter, wave and zoom', () => {
    assert.deepEqual(states(['bungee'], 2, [0, 58, 60, 62, 118, 120], 'bungeeStep'), [1, 30, 31, 30, 2, 1]);
    assert.deepEqual(states(['typewriter'], 2, [0, 1, 2, 9], 'typePos'), [1, 1, 2, 5]);
    assert.deepEqual(states(['wave'], 1, [0, 3], 'typePos'), [1, 4]);
    // 27 pixels are 20 points.
    assert.deepEqual(states(['zoom'], 1, [0, 5, 7, 10], 'zoomPoints'), [1, 20, 12, 1]);
  });
});

describe('hostile cards', () => {
  test('a damaged card that still reads plays without faults', () => {
    const good = cardText({
      scenes: [{ items: [box('a', StraightPath, { mode: 1, events: [{ tick: 3, actions: [{ do: 'add', item: box('b') }] }],
        clicks: [{ do: 'scene', scene: 0 }, { do: 'freeze', target: 'b' }] })] }],
    });
    const fields = good.split(';');
    for (const garbage of ['-1', '0', '7', '65535', '2147483647']) {
      for (let i = 0; i < fields.length; ++i) {
        const damaged = [...fields];
        damaged[i] = garbage;
        let card;
        try {
          card = V.parseCard(damaged.join(';'));
        } catch (error) {
          assert.ok(error instanceof V.CardError);
          continue;
        }
        const player = new V.Player(card);
        player.start();
        for (let t = 0; t < 60; ++t) {
          player.tick();
          if (t % 7 === 0) player.click([t * 3, 0]);
        }
      }
    }
  });
});
