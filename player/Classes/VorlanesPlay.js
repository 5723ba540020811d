// Plays a card tick by tick with the editor's rules: items on their paths, their timed and click events, and the
// actions those run. Nothing here draws, keeps time or makes a sound; the host does (see VorlanesPage.js).
(function (V) {
  'use strict';

  const OneTick = 0x10000;
  const MaxInt = 0x7fffffff;
  const Endless = -1;
  const PathKind = { Path: 0, Loop: 1, Return: 2 };

  const idiv = (a, b) => Math.trunc(a / b);
  const clampToInt = (n) => Math.max(-MaxInt, Math.min(MaxInt, n));
  /** The remainder with the dividend's sign. */
  const imod = (a, b) => a % b;
  /** The first whole tick at or after a time that is not negative. */
  const ceilTicks = (time) => Math.floor((time + OneTick - 1) / OneTick);

  /** Whether the event fires at that time already. The firings of a tick come last in the list. */
  function isDue(due, event, time) {
    for (let i = due.length - 1; i >= 0 && due[i][1] === time; --i) if (due[i][0] === event) return true;
    return false;
  }

  /** What the host does for the card: measuring texts, sounds, web addresses. */
  const SilentHost = {
    measureText: (font, text) => text.length * Math.max(1, Math.round(font.pixels / 2)),
    lineHeight: (font) => Math.round(font.pixels * 1.15),
    playSound() {},
    stopSounds() {},
    openAddress() {},
  };

  // Pixel sizes from points and back, as the editor measures texts at 96 dots per inch.
  const pointsToPixels = (points) => Math.min(Math.max(Math.round((points * 96) / 72), 1), 4096);
  const pixelsToPoints = (pixels) => Math.max(Math.round((pixels * 72) / 96), 1);

  class PictureGraphic {
    constructor(record, tempo) {
      this.record = record;
      this.width = record.width;
      this.height = record.height;
      this.frames = record.frames;
      this.loops = record.once ? 1 : 0;
      this.tempo = Math.max(tempo, 1);
      this.frame = 0;
    }

    reset() {
      this.frame = 0;
    }

    tick(ticks, item) {
      const played = item.frozen ? item.freezeTick : ticks - item.freezeShift;
      const frame = idiv(Math.max(played, 0), this.tempo);
      this.frame =
        this.loops > 0 && idiv(frame, this.frames) >= this.loops ? this.frames - 1 : frame % this.frames;
    }
  }

  class TextGraphic {
    constructor(record, delay, host, place) {
      this.record = record;
      this.place = place;
      this.lines = record.lines.map((line) => line.text);
      this.color = record.color;
      this.points = pixelsToPoints(record.pixelSize);
      this.delay = Math.max(delay, 1);
      const effects = record.effects;
      this.effects = effects;
      this.anyEffect = Object.values(effects).some(Boolean);
      this.typePos = 0;
      this.bungeeStep = 0;
      this.zoomPoints = 0;
      this.frame = 0;
      this.measure(host);
    }

    font(points = this.points) {
      const r = this.record;
      return { family: r.family, pixels: pointsToPixels(points), style: r.style };
    }

    lineWidth(host, font, line) {
      let width = 0;
      for (const character of line) width += host.measureText(font, character);
      return width + ([...line].length - 1) * this.record.spacing;
    }

    /** The block's size as the editor would measure it; only as good as the host's fonts, unless it knows the size. */
    measure(host) {
      const known = host.textSize && host.textSize(this.place.scene, this.place.index);
      if (known) {
        [this.width, this.height] = known;
        return;
      }
      const font = this.font();
      this.width = 0;
      for (const line of this.lines) {
        if (line) this.width = Math.max(this.width, this.lineWidth(host, font, line));
      }
      this.height = this.lines.length * host.lineHeight(font);
    }

    reset() {}

    tick(ticks) {
      const e = this.effects;
      if (e.bungee) {
        const step = idiv(ticks, this.delay) % 60;
        this.bungeeStep = Math.min(step, 60 - step) + 1;
      }
      if (e.typewriter || e.wave) this.typePos = idiv(ticks, this.delay) + 1;
      if (e.zoom) {
        const period = 10 * this.delay;
        const up = Math.min(ticks % period, period - (ticks % period));
        this.zoomPoints = Math.max(roundHalfEven((2 * up * this.points) / period), 1);
      }
    }
  }

  function roundHalfEven(x) {
    const r = Math.round(x);
    return Math.abs(x % 1) === 0.5 && r % 2 !== 0 ? r - 1 : r;
  }

  class Item {
    constructor(record, scene, host) {
      this.record = record;
      this.scene = scene;
      this.index = record.index;
      this.isDummy = !!record.isDummy;
      this.speed = record.speed;
      // The export's path modes: -1 played once, 0 endless (cycle or loop), 1 there and back.
      this.pathType = record.pathMode === 1 ? PathKind.Return : PathKind.Path;
      this.repeatCount = record.pathMode === -1 ? 0 : Endless;
      this.graphic = record.isText
        ? new TextGraphic(record.graphic, record.tempo, host, { scene: scene.index, index: record.index })
        : new PictureGraphic(record.graphic, record.tempo);
      this.hotSpot = [idiv(this.graphic.width, 2), idiv(this.graphic.height, 2)];
      // The export moves every point to the graphic's corner (a text's to its baseline); the path is the editor's.
      const baseline = record.isText ? playerBaseline(record.graphic) : 0;
      this.shift = [this.hotSpot[0], this.hotSpot[1] - baseline];
      this.controlPoints = record.points.map(([x, y]) => [V.wrap16(x + this.shift[0]), V.wrap16(y + this.shift[1])]);
      this.samples = this.controlPoints.length > 1 ? V.samplePath(this.controlPoints) : [];
      this.lengths = V.pathLengths(this.samples);
      this.pathLength = this.lengths.length ? this.lengths[this.lengths.length - 1] : 0;
      this.pause = 0;
      this.events = record.events.map((event) => ({ time: event.tick * OneTick, actions: [] }));
      this.userEvents = [];
      this.addAction = null;
      this.userAdded = false;
      this.start = 0;
      this.rewind();
    }

    get hasUserEvents() {
      return this.userEvents.length > 0;
    }

    /** Path with length and speed. */
    get travels() {
      return this.lengths.length > 0 && this.step > 0 && this.cycleLength > 0;
    }

    runsForward(cycle) {
      return this.pathType !== PathKind.Return || cycle % 2 === 0;
    }

    get lastSample() {
      return this.samples.length - 1;
    }

    /** Where the graphic's corner is drawn. */
    get corner() {
      return [this.position[0] - this.hotSpot[0], this.position[1] - this.hotSpot[1]];
    }

    rewind() {
      this.graphic.reset();
      this.step = this.speed * V.SubPixels;
      this.cycleLength = this.pathLength + this.pause * this.step;
      if (this.travels) {
        const lastTick = idiv((this.repeatCount + 1) * this.cycleLength, this.step);
        this.eventHorizon = this.repeatCount === Endless ? MaxInt : clampToInt(clampToInt(lastTick + 1) * OneTick);
        this.cycleTicks = clampToInt(idiv(this.cycleLength, this.step) + 1);
      } else {
        this.eventHorizon = 0;
        this.cycleTicks = 0;
      }
      this.cycle = 0;
      this.curSample = 0;
      this.forward = true;
      this.position = [...this.controlPoints[0]];
      this.offset = [0, 0];
      this.onStage = !this.addAction;
      this.start = 0;
      this.visible = this.onStage && !this.isDummy;
      this.visibleWhenFired = false;
      this.stopped = false;
      this.frozen = false;
      this.freezeShift = 0;
      this.freezeTick = 0;
    }

    moveToTime(tick) {
      const ticks = tick - this.start;
      if (ticks < 0 || !this.onStage) return;
      this.graphic.tick(ticks, this);
      if (this.stopped || !this.travels) return;

      const travelled = ticks * this.step;
      const cycle = idiv(travelled, this.cycleLength);
      const distance = imod(travelled, this.cycleLength);
      this.stopped = this.repeatCount >= 0 && cycle > this.repeatCount;
      this.cycle = this.stopped ? this.repeatCount : clampToInt(cycle);
      this.forward = this.runsForward(this.cycle);

      let place;
      if (this.stopped || distance > this.pathLength) {
        const sample = !this.forward || this.pathType === PathKind.Loop ? 0 : this.lastSample;
        place = [sample, this.samples[sample]];
      } else {
        place = this.forward ? this.placeFromStart(distance) : this.placeFromEnd(distance);
      }
      this.curSample = place[0];
      this.position = [place[1][0] + this.offset[0], place[1][1] + this.offset[1]];
    }

    placeFromStart(distance) {
      let sample = this.lastSample;
      while (sample > 0 && this.lengths[sample] > distance) --sample;
      if (sample === this.lastSample) return [sample, this.samples[sample]];
      const along = V.stepToward(this.samples[sample], this.samples[sample + 1], distance - this.lengths[sample]);
      return [sample, along];
    }

    placeFromEnd(distance) {
      const fromStart = this.pathLength - distance;
      let sample = 0;
      while (sample < this.lastSample && this.lengths[sample] < fromStart) ++sample;
      // On the way back the item stays on the last sample until it has come as far as the one before.
      if (sample === 0 || sample === this.lastSample) return [sample, this.samples[sample]];
      const along = V.stepToward(this.samples[sample], this.samples[sample - 1], this.lengths[sample] - fromStart);
      return [sample, along];
    }

    /** The events due at the tick, each with the play time its actions get, in firing order. */
    dueEvents(tick) {
      const due = [];
      if (!this.onStage || tick < this.start || this.events.length === 0) return due;
      const ticks = tick - this.start;
      if (this.travels) this.addPathEvents(due, ticks, ticks);
      if (this.eventHorizon !== MaxInt) this.addPlainTimeEvents(due, ticks, ticks);
      return due;
    }

    // An event belongs to a place on the path: each pass of the item over it fires it once. A path played a limited
    // number of times passes its events in its first cycle only; those from the horizon on fire by plain time.
    addPathEvents(due, from, to) {
      if (this.repeatCount !== Endless) return this.addPassEvents(due, 0, 0, idiv(this.cycleLength, this.step), from, to);
      for (let cycle = this.cycleAt(Math.max(from - 1, 0)); ; ) {
        const begin = this.cycleStartTick(cycle);
        if (begin > to) return;
        const end = this.cycleStartTick(cycle + 1);
        this.addPassEvents(due, cycle, begin, end, from, to);
        // The passes that lie wholly between two ticks fold into the tick after them. All those of one direction
        // fire alike there, so the first of each stands for the others.
        const next = this.cycleAt(end);
        for (let folded = cycle + 1; folded < Math.min(next, cycle + 3); ++folded)
          this.addPassEvents(due, folded, end, end, from, to);
        cycle = next;
      }
    }

    // A pass fires an event at the first tick at which it has reached the event's place, counted from the tick at
    // which the pass really begins, so that the actions get that very tick. An event beyond the last place the pass
    // shows fires at its last tick, which is also the first of the next pass. A pass that turns back on a return
    // path leaves its first place to the pass that ended there, unless it is shorter than a tick: its first place is
    // then its last as well. Passes that reach an event at the same tick fire it once.
    addPassEvents(due, cycle, begin, end, from, to) {
      const forward = this.runsForward(cycle);
      const turn = idiv(this.cycleLength, this.step) * OneTick;
      const turned = this.pathType === PathKind.Return && cycle > 0 && turn > 0;
      const pass = (event) => {
        const place = forward ? event.time : turn - event.time;
        if (place < 0 || (place === 0 && turned) || event.time >= this.eventHorizon) return;
        const tick = begin + Math.min(ceilTicks(place), end - begin);
        const firing = (this.start + tick) * OneTick;
        if (tick >= from && tick <= to && !isDue(due, event, firing)) due.push([event, firing]);
      };
      if (forward) this.events.forEach(pass);
      else for (let i = this.events.length - 1; i >= 0; --i) pass(this.events[i]);
    }

    cycleAt(ticks) {
      return idiv(ticks * this.step, this.cycleLength);
    }

    cycleStartTick(cycle) {
      return idiv(cycle * this.cycleLength + this.step - 1, this.step);
    }

    // Events of an item without a path, and those that lie beyond the end of its motion.
    addPlainTimeEvents(due, from, to) {
      for (const event of this.events) {
        if (event.time < this.eventHorizon) continue;
        const tick = ceilTicks(event.time);
        if (tick > to) return;
        if (tick >= from) due.push([event, (this.start + tick) * OneTick]);
      }
    }

    contains(point) {
      const [x, y] = this.corner;
      return point[0] >= x && point[0] < x + this.graphic.width && point[1] >= y && point[1] < y + this.graphic.height;
    }
  }

  // The player's font tables: the values for the sizes 1 to 16, 100, 200 and 270; between them straight lines.
  function fontTable(first, at100, at200, at270) {
    const values = [0, ...first];
    let from = first.length;
    for (const [to, value] of [[100, at100], [200, at200], [270, at270]]) {
      const span = to - from;
      for (let step = 1; step <= span; ++step)
        values[from + step] = values[from] + idiv((value - values[from]) * step + idiv(span, 2), span);
      from = to;
    }
    return values;
  }

  const FontMetrics = {
    TimesRoman: fontTable([1, 2, 3, 4, 4, 5, 6, 8, 10, 10, 11, 12, 12, 13, 13, 15], 90, 180, 241),
    Courier: fontTable([1, 2, 2, 3, 4, 5, 6, 6, 9, 9, 11, 12, 12, 13, 13, 14], 80, 160, 225),
    Helvetica: fontTable([1, 2, 3, 4, 5, 5, 6, 8, 9, 10, 11, 12, 13, 13, 14, 15], 90, 179, 244),
  };

  function playerBaseline(text) {
    const table = FontMetrics[text.family] || FontMetrics.TimesRoman;
    return text.pixelSize >= 1 && text.pixelSize <= 270 ? table[text.pixelSize] : 0;
  }

  class Action {
    constructor(record, owner, player) {
      this.record = record;
      this.owner = owner;
      this.player = player;
    }

    /** Unless the owner was hidden when its event fired. */
    play(tick) {
      if (this.owner.visibleWhenFired) this.perform(tick);
    }
  }

  class AddItem extends Action {
    perform(tick) {
      const item = this.item;
      if (!item.onStage) {
        item.onStage = true;
        item.start = tick;
      }
      item.visible = !item.isDummy;
    }
  }

  class ReplaceItem extends AddItem {
    perform(tick) {
      const item = this.item;
      const replaced = this.owner;
      if (item.userAdded) {
        // A click can come anywhere along the path: the replacement takes over from there.
        item.offset = [replaced.position[0] - item.controlPoints[0][0], replaced.position[1] - item.controlPoints[0][1]];
        item.position = [...replaced.position];
      }
      replaced.visible = false;
      super.perform(tick);
    }
  }

  /** Shows or hides an item, or the stage's picture. */
  class ShowItem extends Action {
    perform() {
      const shown = this.record.choice !== 0;
      if (this.target) this.target.visible = shown && !this.target.isDummy;
      else this.owner.scene.stage.imageHidden = !shown;
    }
  }

  class FreezeAnimation extends Action {
    perform(tick) {
      const target = this.target;
      if (!target) return;
      if (this.record.choice === 0) {
        target.frozen = true;
        if (target.freezeTick === 0) target.freezeTick = tick - target.start;
      } else if (target.frozen) {
        target.frozen = false;
        target.freezeShift = tick - target.start - target.freezeTick;
        target.freezeTick = 0;
      }
    }
  }

  class ChangeColor extends Action {
    perform() {
      this.owner.scene.stage.currentColor = this.record.number & 0xffffff;
    }
  }

  class Sound extends Action {
    perform() {
      const player = this.player;
      const file = this.record.text;
      if (this.record.choice !== 0) {
        const loop = this.record.number !== 0;
        if (!(loop && player.loopingSound === this)) player.host.playSound(file, loop);
        player.loopingSound = this;
        player.loopSoundName = file;
      } else if (player.loopSoundName === file) {
        player.host.stopSounds();
        player.loopingSound = null;
      }
    }
  }

  class GotoScene extends Action {
    perform() {
      const scene = this.player.scenes[this.record.number];
      if (scene) this.player.pendingScene = scene;
    }
  }

  class GotoAddress extends Action {
    perform() {
      const { choice, number, text } = this.record;
      const length = Math.max(0, Math.min(number, text.length));
      this.player.host.openAddress(text.slice(0, length), text.slice(length), choice !== 0);
    }
  }

  const ActionClasses = {
    1: ReplaceItem,
    2: AddItem,
    3: ShowItem,
    4: FreezeAnimation,
    5: ChangeColor,
    6: Sound,
    7: GotoScene,
    8: GotoAddress,
  };

  class Scene {
    constructor(record, index) {
      this.record = record;
      this.index = index;
      this.stage = { ...record.stage, currentColor: record.stage.color, imageHidden: false };
      this.items = [];
    }

    resetPlayState() {
      this.stage.currentColor = this.stage.color;
      this.stage.imageHidden = false;
    }
  }

  /** One card in play. */
  class Player {
    constructor(card, host = SilentHost) {
      this.card = card;
      this.host = { ...SilentHost, ...host };
      this.scenes = card.scenes.map((record, index) => new Scene(record, index));
      this.scenes.forEach((scene) => this.buildItems(scene));
      this.scene = this.scenes[0];
      this.playFrame = 0;
      this.pendingScene = null;
      this.loopingSound = null;
      this.loopSoundName = null;
    }

    buildItems(scene) {
      scene.items = scene.record.items.map((record) => (record.missing ? null : new Item(record, scene, this.host)));
      const lookUp = (index) => (index >= 0 && index < scene.items.length ? scene.items[index] : null);
      const makeActions = (records, owner, isUserEvent) =>
        records.map((record) => {
          const Class = ActionClasses[record.code] || Action;
          const action = new Class(record, owner, this);
          if (record.item) {
            action.item = lookUp(record.item.index);
            action.item.addAction = action;
            action.item.userAdded = isUserEvent;
          }
          if (Class === ShowItem || Class === FreezeAnimation) action.target = lookUp(record.number);
          if (!action.perform) action.perform = () => {};
          return action;
        });
      for (const item of scene.items) {
        if (!item) continue;
        item.record.events.forEach((event, i) => (item.events[i].actions = makeActions(event.actions, item, false)));
        item.userEvents = makeActions(item.record.userEvents, item, true);
      }
    }

    /** The current scene's items, back to front. */
    get items() {
      return this.scene.items.filter(Boolean);
    }

    start() {
      this.loopingSound = null;
      this.enterScene();
      this.gotoPendingScene();
    }

    enterScene() {
      this.playFrame = 0;
      this.pendingScene = null;
      this.scene.resetPlayState();
      for (const item of this.items) item.rewind();
      this.fireItems(this.items, 0);
      // As at every later tick, the items move after the events: what tick 0 brings on stage shows its own tick 0.
      for (const item of this.items) item.moveToTime(0);
    }

    tick() {
      ++this.playFrame;
      this.fireItems(this.items, this.playFrame);
      if (this.pendingScene) return this.gotoPendingScene();
      for (const item of this.items) item.moveToTime(this.playFrame);
    }

    // Fires the events of the tick, back to front. An item that an action brings on stage after its turn has passed
    // fires in a further round, so that every item begins to fire at the tick it comes on stage.
    fireItems(waiting, tick) {
      for (let fired = true; fired; ) {
        fired = false;
        const passedOver = [];
        for (const item of waiting) {
          if (item.onStage) {
            this.fireTimeActions(item, tick);
            fired = true;
          } else {
            passedOver.push(item);
          }
        }
        waiting = passedOver;
      }
    }

    fireTimeActions(item, tick) {
      for (const [event, time] of item.dueEvents(tick)) this.playActions(item, event.actions, time);
    }

    playActions(item, actions, time) {
      // An action that hides the item does not silence those behind it in the list.
      item.visibleWhenFired = item.visible;
      const tick = Math.floor(time / OneTick);
      for (const action of actions) action.play(tick);
    }

    /** The topmost shown item whose rectangle holds the point. */
    hitTestClickable(point) {
      const items = this.items;
      for (let i = items.length - 1; i >= 0; --i) {
        if (items[i].visible && items[i].contains(point)) return items[i];
      }
      return null;
    }

    click(point) {
      const item = this.hitTestClickable(point);
      if (!item) return this.gotoPendingScene();
      const offStage = this.items.filter((other) => !other.onStage);
      this.playActions(item, item.userEvents, this.playFrame * OneTick);
      // What the click brings on stage fires its first events now, not a tick late.
      this.fireItems(offStage, this.playFrame);
      this.gotoPendingScene();
    }

    gotoPendingScene() {
      if (!this.pendingScene) return;
      this.scene = this.pendingScene;
      this.enterScene();
    }
  }

  V.OneTick = OneTick;
  V.Player = Player;
  V.Item = Item;
  V.SilentHost = SilentHost;
  V.FontMetrics = FontMetrics;
  V.pointsToPixels = pointsToPixels;
  V.pixelsToPoints = pixelsToPoints;
  V.roundHalfEven = roundHalfEven;
})((globalThis.Vorlanes = globalThis.Vorlanes || {}));
