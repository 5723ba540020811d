// Loads the player's classic scripts into this process, in the order in which the page's loader loads them.
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import { fileURLToPath } from 'node:url';

export const ClassesDir = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'Classes');

const loader = fs.readFileSync(path.join(ClassesDir, 'VorlanesPlayer.js'), 'utf8');
export const Parts = [...loader.match(/const Parts = \[([^\]]*)\]/)[1].matchAll(/'([^']+)'/g)].map((m) => m[1]);

for (const part of Parts) {
  const file = path.join(ClassesDir, part);
  vm.runInThisContext(fs.readFileSync(file, 'utf8'), { filename: file });
}

export default globalThis.Vorlanes;
