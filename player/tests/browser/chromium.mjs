// Starts the system's Chromium through playwright-core for the browser tests. Needs playwright-core in the folder that
// VORLANES_NODE_MODULES names (./test.sh installs it) and a Chromium on the PATH.
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import path from 'node:path';

function findChromium() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {}
  }
  return null;
}

// The browser, or why it cannot start here as `skip` (then logged, for the test to be skipped with).
export async function launchChromium(extraArgs = []) {
  let chromium;
  try {
    chromium = createRequire(path.resolve(process.env.VORLANES_NODE_MODULES ?? '.', 'x'))('playwright-core').chromium;
  } catch (error) {
    throw new Error(`playwright-core is missing (run ./test.sh, which installs it): ${error.message}`);
  }
  const executablePath = findChromium();
  let launchError;
  try {
    if (executablePath)
      return { browser: await chromium.launch({ executablePath, args: ['--no-sandbox', ...extraArgs] }), skip: false };
  } catch (error) {
    launchError = error;
  }
  const skip = `Chromium cannot start here: ${launchError?.message.split('\n')[0] ?? 'not found'}`;
  console.log(skip);
  return { browser: null, skip };
}
