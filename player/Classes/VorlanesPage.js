// Puts a player on every player element of the page: a canvas of the stage size that plays the element's card.
(function (V) {
  'use strict';

  const TickInterval = 40;
  // A late or sleeping timer (a hidden tab) makes up at most a second of ticks; the rest is let go.
  const MaxCatchUp = 1000 / TickInterval;

  function parseSize(value, fallback) {
    const size = parseInt(value, 10);
    return size > 0 && size <= 4096 ? size : fallback;
  }

  function cardText(element) {
    for (const param of element.querySelectorAll('param')) {
      if ((param.getAttribute('name') || '').trim().toLowerCase() === 'card') return param.getAttribute('value');
    }
    return null;
  }

  /** The address to open, or null: only web and mail addresses, and addresses relative to the page. */
  function safeAddress(text, relative, baseUrl) {
    const address = String(text).trim();
    if (!address) return null;
    let url;
    try {
      url = new URL(address, baseUrl);
    } catch {
      return null;
    }
    const hasScheme = /^[a-z][a-z0-9+.-]*:/i.test(address);
    const base = new URL(baseUrl);
    // An address without a scheme stays with the page: "//host/x" and "\\host\share" name another machine.
    if (!hasScheme && (url.protocol !== base.protocol || url.host !== base.host)) return null;
    if (['http:', 'https:', 'mailto:'].includes(url.protocol)) return url.href;
    return relative && !hasScheme ? url.href : null;
  }

  /** How many ticks are due at `now`, and when the next one is; ticks keep to their schedule unless far behind. */
  function catchUp(nextTick, now) {
    if (now < nextTick) return [0, nextTick];
    const due = Math.floor((now - nextTick) / TickInterval) + 1;
    return due > MaxCatchUp ? [MaxCatchUp, now + TickInterval] : [due, nextTick + due * TickInterval];
  }

  class PagePlayer {
    constructor(element) {
      this.element = element;
      const width = parseSize(element.getAttribute('width'), 468);
      const height = parseSize(element.getAttribute('height'), 60);
      this.canvas = document.createElement('canvas');
      this.canvas.width = width;
      this.canvas.height = height;
      this.canvas.className = 'vorlanes-stage';
      this.canvas.style.display = 'block';
      element.appendChild(this.canvas);
      this.context = this.canvas.getContext('2d');
      this.baseUrl = document.baseURI;
      this.pictures = new Map();
      this.sounds = new V.SoundBox((file) => this.mediaAddress(file));
      this.pointer = null;
      this.timer = null;
      this.ticks = 0;
      this.start(cardText(element));
    }

    fail(message) {
      console.error(`Vorlanes: ${message}`);
      this.stop();
      this.player = null;
      this.context.fillStyle = '#ffffff';
      this.context.fillRect(0, 0, this.canvas.width, this.canvas.height);
      this.element.dataset.vorlanesState = 'failed';
    }

    async start(text) {
      this.element.dataset.vorlanesState = 'loading';
      if (text == null) return this.fail('the player element has no "Card" parameter');
      try {
        const card = V.parseCard(text);
        const textHost = V.canvasTextHost(this.context);
        this.textHost = textHost;
        this.player = new V.Player(card, {
          measureText: textHost.measureText,
          lineHeight: textHost.lineHeight,
          playSound: (file, loop) => this.sounds.play(file, loop),
          stopSounds: () => this.sounds.stop(),
          openAddress: (url, frame, relative) => this.openAddress(url, frame, relative),
        });
      } catch (error) {
        return this.fail(`the card cannot be played: ${error.message}`);
      }
      await this.loadMedia();
      this.attachMouse();
      this.guard(() => this.player.start());
      if (!this.player) return;
      this.draw();
      this.element.dataset.vorlanesState = 'playing';
      this.nextTick = performance.now() + TickInterval;
      this.schedule();
    }

    async loadMedia() {
      const files = new Set();
      const sounds = new Set();
      for (const scene of this.player.scenes) {
        if (scene.stage.image) files.add(scene.stage.image);
        for (const item of scene.items) {
          if (!item) continue;
          if (!item.isDummy && !item.record.isText) files.add(item.graphic.record.file);
          for (const action of [...item.events.flatMap((event) => event.actions), ...item.userEvents]) {
            if (action.record.code === 6 && action.record.choice !== 0) sounds.add(action.record.text);
          }
        }
      }
      sounds.forEach((file) => this.sounds.preload(file));
      const loads = [...files].map(async (file) => {
        this.pictures.set(file, await V.loadPicture(this.mediaAddress(file)));
      });
      await Promise.all(loads);
    }

    /** Where a medium of the card is: beside the page, or among the element's own media (the preview's). */
    mediaAddress(file) {
      const media = this.element.vorlanesMedia;
      if (media && Object.prototype.hasOwnProperty.call(media, file)) return media[file];
      return new URL(file, this.baseUrl).href;
    }

    /** Runs a step of play; a fault in it ends play instead of the page. */
    guard(step) {
      try {
        step();
      } catch (error) {
        this.fail(`play stopped: ${error.message}`);
      }
    }

    schedule() {
      if (!this.player) return;
      this.timer = setTimeout(() => this.onTimer(), Math.max(0, this.nextTick - performance.now()));
    }

    stop() {
      clearTimeout(this.timer);
      this.timer = null;
    }

    onTimer() {
      const [due, next] = catchUp(this.nextTick, performance.now());
      for (let i = 0; i < due && this.player; ++i) this.guard(() => this.player.tick());
      if (!this.player) return;
      this.nextTick = next;
      this.ticks += due;
      if (due > 0) this.draw();
      this.schedule();
    }

    draw() {
      V.drawScene(this.context, this.player, this.pictures, this.textHost);
      this.updateCursor();
    }

    stagePoint(event) {
      const rect = this.canvas.getBoundingClientRect();
      const x = ((event.clientX - rect.left) * this.canvas.width) / (rect.width || 1);
      const y = ((event.clientY - rect.top) * this.canvas.height) / (rect.height || 1);
      return [Math.floor(x), Math.floor(y)];
    }

    attachMouse() {
      this.canvas.addEventListener('mousemove', (event) => {
        this.pointer = this.stagePoint(event);
        this.updateCursor();
      });
      this.canvas.addEventListener('mouseleave', () => {
        this.pointer = null;
        this.updateCursor();
      });
      this.canvas.addEventListener('mousedown', () => this.sounds.wake());
      this.canvas.addEventListener('mouseup', (event) => {
        if (event.button !== 0 || !this.player) return;
        const scene = this.player.scene;
        this.guard(() => this.player.click(this.stagePoint(event)));
        // Within a scene the result shows with the next tick, which first moves what the click brought on stage.
        if (this.player && this.player.scene !== scene) this.draw();
      });
    }

    /** Over an item that takes clicks, the pointer shows it. */
    updateCursor() {
      const item = this.player && this.pointer && this.player.hitTestClickable(this.pointer);
      this.canvas.style.cursor = item && item.hasUserEvents ? 'pointer' : 'default';
    }

    openAddress(text, frame, relative) {
      const url = safeAddress(text, relative, this.baseUrl);
      if (!url) return console.warn(`Vorlanes: the address "${text}" is not opened`);
      const target = frame.trim();
      if (!target || target === '_self') window.location.assign(url);
      else if (target === '_blank') window.open(url, '_blank', 'noopener');
      else window.open(url, target);
    }
  }

  function startPlayers() {
    for (const element of document.querySelectorAll('.vorlanes-player')) {
      if (!element.vorlanesPlayer) element.vorlanesPlayer = new PagePlayer(element);
    }
  }

  V.safeAddress = safeAddress;
  V.catchUp = catchUp;
  V.PagePlayer = PagePlayer;
  V.startPlayers = startPlayers;
  V.TickInterval = TickInterval;
  V.MaxCatchUp = MaxCatchUp;
})((globalThis.Vorlanes = globalThis.Vorlanes || {}));
