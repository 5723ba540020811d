// Builds what the editor's export writes, from small descriptions: the card's parameter text, tiny GIF pictures,
// AU sounds, and whole export folders.
import fs from 'node:fs';
import path from 'node:path';

/** The export's framing of value lines into the parameter text. */
export function frameLines(lines) {
  return lines
    .map((line) => {
      let text = String(line);
      if (text === '') text = '0';
      else if (text.startsWith("'")) text = text.slice(1, -1);
      return text.replace(/"|;|\/(?=[cq])/g, (c) => ({ '"': '/q', ';': '/c', '/': '/"' })[c]);
    })
    .join(';');
}

const ActionCodes = { replace: 1, add: 2, hide: 3, show: 3, freeze: 4, resume: 4, color: 5, play: 6, stop: 6,
  scene: 7, address: 8 };

/**
 * The parameter text of a card description. Items are { id, text | picture, points, speed, mode, tempo, events:
 * [{ tick, actions }], clicks: [actions] }; actions are { do: 'add' | 'replace' | 'show' | ..., item | target | ... }.
 * Items are numbered in the order written, the scene's placed items first, each added item after its adder.
 */
export function cardText(card) {
  const lines = [`${card.name ?? 'banner'}/ver970815`, card.scenes.length];
  for (const scene of card.scenes) {
    const order = [];
    const visit = (item) => {
      order.push(item);
      for (const action of [...(item.events ?? []).flatMap((e) => e.actions), ...(item.clicks ?? [])])
        if (action.item) visit(action.item);
    };
    scene.items.forEach(visit);
    const dummy = { id: '#dummy', picture: { file: 'Dummy.gif', width: 48, height: 48 }, points: [[176, 76]] };
    order.push(dummy);
    const indexOf = (id) => (id == null || id === 'background' ? -1 : order.findIndex((item) => item.id === id));
    const stage = { color: 0xffffff, image: null, tiled: true, borderColor: 0, borderWidth: 0, ...scene.stage };
    lines.push('S', scene.name ?? 'Scene', stage.color, stage.image ?? 0, stage.tiled ? 1 : 0, stage.borderColor,
      stage.borderWidth, order.length, scene.items.length + 1);
    const writeActions = (actions) => {
      lines.push(actions.length);
      for (const action of actions) {
        const code = ActionCodes[action.do];
        lines.push('A', code);
        switch (action.do) {
          case 'add':
          case 'replace':
            lines.push(0, 0, 0);
            writeItem(action.item);
            break;
          case 'hide':
          case 'show':
          case 'freeze':
          case 'resume':
            lines.push(action.do === 'show' || action.do === 'resume' ? 1 : 0, indexOf(action.target), 0);
            break;
          case 'color':
            lines.push(0, action.color, 0);
            break;
          case 'play':
            lines.push(1, action.loop ? 1 : 0, action.sound);
            break;
          case 'stop':
            lines.push(0, 0, action.sound);
            break;
          case 'scene':
            lines.push(0, action.scene, 0);
            break;
          case 'address':
            lines.push(action.relative ? 1 : 0, action.url.length, action.url + (action.frame ?? ''));
            break;
        }
      }
    };
    const writeItem = (item) => {
      const isText = !!item.text;
      const name = item.name ?? (isText ? item.text.lines[0] : item.id);
      lines.push(isText ? 'T' : 'G', isText ? `'${name}'` : name, order.indexOf(item), item.speed ?? 5);
      const points = item.points ?? [[0, 0]];
      lines.push(Math.floor(points.length / 2));
      for (const [x, y] of points) lines.push(x, y);
      lines.push(item.mode ?? 0, item.tempo ?? 1);
      const events = item.events ?? [];
      const clicks = item.clicks ?? [];
      lines.push(events.length + (clicks.length ? 1 : 0));
      for (const event of events) {
        lines.push(event.tick);
        writeActions(event.actions);
      }
      if (clicks.length) {
        lines.push(-1);
        writeActions(clicks);
      }
      if (isText) {
        const t = { color: 0, family: 'TimesRoman', pixels: 24, style: 0, spacing: 0, effects: [], ...item.text };
        lines.push(t.lines.length);
        t.lines.forEach((line, i) => lines.push(line === '' ? ' ' : `'${line}'`, t.offsets?.[i] ?? 0));
        lines.push(t.color, t.family, t.pixels, t.style, t.spacing);
        for (const effect of ['blink', 'wave', 'bungee', 'typewriter', 'zoom']) lines.push(t.effects.includes(effect) ? 1 : 0);
        lines.push(t.pixels - 1);
      } else {
        const p = item.picture;
        lines.push(p.file, 0, 0, p.width, p.height, (p.frames ?? 1) + (p.once ? '.1' : ''));
      }
    };
    scene.items.forEach(writeItem);
    writeItem(dummy);
  }
  return frameLines(lines);
}

/** A GIF of the picture: rows of palette indexes, with index 0 transparent when asked. */
export function gif(width, height, palette, indexes, transparent = false) {
  const colors = 128;
  const bytes = [...Buffer.from('GIF89a'), width & 255, width >> 8, height & 255, height >> 8, 0xf6, 0, 0];
  for (let i = 0; i < colors; ++i) {
    const rgb = palette[i] ?? 0;
    bytes.push((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
  }
  bytes.push(0x21, 0xf9, 4, transparent ? 1 : 0, 0, 0, 0, 0);
  bytes.push(0x2c, 0, 0, 0, 0, width & 255, width >> 8, height & 255, height >> 8, 0, 7);
  // Eight-bit codes throughout: a clear code before the table would grow past them.
  const codes = [];
  indexes.forEach((index, i) => {
    if (i % 120 === 0) codes.push(128);
    codes.push(index);
  });
  codes.push(129);
  for (let i = 0; i < codes.length; i += 255) {
    const block = codes.slice(i, i + 255);
    bytes.push(block.length, ...block);
  }
  bytes.push(0, 0x3b);
  return Buffer.from(bytes);
}

/** A picture of one colour, or a strip of frames of one colour each. */
export function solidGif(width, height, rgbs, transparentBorder = 0) {
  const frames = Array.isArray(rgbs) ? rgbs : [rgbs];
  const palette = [0x00ff00, ...frames];
  const indexes = [];
  for (let y = 0; y < height; ++y) {
    for (let f = 0; f < frames.length; ++f) {
      for (let x = 0; x < width; ++x) {
        const edge = x < transparentBorder || y < transparentBorder || x >= width - transparentBorder ||
          y >= height - transparentBorder;
        indexes.push(edge ? 0 : f + 1);
      }
    }
  }
  return gif(width * frames.length, height, palette, indexes, true);
}

/** An AU file of mu-law bytes at 8012 samples per second. */
export function au(bytes) {
  const header = Buffer.alloc(28);
  header.write('.snd', 0);
  header.writeUInt32BE(28, 4);
  header.writeUInt32BE(bytes.length, 8);
  header.writeUInt32BE(1, 12);
  header.writeUInt32BE(8012, 16);
  header.writeUInt32BE(1, 20);
  header.write('wvau', 24);
  return Buffer.concat([header, Buffer.from(bytes)]);
}

/** An export folder: the ".dsc", the page from the template and the media files. */
export function writeExport(folder, card, files = {}, { width = 400, height = 200, classesDir } = {}) {
  fs.mkdirSync(folder, { recursive: true });
  const text = cardText(card);
  const name = card.name ?? 'banner';
  fs.writeFileSync(path.join(folder, `${name}.dsc`), text);
  const escaped = text.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
  const page = [
    '<!DOCTYPE html>',
    '<html><head><meta charset="utf-8"><title>Vorlanes</title></head><body>',
    `<object class="vorlanes-player" width=${width} height=${height}>`,
    `<param name = "Card" value = "${escaped}">`,
    '</object>',
    '<script src="VorlanesPlayer.js"></script>',
    '</body></html>',
  ];
  fs.writeFileSync(path.join(folder, `${name}.html`), page.join('\r\n') + '\r\n');
  for (const [file, bytes] of Object.entries(files)) fs.writeFileSync(path.join(folder, file), bytes);
  if (classesDir) {
    for (const file of fs.readdirSync(classesDir)) fs.copyFileSync(path.join(classesDir, file), path.join(folder, file));
  }
  return text;
}
