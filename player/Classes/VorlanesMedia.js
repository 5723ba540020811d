// The card's pictures (GIF files) and sounds (Sun AU files of 8-bit mu-law) beside the page.
(function (V) {
  'use strict';

  /** G.711 mu-law byte to a linear 16-bit sample. */
  function muLawToLinear(byte) {
    const u = ~byte & 0xff;
    const magnitude = ((((u & 0x0f) << 3) + 0x84) << ((u >> 4) & 7)) - 0x84;
    return u & 0x80 ? -magnitude : magnitude;
  }

  const MuLawTable = Float32Array.from({ length: 256 }, (_, byte) => muLawToLinear(byte) / 32768);

  /** The samples of an AU file as floats; throws on anything but mono or multi-channel mu-law. */
  function decodeAu(buffer) {
    const view = new DataView(buffer);
    if (buffer.byteLength < 24 || view.getUint32(0) !== 0x2e736e64) throw new Error('not an AU file');
    const offset = view.getUint32(4);
    const declared = view.getUint32(8);
    const encoding = view.getUint32(12);
    const rate = view.getUint32(16);
    const channels = view.getUint32(20);
    if (encoding !== 1) throw new Error(`AU encoding ${encoding} is not mu-law`);
    if (channels < 1 || channels > 8 || rate < 1 || offset > buffer.byteLength) throw new Error('damaged AU header');
    const available = buffer.byteLength - offset;
    const size = declared === 0xffffffff ? available : Math.min(declared, available);
    const frames = Math.floor(size / channels);
    const bytes = new Uint8Array(buffer, offset, frames * channels);
    const samples = Array.from({ length: channels }, () => new Float32Array(frames));
    for (let i = 0; i < frames; ++i) {
      for (let c = 0; c < channels; ++c) samples[c][i] = MuLawTable[bytes[i * channels + c]];
    }
    return { rate, samples };
  }

  function loadPicture(url) {
    return new Promise((resolve) => {
      const picture = new Image();
      picture.onload = () => resolve(picture);
      picture.onerror = () => {
        console.warn(`Vorlanes: the picture ${url} could not be loaded`);
        resolve(null);
      };
      picture.src = url;
    });
  }

  /** Pages opened from disk may not fetch; an XMLHttpRequest sometimes still may. */
  async function loadBytes(url) {
    try {
      const response = await fetch(url);
      if (!response.ok) throw new Error(`HTTP ${response.status}`);
      return await response.arrayBuffer();
    } catch (error) {
      return new Promise((resolve, reject) => {
        const request = new XMLHttpRequest();
        request.open('GET', url);
        request.responseType = 'arraybuffer';
        request.onload = () => (request.response && request.status < 400 ? resolve(request.response) : reject(error));
        request.onerror = () => reject(error);
        request.send();
      });
    }
  }

  /** One sound at a time, as the editor plays them; a new one replaces the one that plays. */
  class SoundBox {
    /** `resolve` gives the address of a sound file; a text is the address that the files lie beside. */
    constructor(resolve) {
      this.resolve = typeof resolve === 'function' ? resolve : (file) => new URL(file, resolve).href;
      this.context = null;
      this.buffers = new Map();
      this.playing = null;
    }

    audio() {
      if (!this.context) {
        const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
        if (!Context) return null;
        this.context = new Context();
      }
      return this.context;
    }

    /** Browsers keep sound off until the user has done something on the page. */
    wake() {
      const context = this.audio();
      if (context && context.state === 'suspended') context.resume().catch(() => {});
    }

    preload(file) {
      if (this.buffers.has(file)) return this.buffers.get(file);
      const loading = loadBytes(this.resolve(file))
        .then((bytes) => {
          const context = this.audio();
          if (!context) return null;
          const { rate, samples } = decodeAu(bytes);
          const buffer = context.createBuffer(samples.length, Math.max(samples[0].length, 1), rate);
          samples.forEach((channel, c) => buffer.copyToChannel(channel, c));
          return buffer;
        })
        .catch((error) => {
          console.warn(`Vorlanes: the sound ${file} could not be loaded (${error.message})`);
          return null;
        });
      this.buffers.set(file, loading);
      return loading;
    }

    play(file, loop) {
      this.stop();
      const started = {};
      this.playing = started;
      this.preload(file).then((buffer) => {
        const context = this.audio();
        if (!buffer || !context || this.playing !== started) return;
        // A sound that was due while sound was off is dropped; a loop starts when sound comes on.
        if (context.state !== 'running' && !loop) return;
        const source = context.createBufferSource();
        source.buffer = buffer;
        source.loop = loop;
        source.connect(context.destination);
        source.start();
        started.source = source;
      });
    }

    stop() {
      if (this.playing && this.playing.source) this.playing.source.stop();
      this.playing = null;
    }
  }

  V.muLawToLinear = muLawToLinear;
  V.decodeAu = decodeAu;
  V.loadPicture = loadPicture;
  V.SoundBox = SoundBox;
})((globalThis.Vorlanes = globalThis.Vorlanes || {}));
