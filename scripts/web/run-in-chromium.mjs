// Runs a test page in Debian's headless Chromium and exits with the code the page reports:
//
//   node scripts/web/run-in-chromium.mjs --page DIR/NAME.html [--dpr 2] [--size 390x844 --touch]
//                                        [--timeout SECONDS] [--arg=ARG]...
//
// Each --arg is passed on in the page's address (?arg=ARG), where the test page gives it to
// the program as a command-line argument.
// DIR is served on 127.0.0.1 by a server of the run's own. The page sees two functions:
// window.quendelhofDriver(commandJson) resolves to the result as JSON (driver-commands.mjs: the
// protocol's trusted clicks, taps and keys, the clipboard, the accessibility tree, screenshots,
// files served beside the page, which lie in a folder of the run's own and never in DIR), and
// window.quendelhofExit(code) ends the run. The page's console goes to this program's
// stdout (console.error and console.warn to stderr). A page error, a crash or the timeout ends
// the run with 1.
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';

import { loadPuppeteer, startChromium } from './chromium.mjs';
import { driverCommands } from './driver-commands.mjs';
import { startStaticServer } from './static-server.mjs';

function fail(message) {
  console.error(`run-in-chromium: ${message}`);
  process.exit(2);
}

await loadPuppeteer().catch((error) => fail(error.message));

function parsed(config) {
  try {
    return parseArgs(config);
  } catch (error) {
    return fail(error.message);
  }
}

function options() {
  const { values } = parsed({
    options: {
      page: { type: 'string' },
      dpr: { type: 'string', default: '1' },
      size: { type: 'string', default: '800x600' },
      touch: { type: 'boolean', default: false },
      timeout: { type: 'string', default: '240' },
      arg: { type: 'string', multiple: true, default: [] },
    },
  });
  if (!values.page) {
    fail('usage: run-in-chromium.mjs --page DIR/NAME.html [--dpr N] [--size WxH] [--touch]');
  }
  const size = /^(\d+)x(\d+)$/.exec(values.size);
  const dpr = Number(values.dpr);
  const timeout = Number(values.timeout);
  if (!size || !(dpr > 0) || !(timeout > 0)) {
    fail(`bad --size, --dpr or --timeout: ${values.size} ${values.dpr} ${values.timeout}`);
  }
  return {
    page: path.resolve(values.page),
    width: Number(size[1]),
    height: Number(size[2]),
    dpr,
    touch: values.touch,
    timeoutMs: timeout * 1000,
    args: values.arg,
  };
}

function forwardConsole(message) {
  const toError = message.type() === 'error' || message.type() === 'warn';
  const out = toError ? process.stderr : process.stdout;
  for (const line of message.text().split('\n')) {
    out.write(line + '\n');
  }
}

async function run(settings) {
  const overlay = mkdtempSync(path.join(os.tmpdir(), 'quendelhof-served-'));
  const server = await startStaticServer(path.dirname(settings.page), overlay);
  let chromium;
  let finished;
  const ended = new Promise((resolve) => {
    finished = resolve;
  });
  // The first end counts; what follows it (the page closing with the browser) is not news.
  let over = false;
  const end = (code, message) => {
    if (over) {
      return;
    }
    over = true;
    if (message) {
      console.error(`run-in-chromium: ${message}`);
    }
    finished(code);
  };
  const timer = setTimeout(
    () => end(1, `the page did not end within ${settings.timeoutMs / 1000} s`),
    settings.timeoutMs,
  );
  try {
    chromium = await startChromium(settings, new URL(server.url).origin);
    const { page, session } = chromium;
    await session.send('Accessibility.enable');

    page.on('console', forwardConsole);
    page.on('pageerror', (error) => end(1, `page error: ${error.message ?? error}`));
    page.on('error', (error) => end(1, `the page crashed: ${error.message ?? error}`));
    page.on('close', () => end(1, 'the page closed before it reported its end'));

    const perform = driverCommands(page, session, { ...settings, overlay });
    await page.exposeFunction('quendelhofDriver', async (commandJson) => {
      try {
        return JSON.stringify(await perform(JSON.parse(commandJson)));
      } catch (error) {
        console.error(`run-in-chromium: driver: ${error.message} (${commandJson})`);
        throw error;
      }
    });
    await page.exposeFunction('quendelhofExit', (code) => {
      if (Number.isInteger(code) && code >= 0 && code <= 255) {
        end(code);
      } else {
        end(1, `the page ended with ${JSON.stringify(code)}, not an exit code`);
      }
    });

    const query = new URLSearchParams(settings.args.map((arg) => ['arg', arg])).toString();
    const address =
      server.url + encodeURIComponent(path.basename(settings.page)) + (query ? `?${query}` : '');
    const response = await page.goto(address, { waitUntil: 'load' });
    if (!response?.ok()) {
      end(1, `${address}: HTTP ${response?.status()}`);
    }
  } catch (error) {
    end(1, error.message);
  }
  const code = await ended;
  clearTimeout(timer);
  // What the page logged just before its end arrives before the browser goes.
  await new Promise((resolve) => setTimeout(resolve, 50));
  await chromium?.close();
  await server.close();
  rmSync(overlay, { recursive: true, force: true });
  return code;
}

process.exit(await run(options()));
