// First frame of the program's page beside the floor page, in headless Chromium (first-frame.sh
// puts the two sites together and calls this):
//
//   node bench/web/first-frame.mjs --root DIR --runs N [--trace] [--repeat N]
//
// DIR holds program/ (the site) and floor/ (the floor page as index.html), and perhaps earlier/
// (the site of another commit) and no-pictures/ (the site with its start pictures empty), served
// on 127.0.0.1.
// Each run is a first visit of one page, and with --repeat N that many repeat visits after it
// (visits says how). The first frame is taken the same way for every page and visit: from the
// start of the navigation until the frame after the window is shown has been painted, i.e. the
// task after that frame's requestAnimationFrame. The window is shown when its element loses
// `hidden`, which both pages do once every control holds its content: the program at the end of
// its start-up, when it waits for its first event (both pictures drawn, the button and the text
// box in place); the floor once its module has filled the canvas. Prints one line of JSON per
// visit:
//   {"page": "program", "round": 0, "visit": "first", "shown": ms, "frame": ms,
//    "contentfulPaint": ms, "files": [{"name": "quendelhof.wasm", "asked": ms, "arrived": ms}, ...]}
// ("visit": "repeat" for a repeat visit).
// With --trace each load is traced, which slows it, and its line holds where its main thread
// spent the time (main-thread.mjs): "mainThread": {"busy": ms, ...}.
import { existsSync } from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';

const here = path.dirname(new URL(import.meta.url).pathname);
const webScripts = path.join(here, '../../scripts/web');
const { startChromium } = await import(path.join(webScripts, 'chromium.mjs'));
const { startStaticServer } = await import(path.join(webScripts, 'static-server.mjs'));
const { traceCategories, mainThreadTo } = await import(path.join(here, 'main-thread.mjs'));

const { values } = parseArgs({
  options: {
    root: { type: 'string' },
    runs: { type: 'string', default: '21' },
    trace: { type: 'boolean', default: false },
    repeat: { type: 'string', default: '0' },
  },
});
const runs = Number(values.runs);
const repeats = Number(values.repeat);
if (!values.root || !(runs > 0) || !(repeats >= 0)) {
  console.error('usage: first-frame.mjs --root DIR [--runs N] [--trace] [--repeat N]');
  process.exit(2);
}

// The element that is the window, on each page. The program's site and the floor are always
// there; an earlier site and the site without its start pictures are timed too when
// first-frame.sh put them beside the others. Each page is served from the folder of its name.
const pages = [
  { name: 'program', window: '.tk-form' },
  { name: 'floor', window: '#window' },
  { name: 'earlier', window: '.tk-form' },
  { name: 'no-pictures', window: '.tk-form' },
].filter((page) => existsSync(path.join(values.root, page.name)));

// Runs in the page before any of its own scripts: waits for the window to be shown, then for
// the frame that shows it.
function watchFirstFrame(windowSelector) {
  let contentfulPaint = null;
  new PerformanceObserver((entries) => {
    for (const entry of entries.getEntries()) {
      if (entry.name === 'first-contentful-paint') contentfulPaint = entry.startTime;
    }
  }).observe({ type: 'paint', buffered: true });
  window.benchFirstFrame = new Promise((resolve) => {
    const observer = new MutationObserver((records) => {
      const shown = records.some((record) => record.target.matches?.(windowSelector) &&
                                             !record.target.hidden);
      if (!shown) return;
      observer.disconnect();
      const shownAt = performance.now();
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => {
          const frame = performance.now();
          performance.mark('bench-first-frame');
          // The contentful paint is reported a little after it happened.
          setTimeout(() => {
            const files = performance.getEntriesByType('resource').map((entry) => ({
              name: entry.name.split('/').pop(), asked: entry.startTime, arrived: entry.responseEnd,
            }));
            resolve({ shown: shownAt, frame, contentfulPaint, files });
          }, 200);
        };
        channel.port2.postMessage(null);
      });
    });
    observer.observe(document, { subtree: true, attributes: true, attributeFilter: ['hidden'] });
  });
}

// One load of the page in a new tab; checks that the page came as the visit expects
// (comesAs(response) is an error's text, or null).
async function loadIn(browser, page, url, comesAs) {
  const tab = await browser.newPage();
  try {
    await tab.setViewport({ width: screen.width, height: screen.height, deviceScaleFactor: 1 });
    await tab.evaluateOnNewDocument(watchFirstFrame, page.window);
    if (values.trace) await tab.tracing.start({ categories: traceCategories });
    const response = await tab.goto(url, { waitUntil: 'domcontentloaded' });
    const wrong = comesAs(response);
    if (wrong) throw new Error(`${page.name}: ${wrong}`);
    const timing = await tab.evaluate(() => window.benchFirstFrame);
    if (values.trace) {
      const trace = JSON.parse(Buffer.from(await tab.tracing.stop()).toString());
      timing.mainThread = mainThreadTo(trace.traceEvents);
    }
    return { tab, timing };
  } catch (error) {
    await tab.close();
    throw error;
  }
}

const fresh = (response) =>
  (response.status() !== 200 || response.fromCache() || response.fromServiceWorker()
    ? 'the page did not come fresh from the server' : null);

// Once the page's service worker is active and the server has heard nothing for a second, the
// worker's install and the manifest's check are over.
async function settle(tab, quietFor) {
  await tab.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  while (quietFor() < 1000) await new Promise((resolve) => setTimeout(resolve, 100));
}

// Each first visit comes from a server of its own on a new port: a new origin, of which neither
// the HTTP cache nor a service worker holds anything. The page opens in the profile's own
// context, as a player's first visit does (a private one would skip the manifest's
// installability check). Repeat visits follow on the same origin, each in a new tab of the same
// context, as a start from the home screen: after the first visit has settled, a site with a
// service worker is answered by it (the floor, which has none, by its server, with the HTTP
// cache's copies revalidated).
async function visits(browser, page, round) {
  let lastRequest = Date.now();
  const root = path.join(values.root, page.name);
  const withWorker = existsSync(path.join(root, 'sw.js'));
  const server = await startStaticServer(root, undefined, 0,
                                         { onRequest: () => { lastRequest = Date.now(); } });
  const results = [];
  try {
    const first = await loadIn(browser, page, server.url, fresh);
    try {
      results.push({ page: page.name, round, visit: 'first', ...first.timing });
      if (repeats > 0 && withWorker) await settle(first.tab, () => Date.now() - lastRequest);
    } finally {
      await first.tab.close();
    }
    const fromWorker = (response) =>
      (withWorker && !response.fromServiceWorker() ? 'the service worker did not answer the page'
        : null);
    for (let repeat = 0; repeat < repeats; ++repeat) {
      const again = await loadIn(browser, page, server.url, fromWorker);
      await again.tab.close();
      results.push({ page: page.name, round, visit: 'repeat', ...again.timing });
    }
  } finally {
    await server.close();
  }
  return results;
}

const screen = { width: 800, height: 600, dpr: 1, touch: false };
const chromium = await startChromium(screen, 'http://127.0.0.1');
try {
  const { browser } = chromium;
  // One load of each first, not counted: the files into the system's cache, the browser's own
  // start-up out of the way.
  for (const page of pages) await visits(browser, page, -1);
  for (let round = 0; round < runs; ++round) {
    for (let turn = 0; turn < pages.length; ++turn) {
      const page = pages[(round + turn) % pages.length];
      for (const visit of await visits(browser, page, round)) console.log(JSON.stringify(visit));
    }
  }
} finally {
  await chromium.close();
}
