// The player's drawing as it was before it drew texts in runs: every character by itself. Not shipped: the tick
// benchmark holds the page's frames against it.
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
    const fontMetrics = (font) => {
      const key = cssFont(font);
      if (!metrics.has(key)) {
        context.font = key;
        const m = context.measureText('Wg');
        const ascent = Math.round(m.fontBoundingBoxAscent ?? font.pixels * 0.9);
        const descent = Math.round(m.fontBoundingBoxDescent ?? font.pixels * 0.25);
        metrics.set(key, { ascent, height: ascent + descent, widths: new Map() });
      }
      return metrics.get(key);
    };
    return {
      measureText(font, text) {
        const m = fontMetrics(font);
        if (!m.widths.has(text)) {
          context.font = cssFont(font);
          m.widths.set(text, Math.round(context.measureText(text).width));
        }
        return m.widths.get(text);
      },
      lineHeight: (font) => fontMetrics(font).height,
      ascent: (font) => fontMetrics(font).ascent,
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

  // Character by character, so that the effects can move, enlarge and colour single characters.
  function drawText(context, item, text) {
    const g = item.graphic;
    const e = g.effects;
    const zooming = e.zoom;
    const font = g.font(zooming ? g.zoomPoints : g.points);
    font.points = zooming ? g.zoomPoints : g.points;
    const lineHeight = text.lineHeight(font);
    let [x0, y] = item.corner;
    if (zooming) y += V.roundHalfEven((g.height - lineHeight * g.lines.length) * 0.5);
    context.textBaseline = 'alphabetic';
    // Setting a font or a colour costs the browser more than drawing a character: both are set only when they change.
    let shownFont = null;
    let shownColor = null;
    let typed = 0;
    g.lines.forEach((line, index) => {
      const shift = zooming ? idiv(g.width - g.lineWidth(text, font, line), 2) : g.record.lines[index].offset;
      let x = x0 + shift;
      let column = 0;
      for (const character of line) {
        ++typed;
        ++column;
        if (e.typewriter && typed > g.typePos) break;
        let shown = font;
        const fromCrest = Math.abs(typed - g.typePos);
        if (e.wave && fromCrest <= 1) {
          const points = font.points * (3 - fromCrest);
          shown = { ...g.font(points), points };
        }
        const raise = 2 * (idiv(shown.points, 2) - idiv(font.points, 2));
        if (e.bungee) x += column * g.bungeeStep;
        const css = cssFont(shown);
        if (css !== shownFont) context.font = shownFont = css;
        const color = cssColor(e.blink ? randomColor() : g.color);
        if (color !== shownColor) context.fillStyle = shownColor = color;
        context.fillText(character, x, y - raise + text.ascent(shown));
        x += text.measureText(shown, character) + g.record.spacing;
      }
      y += lineHeight;
    });
  }

  /** The whole frame: background, border, then the items from back to front. */
  function drawScene(context, player, pictures, text) {
    const stage = player.scene.stage;
    const [width, height] = [context.canvas.width, context.canvas.height];
    context.save();
    drawBackground(context, stage, stage.image && pictures.get(stage.image), width, height);
    drawBorder(context, stage);
    for (const item of player.items) {
      if (!item.visible || item.isDummy) continue;
      if (item.record.isText) drawText(context, item, text);
      else drawPicture(context, item, pictures.get(item.graphic.record.file));
    }
    context.restore();
  }

  V.cssFont = cssFont;
  V.cssColor = cssColor;
  V.canvasTextHost = canvasTextHost;
  V.drawScene = drawScene;
})((globalThis.Vorlanes = globalThis.Vorlanes || {}));
