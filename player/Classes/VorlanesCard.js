// Reads a card's parameter text: the fields between the semicolons, and the records of scenes, items and actions.
(function (V) {
  'use strict';

  /** A text that cannot be a card. */
  class CardError extends Error {}

  // A field holds its semicolons as "/c" and its double quotes as "/q", read from the left. A bare double quote is
  // dropped: the export puts one behind a slash that the text itself follows with "c" or "q" ("/cgi-bin" comes as
  // '/"cgi-bin'), so that every text arrives whole.
  function decodeField(field) {
    let text = '';
    for (let i = 0; i < field.length; ++i) {
      const c = field[i];
      if (c === '/' && (field[i + 1] === 'c' || field[i + 1] === 'q')) text += field[++i] === 'c' ? ';' : '"';
      else if (c !== '"') text += c;
    }
    return text;
  }

  /** What the export makes of a text, so that decodeField gives it back. */
  function encodeField(text) {
    return text.replace(/"|;|\/(?=[cq])/g, (c) => ({ '"': '/q', ';': '/c', '/': '/"' })[c]);
  }

  function splitFields(text) {
    return String(text).split(';').map(decodeField);
  }

  // Nested records (items added by actions of added items) deeper than this are not from the editor.
  const MaxDepth = 64;

  class FieldReader {
    constructor(fields) {
      this.fields = fields;
      this.pos = 0;
    }

    left() {
      return this.fields.length - this.pos;
    }

    text(what) {
      if (this.pos >= this.fields.length) throw new CardError(`the text ends where ${what} should be`);
      return this.fields[this.pos++];
    }

    int(what, min = -0x80000000, max = 0x7fffffff) {
      const field = this.text(what);
      if (!/^\s*[-+]?\d+\s*$/.test(field)) throw new CardError(`${what} is not a number: "${field.slice(0, 40)}"`);
      const value = Number(field);
      if (value < min || value > max) throw new CardError(`${what} is out of range: ${value}`);
      return value;
    }

    /** A number that the editor wrote with its locale's decimal separator. */
    float(what) {
      const field = this.text(what).trim().replace(',', '.');
      if (!/^[-+]?\d+(\.\d+)?([eE][-+]?\d+)?$/.test(field)) throw new CardError(`${what} is not a number`);
      return Number(field);
    }

    /** A count of records that each take at least `fieldsEach` fields. */
    count(what, fieldsEach) {
      const count = this.int(what, 0);
      if (count * fieldsEach > this.left()) throw new CardError(`${what} ${count} is more than the text holds`);
      return count;
    }

    letter(expected) {
      const found = this.text(`record "${expected}"`);
      if (found !== expected) throw new CardError(`record "${expected}" expected, found "${found.slice(0, 40)}"`);
    }
  }

  function readStage(reader) {
    const color = reader.int('stage colour') & 0xffffff;
    const picture = reader.text('background picture');
    return {
      color,
      image: picture === '0' || picture === '' ? null : picture,
      tiled: reader.int('tile flag') !== 0,
      borderColor: reader.int('border colour') & 0xffffff,
      borderWidth: reader.int('border width'),
    };
  }

  function readPicture(reader) {
    const file = reader.text('picture file');
    reader.int('picture x');
    reader.int('picture y');
    const width = reader.int('frame width', 0, 0xffff);
    const height = reader.int('frame height', 0, 0xffff);
    const frames = reader.float('frame count');
    if (!(frames >= 0 && frames <= 0xffff)) throw new CardError('frame count is out of range');
    // A tenth on the count says the frames play once.
    return { kind: 'picture', file, width, height, frames: Math.max(Math.floor(frames), 1), once: frames % 1 !== 0 };
  }

  const EffectNames = ['blink', 'wave', 'bungee', 'typewriter', 'zoom'];

  function readText(reader) {
    const lines = [];
    for (let count = reader.count('line count', 2); count > 0; --count) {
      const text = reader.text('text line');
      // An empty line comes as a single blank.
      lines.push({ text: text === ' ' ? '' : text, offset: reader.int('line offset') });
    }
    const text = {
      kind: 'text',
      lines,
      color: reader.int('text colour') & 0xffffff,
      family: reader.text('font family'),
      pixelSize: reader.int('font size', 1, 4096),
      style: reader.int('font style'),
      spacing: reader.int('letter spacing', -1000, 1000),
      effects: {},
    };
    for (const name of EffectNames) text.effects[name] = reader.int(`effect ${name}`) !== 0;
    text.playerFontSize = reader.int('player font size') + 1;
    return text;
  }

  function readAction(reader, depth) {
    reader.letter('A');
    const action = {
      code: reader.int('action code'),
      choice: reader.int('action value'),
      number: reader.int('action number'),
      text: reader.text('action text'),
    };
    if (action.code === 1 || action.code === 2) action.item = readItem(reader, depth + 1);
    return action;
  }

  function readActions(reader, depth) {
    const actions = [];
    for (let count = reader.count('action count', 5); count > 0; --count) actions.push(readAction(reader, depth));
    return actions;
  }

  function readItem(reader, depth) {
    if (depth > MaxDepth) throw new CardError('items are nested too deeply');
    const letter = reader.text('item record');
    if (letter !== 'G' && letter !== 'T') throw new CardError(`item record expected, found "${letter.slice(0, 40)}"`);
    const item = {
      isText: letter === 'T',
      name: reader.text('item name'),
      index: reader.int('item index', 0),
      speed: reader.int('speed', 0, 0xffff),
      points: [],
    };
    const segments = reader.count('segment count', 4);
    // Each point comes as the graphic's corner, which lies beyond the 16 bits of a point near their ends.
    for (let i = 0; i <= 2 * segments; ++i) {
      const x = reader.int('point x');
      item.points.push([x, reader.int('point y')]);
    }
    item.pathMode = reader.int('path mode');
    item.tempo = reader.int('tempo');
    item.events = [];
    item.userEvents = [];
    for (let count = reader.count('event count', 2); count > 0; --count) {
      const tick = reader.int('event time', -1, 0x7fff);
      // The click events come as one more event, at time -1.
      if (tick === -1) item.userEvents.push(...readActions(reader, depth));
      else item.events.push({ tick, actions: readActions(reader, depth) });
    }
    item.graphic = item.isText ? readText(reader) : readPicture(reader);
    return item;
  }

  /** Every item's record in its place of the scene's list; the scene's last placed item is the editor's dummy. */
  function placeItems(scene, placed) {
    const items = new Array(scene.itemCount).fill(null);
    const place = (item) => {
      if (item.index >= items.length || items[item.index])
        throw new CardError(`item index ${item.index} is taken or out of range`);
      items[item.index] = item;
      for (const action of [...item.events.flatMap((event) => event.actions), ...item.userEvents]) {
        if (action.item) place(action.item);
      }
    };
    placed.forEach(place);
    const dummy = placed[placed.length - 1];
    dummy.isDummy = true;
    scene.items = items.map((item, index) => item || { missing: true, index });
  }

  function readScene(reader) {
    reader.letter('S');
    const scene = { name: reader.text('scene name'), stage: readStage(reader) };
    scene.itemCount = reader.int('item count', 1, reader.left());
    const placed = [];
    for (let count = reader.int('placed item count', 1, scene.itemCount); count > 0; --count)
      placed.push(readItem(reader, 0));
    placeItems(scene, placed);
    return scene;
  }

  /** The card of a parameter text. Throws CardError. */
  function parseCard(text) {
    const reader = new FieldReader(splitFields(text));
    const header = reader.text('header');
    const version = header.lastIndexOf('/ver');
    if (version < 0) throw new CardError('the header is missing');
    const card = { name: header.slice(0, version), version: header.slice(version + 4), scenes: [] };
    for (let count = reader.count('scene count', 8); count > 0; --count) card.scenes.push(readScene(reader));
    if (card.scenes.length === 0) throw new CardError('the card has no scene');
    return card;
  }

  V.CardError = CardError;
  V.decodeField = decodeField;
  V.encodeField = encodeField;
  V.splitFields = splitFields;
  V.parseCard = parseCard;
})((globalThis.Vorlanes = globalThis.Vorlanes || {}));
