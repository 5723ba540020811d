// Draws a scene of a card in play on a canvas's 2D context, as the editor's stage shows it.
(function (V) {
  'use strict';

  const idiv = (a, b) => Math.trunc(a / b);

  const Families = {
    TimesRoman: '"Liberation Serif", "Times New Roman", Times, serif',
    Helvetica: '"Liberation Sans", Arial, Helvetica, sans-serif',
    Courier: '"Liberation Mono", "Courier New", Courier, monospace',
  };

  function cssFont(font) {
    const italic = font.style & 2 ? 'italic ' : '';
    const bold = font.style & 1 ? 'bold ' : '';
    return `${italic}${bold}${font.pixels}px ${Families[font.family] || Families.TimesRoman}`;
  }

  function cssColor(rgb) {
    return '#' + (rgb & 0xffffff).toString(16).padStart(6, '0');
  }

  /** Text measures on a 2D context, in whole pixels as the editor's hinted fonts give them. */
  function canvasTextHost(drawing) {
    // Measured on a context of its own, so that the drawing context keeps the font the drawing gave it.
    const context = drawing.canvas.ownerDocument?.createElement('canvas').getContext('2d') ?? drawing;
    const metrics = new Map();
    /** The measures of one font: its line's ascent and height, and its texts' widths and ink. */
    const measures = (font) => {
      const css = cssFont(font);
      if (!metrics.has(css)) {
        context.font = css;
        const m = context.measureText('Wg');
        const ascent = Math.round(m.fontBoundingBoxAscent ?? font.pixels * 0.9);
        const descent = Math.round(m.fontBoundingBoxDescent ?? font.pixels * 0.25);
        const widths = new Map();
        const inks = new Map();
        metrics.set(css, {
          css,
          ascent,
          height: ascent + descent,
          width(text) {
            if (!widths.has(text)) {
              context.font = css;
              widths.set(text, Math.round(context.measureText(text).width));
            }
            return widths.get(text);
          },
          /** The pixels a character's glyph covers around its pen at the baseline: left, top, right, bottom. */
          ink(character) {
            if (!inks.has(character)) {
              context.font = css;
              const box = context.measureText(character);
              // Without the glyph's own box, one that surely holds it.
              const width = Math.ceil(box.width);
              inks.set(character, [
                Math.floor(-(box.actualBoundingBoxLeft ?? font.pixels)),
                Math.floor(-(box.actualBoundingBoxAscent ?? 2 * font.pixels)),
                Math.ceil(box.actualBoundingBoxRight ?? width + font.pixels),
                Math.ceil(box.actualBoundingBoxDescent ?? font.pixels),
              ]);
            }
            return inks.get(character);
          },
        });
      }
      return metrics.get(css);
    };
    return {
      measureText: (font, text) => measures(font).width(text),
      lineHeight: (font) => measures(font).height,
      ascent: (font) => measures(font).ascent,
      measures,
    };
  }

  function randomColor() {
    let color = 0;
    for (let channel = 0; channel < 3; ++channel) color = (color << 8) | Math.floor(Math.random() * 256);
    return color;
  }

  function drawBackground(context, stage, picture, width, height) {
    context.fillStyle = cssColor(stage.currentColor);
    context.fillRect(0, 0, context.canvas.width, context.canvas.height);
    if (stage.imageHidden || !picture || !picture.width || !picture.height) return;
    if (!stage.tiled) {
      context.drawImage(picture, idiv(width - picture.width, 2), idiv(height - picture.height, 2));
      return;
    }
    for (let y = 0; y < height; y += picture.height) {
      for (let x = 0; x < width; x += picture.width) context.drawImage(picture, x, y);
    }
  }

  function drawBorder(context, stage) {
    const width = stage.borderWidth;
    const [w, h] = [context.canvas.width, context.canvas.height];
    context.fillStyle = cssColor(stage.borderColor);
    if (width > idiv(w, 2) || width > idiv(h, 2)) {
      context.fillRect(0, 0, w, h);
    } else if (width > 0) {
      context.fillRect(0, 0, w, width);
      context.fillRect(0, h - width, w, width);
      context.fillRect(0, 0, width, h);
      context.fillRect(w - width, 0, width, h);
    }
  }

  function drawPicture(context, item, picture) {
    const g = item.graphic;
    if (!picture || !g.width || !g.height) return;
    const [x, y] = item.corner;
    context.drawImage(picture, g.frame * g.width, 0, g.width, g.height, x, y, g.width, g.height);
  }

  /**
   * A text as it shows at this tick, in runs of characters that share font, colour and baseline, each character at
   * its own place, as the editor groups them. Blinking picks the characters' colours here, in the editor's order.
   */
  function textRuns(item, text) {
    const g = item.graphic;
    const e = g.effects;
    const zooming = e.zoom;
    const font = g.font(zooming ? g.zoomPoints : g.points);
    font.points = zooming ? g.zoomPoints : g.points;
    const measures = text.measures(font);
    let [x0, y] = item.corner;
    if (zooming) y += V.roundHalfEven((g.height - measures.height * g.lines.length) * 0.5);
    const runs = [];
    let typed = 0;
    g.lines.forEach((line, index) => {
      const shift = zooming ? idiv(g.width - g.lineWidth(text, font, line), 2) : g.record.lines[index].offset;
      let x = x0 + shift;
      let column = 0;
      let run = null;
      for (const character of line) {
        ++typed;
        ++column;
        if (e.typewriter && typed > g.typePos) break;
        let shown = font;
        let shownMeasures = measures;
        const fromCrest = Math.abs(typed - g.typePos);
        if (e.wave && fromCrest <= 1) {
          const points = font.points * (3 - fromCrest);
          shown = { ...g.font(points), points };
          shownMeasures = text.measures(shown);
        }
        const raise = 2 * (idiv(shown.points, 2) - idiv(font.points, 2));
        if (e.bungee) x += column * g.bungeeStep;
        const color = e.blink ? randomColor() : g.color;
        const baseline = y - raise + shownMeasures.ascent;
        if (!run || run.measures !== shownMeasures || run.color !== color || run.baseline !== baseline) {
          run = { measures: shownMeasures, color, x, baseline, characters: [], offsets: [] };
          runs.push(run);
        }
        run.characters.push(character);
        run.offsets.push(x - run.x);
        x += shownMeasures.width(character) + g.record.spacing;
      }
      y += measures.height;
    });
    return runs;
  }

  // Setting a font or a colour costs the browser more than drawing a character: the pen sets both only when they
  // change.
  function penFor(context) {
    let shownFont = null;
    let shownColor = null;
    return (run) => {
      if (run.measures.css !== shownFont) context.font = shownFont = run.measures.css;
      const color = cssColor(run.color);
      if (color !== shownColor) context.fillStyle = shownColor = color;
    };
  }

  function drawCharacters(context, run) {
    run.characters.forEach((character, k) => context.fillText(character, run.x + run.offsets[k], run.baseline));
  }

  // Fewer characters are drawn faster one by one than copied from a picture.
  const ShortestRunPicture = 3;
  const MaxRunPictures = 2000;

  /**
   * Pictures of the runs of text that show again and again (most texts stand still, or repeat their effects), each
   * drawn once, character by character, as the page would draw it, and then copied: copying a run costs less than
   * drawing its characters. A run gets its picture when it shows for the second time, so that runs that show once
   * (a typewriter's lines as they grow) cost no picture.
   */
  class RunPictures {
    constructor(document) {
      this.document = document;
      this.pictures = new Map();
      this.seen = new Set();
    }

    /** The run's picture and where its top left corner goes, or null when the run is to be drawn as it is. */
    pictureOf(run) {
      if (run.characters.length < ShortestRunPicture || !this.document) return null;
      const key = `${run.measures.css}|${run.color}|${run.characters.join('')}|${run.offsets.join(',')}`;
      let picture = this.pictures.get(key);
      if (picture) {
        // The most recently used stay when the oldest go.
        this.pictures.delete(key);
        this.pictures.set(key, picture);
        return picture;
      }
      if (!this.seen.has(key)) {
        if (this.seen.size >= MaxRunPictures) this.seen.clear();
        this.seen.add(key);
        return null;
      }
      picture = this.drawPicture(run);
      if (this.pictures.size >= MaxRunPictures) this.pictures.delete(this.pictures.keys().next().value);
      this.pictures.set(key, picture);
      return picture;
    }

    drawPicture(run) {
      let [left, top, right, bottom] = [Infinity, Infinity, -Infinity, -Infinity];
      run.characters.forEach((character, k) => {
        const [l, t, r, b] = run.measures.ink(character);
        left = Math.min(left, run.offsets[k] + l);
        top = Math.min(top, t);
        right = Math.max(right, run.offsets[k] + r);
        bottom = Math.max(bottom, b);
      });
      // A pixel more on every side, for what smoothing may shade there.
      [left, top, right, bottom] = [left - 1, top - 1, right + 1, bottom + 1];
      const canvas = this.document.createElement('canvas');
      canvas.width = Math.max(right - left, 1);
      canvas.height = Math.max(bottom - top, 1);
      const context = canvas.getContext('2d');
      context.font = run.measures.css;
      context.fillStyle = cssColor(run.color);
      drawCharacters(context, { ...run, x: -left, baseline: -top });
      return { canvas, left, top };
    }
  }

  // The glyph masks of a font come in eight shades, after the text colour's luminance with each channel cut to its
  // three highest bits.
  function luminanceShade(rgb) {
    const cut = (channel) => {
      const bits = (rgb >> channel) & 0xe0;
      return bits | (bits >> 3) | (bits >> 6);
    };
    return ((cut(16) * 54 + cut(8) * 183 + cut(0) * 19) >> 8) >> 5;
  }

  const GlyphAtlasWidth = 512;
  const MaxGlyphMasks = 4000;

  let premultiplied = null;

  /**
   * The channel values to put with each coverage so that the canvas keeps what drawing the text itself keeps there:
   * the browser keeps a text colour's channel scaled by coverage + 1 in 256ths, rounded down, and the value put is
   * premultiplied into that. Indexed by coverage * 256 + channel.
   */
  function premultipliedChannels() {
    if (!premultiplied) {
      premultiplied = new Uint8Array(256 * 256);
      for (let coverage = 1; coverage < 256; ++coverage) {
        for (let channel = 0; channel < 256; ++channel) {
          const kept = (channel * (coverage + 1)) >> 8;
          premultiplied[coverage * 256 + channel] = Math.min(255, Math.ceil((kept * 255) / coverage - 0.5));
        }
      }
    }
    return premultiplied;
  }

  /**
   * Blinking characters take a colour of their own every frame, and the browser draws text in a colour it has not
   * used lately much slower than it copies a picture. Each glyph's coverage is drawn once per font and shade (the
   * browser's glyph edges depend on the colour's shade only); every frame the blinking glyphs are coloured into one
   * picture, in strips of neighbours that share no pixel, and each strip is copied from it.
   */
  class BlinkingGlyphs {
    constructor(document) {
      this.document = document;
      this.masks = new Map();
      this.atlas = null;
      this.pixels = null;
      this.strips = [];
    }

    /** The glyph's coverage, drawn in a grey of the shade, cut to its ink, and where that lies from the pen. */
    maskOf(measures, character, shade) {
      const key = `${measures.css}|${shade}|${character}`;
      let mask = this.masks.get(key);
      if (mask === undefined) {
        mask = this.drawMask(measures, character, shade);
        if (this.masks.size >= MaxGlyphMasks) this.masks.delete(this.masks.keys().next().value);
        this.masks.set(key, mask);
      }
      return mask;
    }

    drawMask(measures, character, shade) {
      if (!character.trim()) return null;
      // A pixel more on every side, for what smoothing may shade there.
      const [l, t, r, b] = measures.ink(character);
      const [left, top, width, height] = [l - 1, t - 1, r - l + 2, b - t + 2];
      if (width <= 0 || height <= 0) return null;
      const canvas = this.document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      const context = canvas.getContext('2d', { willReadFrequently: true });
      const grey = (shade << 5) | (shade << 2) | (shade >> 1);
      context.font = measures.css;
      context.fillStyle = `rgb(${grey}, ${grey}, ${grey})`;
      context.fillText(character, -left, -top);
      const rgba = context.getImageData(0, 0, width, height).data;
      let [x0, y0, x1, y1] = [width, height, 0, 0];
      for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
          if (!rgba[4 * (y * width + x) + 3]) continue;
          [x0, y0] = [Math.min(x0, x), Math.min(y0, y)];
          [x1, y1] = [Math.max(x1, x + 1), Math.max(y1, y + 1)];
        }
      }
      if (x0 >= x1) return null;
      const alpha = new Uint8Array((x1 - x0) * (y1 - y0));
      for (let y = y0, i = 0; y < y1; ++y) {
        for (let x = x0; x < x1; ++x) alpha[i++] = rgba[4 * (y * width + x) + 3];
      }
      return { alpha, left: left + x0, top: top + y0, width: x1 - x0, height: y1 - y0 };
    }

    /**
     * The frame's blinking glyphs of a text, in strips of neighbours on one baseline whose pixels do not touch, each
     * with the glyphs' colours and places within it; all are coloured at once by fillAtlas().
     */
    place(runs) {
      const strips = [];
      let strip = null;
      for (const run of runs) {
        const shade = luminanceShade(run.color);
        run.characters.forEach((character, k) => {
          const glyph = this.maskOf(run.measures, character, shade);
          if (!glyph) return;
          const left = run.x + run.offsets[k] + glyph.left;
          const top = run.baseline + glyph.top;
          if (!strip || strip.baseline !== run.baseline || left < strip.right) {
            strip = { baseline: run.baseline, left, top, right: left, bottom: top, glyphs: [] };
            strips.push(strip);
          }
          strip.glyphs.push({ mask: glyph, color: run.color, left, top });
          strip.top = Math.min(strip.top, top);
          strip.right = left + glyph.width;
          strip.bottom = Math.max(strip.bottom, top + glyph.height);
        });
      }
      this.strips.push(...strips);
      return strips;
    }

    /** Colours the strips placed since the last frame into the atlas, each at a place of its own. */
    fillAtlas() {
      const atlasWidth = Math.max(GlyphAtlasWidth, ...this.strips.map((strip) => strip.right - strip.left));
      let [x, y, rowHeight] = [0, 0, 0];
      for (const strip of this.strips) {
        const [width, height] = [strip.right - strip.left, strip.bottom - strip.top];
        if (x + width > atlasWidth) [x, y, rowHeight] = [0, y + rowHeight, 0];
        [strip.x, strip.y] = [x, y];
        x += width;
        rowHeight = Math.max(rowHeight, height);
      }
      const height = y + rowHeight;
      if (!height) return;
      if (!this.atlas || this.atlas.width < atlasWidth || this.atlas.height < height) {
        this.atlas = this.document.createElement('canvas');
        this.atlas.width = Math.max(atlasWidth, this.atlas?.width ?? 0);
        this.atlas.height = Math.max(height, this.atlas?.height ?? 0);
        this.atlasContext = this.atlas.getContext('2d', { willReadFrequently: true });
        this.pixels = this.atlasContext.createImageData(this.atlas.width, this.atlas.height);
      }
      const data = this.pixels.data;
      const stride = this.atlas.width;
      const channels = premultipliedChannels();
      for (const strip of this.strips) {
        for (let row = strip.y; row < strip.y + strip.bottom - strip.top; ++row) {
          const at = 4 * (row * stride + strip.x);
          data.fill(0, at, at + 4 * (strip.right - strip.left));
        }
        for (const { mask, color, left, top } of strip.glyphs) {
          const [red, green, blue] = [(color >> 16) & 0xff, (color >> 8) & 0xff, color & 0xff];
          const [x, y] = [strip.x + left - strip.left, strip.y + top - strip.top];
          for (let row = 0, from = 0; row < mask.height; ++row) {
            let at = 4 * ((y + row) * stride + x);
            for (let column = 0; column < mask.width; ++column, at += 4) {
              const coverage = mask.alpha[from++];
              if (!coverage) continue;
              const scaled = coverage << 8;
              data[at] = channels[scaled + red];
              data[at + 1] = channels[scaled + green];
              data[at + 2] = channels[scaled + blue];
              data[at + 3] = coverage;
            }
          }
        }
      }
      this.atlasContext.putImageData(this.pixels, 0, 0, 0, 0, stride, height);
      this.strips = [];
    }

    draw(context, strips) {
      for (const { x, y, left, top, right, bottom } of strips) {
        const [width, height] = [right - left, bottom - top];
        context.drawImage(this.atlas, x, y, width, height, left, top, width, height);
      }
    }
  }

  /**
   * The run in parts whose characters' glyphs share no pixel. Where glyphs overlap, the later one has to be drawn over
   * the page as it stands: drawn over the earlier one in a picture first, their shared pixels could come out a shade
   * off.
   */
  function separateGlyphs(run) {
    const parts = [];
    let part = null;
    let right = -Infinity;
    run.characters.forEach((character, k) => {
      const [left, , width] = run.measures.ink(character);
      const x = run.offsets[k];
      if (!part || x + left < right) {
        part = { ...run, x: run.x + x, characters: [], offsets: [] };
        parts.push(part);
        right = -Infinity;
      }
      part.characters.push(character);
      part.offsets.push(run.x + x - part.x);
      right = Math.max(right, x + width);
    });
    return parts;
  }

  function drawText(context, runs, pen, pictures) {
    for (const run of runs) {
      for (const part of separateGlyphs(run)) {
        const picture = pictures.pictureOf(part);
        if (picture) {
          context.drawImage(picture.canvas, part.x + picture.left, part.baseline + picture.top);
        } else {
          pen(part);
          drawCharacters(context, part);
        }
      }
    }
  }

  const drawings = new WeakMap();

  /** What a context keeps from frame to frame: the pictures of runs, and the blinking characters' glyphs. */
  function drawingOf(context) {
    if (!drawings.has(context)) {
      const document = context.canvas.ownerDocument;
      drawings.set(context, { pictures: new RunPictures(document), blinking: new BlinkingGlyphs(document) });
    }
    return drawings.get(context);
  }

  /** The whole frame: background, border, then the items from back to front. */
  function drawScene(context, player, pictures, text) {
    const stage = player.scene.stage;
    const [width, height] = [context.canvas.width, context.canvas.height];
    const drawing = drawingOf(context);
    // The texts' runs first, so that all blinking characters of the frame are coloured at once.
    const shown = player.items.filter((item) => item.visible && !item.isDummy);
    const texts = shown.map((item) => {
      if (!item.record.isText) return null;
      const runs = textRuns(item, text);
      return item.graphic.effects.blink ? { strips: drawing.blinking.place(runs) } : { runs };
    });
    drawing.blinking.fillAtlas();
    context.save();
    drawBackground(context, stage, stage.image && pictures.get(stage.image), width, height);
    drawBorder(context, stage);
    context.textBaseline = 'alphabetic';
    const pen = penFor(context);
    shown.forEach((item, index) => {
      const shownText = texts[index];
      if (shownText?.strips) drawing.blinking.draw(context, shownText.strips);
      else if (shownText) drawText(context, shownText.runs, pen, drawing.pictures);
      else drawPicture(context, item, pictures.get(item.graphic.record.file));
    });
    context.restore();
  }

  V.cssFont = cssFont;
  V.cssColor = cssColor;
  V.canvasTextHost = canvasTextHost;
  V.drawScene = drawScene;
})((globalThis.Vorlanes = globalThis.Vorlanes || {}));
