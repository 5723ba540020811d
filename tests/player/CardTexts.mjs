// Prints the texts that the player reads from an export folder, as one JSON object: whether the page and the ".dsc"
// file carry the same card, and per scene its name and, per item, its name, its text lines and its addresses.
//     node CardTexts.mjs <player tools folder> <export folder>
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [toolsDir, folder] = process.argv.slice(2);
const { loadPlayer, decodeHtml, readCardText } = await import(pathToFileURL(path.join(toolsDir, 'trace.mjs')).href);
const V = loadPlayer();

const text = readCardText(folder);
const page = fs.readdirSync(folder).find((file) => file.endsWith('.html'));
const param = fs.readFileSync(path.join(folder, page), 'utf8').match(/<param name = "Card" value = "([^"]*)">/);

const addresses = (actions) =>
  actions.filter((a) => a.code === 8).map((a) => [a.text.slice(0, a.number), a.text.slice(a.number)]);
const card = V.parseCard(text);
const scenes = card.scenes.map((scene) => ({
  name: scene.name,
  items: scene.items
    .filter((item) => !item.missing && !item.isDummy)
    .map((item) => ({
      name: item.name,
      lines: item.isText ? item.graphic.lines.map((line) => line.text) : [],
      addresses: addresses(item.userEvents),
    })),
}));
process.stdout.write(JSON.stringify({ samePage: param !== null && decodeHtml(param[1]) === text, scenes }));
