#!/usr/bin/env node
// Plays an exported card in the browser-side player, without a browser, and writes what each tick shows:
//     node player/tools/trace.mjs <export folder> --ticks N [--click TICK:X:Y]... > trace.jsonl
// One JSON object a line from tick 0: the scene, the stage colour, every item of the scene (x, y of its corner,
// shown, frame, text colour; for a text also how far it is typed, its zoomed size and its bungee step), the sounds
// started and whether sound was stopped. Texts are measured roughly, as node has no fonts; --text-size gives the
// size of the text item at that index of that scene (the editor's, say).
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import { fileURLToPath } from 'node:url';

const classes = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'Classes');

export function loadPlayer() {
  const loader = fs.readFileSync(path.join(classes, 'VorlanesPlayer.js'), 'utf8');
  for (const [, part] of loader.match(/const Parts = \[([^\]]*)\]/)[1].matchAll(/'([^']+)'/g)) {
    const file = path.join(classes, part);
    vm.runInThisContext(fs.readFileSync(file, 'utf8'), { filename: file });
  }
  return globalThis.Vorlanes;
}

export function decodeHtml(text) {
  const named = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
  return text.replace(/&(#x[0-9a-f]+|#\d+|[a-z]+);/gi, (whole, code) => {
    if (code[0] !== '#') return named[code.toLowerCase()] ?? whole;
    return String.fromCodePoint(code[1] === 'x' || code[1] === 'X' ? parseInt(code.slice(2), 16) : Number(code.slice(1)));
  });
}

/** The card's text: the ".dsc" file of the folder, else the "Card" parameter of its page. */
export function readCardText(folder) {
  const files = fs.readdirSync(folder).sort();
  const dsc = files.find((file) => file.toLowerCase().endsWith('.dsc'));
  // The export writes both files in UTF-8.
  if (dsc) return fs.readFileSync(path.join(folder, dsc), 'utf8');
  const page = files.find((file) => /\.html?$/i.test(file));
  if (!page) throw new Error(`${folder} holds no ".dsc" file and no page`);
  const html = fs.readFileSync(path.join(folder, page), 'utf8');
  const param = html.match(/<param\s+name\s*=\s*"card"\s+value\s*=\s*"([^"]*)"/i);
  if (!param) throw new Error(`${page} has no "Card" parameter`);
  return decodeHtml(param[1]);
}

function parseArguments(args) {
  const options = { folder: null, ticks: 500, clicks: [], textSizes: new Map() };
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--ticks') options.ticks = Number(args[++i]);
    else if (args[i] === '--text-size') {
      const [scene, index, width, height] = (args[++i] ?? '').split(':').map(Number);
      if ([scene, index, width, height].some(Number.isNaN)) throw new Error('--text-size needs SCENE:INDEX:W:H');
      options.textSizes.set(`${scene}:${index}`, [width, height]);
    }
    else if (args[i] === '--click') {
      const [tick, x, y] = (args[++i] ?? '').split(':').map(Number);
      options.clicks.push({ tick, point: [x, y] });
    } else options.folder = args[i];
  }
  if (!options.folder || !(options.ticks >= 0) || options.clicks.some((c) => [c.tick, ...c.point].some(Number.isNaN)))
    throw new Error('usage: trace.mjs <export folder> --ticks N [--click TICK:X:Y]... [--text-size SCENE:INDEX:W:H]...');
  return options;
}

/** The trace lines of a card's text. */
export function trace(V, text, { ticks, clicks = [], textSizes = new Map() }) {
  let sounds = [];
  let stopped = false;
  const player = new V.Player(V.parseCard(text), {
    textSize: (scene, index) => textSizes.get(`${scene}:${index}`),
    playSound: (file) => sounds.push(file.replace(/\.au$/i, '')),
    stopSounds: () => (stopped = true),
  });
  const lines = [];
  for (let tick = 0; tick < ticks; ++tick) {
    if (tick === 0) player.start();
    for (const click of clicks) if (click.tick === tick) player.click(click.point);
    if (tick > 0) player.tick();
    const items = player.items
      .filter((item) => !item.isDummy)
      .map(({ corner, visible, graphic, record }) => {
        const shown = [...corner, visible ? 1 : 0, graphic.frame, record.isText ? graphic.color : 0];
        return record.isText ? [...shown, graphic.typePos, graphic.zoomPoints, graphic.bungeeStep] : shown;
      });
    const state = { tick, scene: player.scene.index, bg: player.scene.stage.currentColor, items, sounds, stop: stopped };
    lines.push(JSON.stringify(state));
    sounds = [];
    stopped = false;
  }
  return lines;
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  try {
    const options = parseArguments(process.argv.slice(2));
    const lines = trace(loadPlayer(), readCardText(options.folder), options);
    process.stdout.write(lines.map((line) => line + '\n').join(''));
  } catch (error) {
    console.error(error.message);
    process.exit(1);
  }
}
