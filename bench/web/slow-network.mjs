// A table played on the page over a slow network, in headless Chromium (slow-network.sh puts the
// sites together and calls this):
//
//   node bench/web/slow-network.mjs --root DIR --rounds N --latency MS[,MS...]
//                                   [--throughput KBIT] [--settle]
//
// DIR holds program/ (the site) and perhaps earlier/ (the site of another commit). The network
// is the DevTools protocol's Network.emulateNetworkConditions, for the page and for its service
// worker alike (the worker is held at its start until it is slowed too): each request waits the
// latency before its answer's headers come; the throughput is unlimited unless given (kbit/s,
// down and up). Each round serves each site on a new origin and plays one table there twice
// (table-play.mjs): a first visit, the page fresh from the server in the profile's own context,
// played as soon as its window is ready (while the worker it registers installs itself, unless
// --settle waits for the install to end and the network to be quiet); then a repeat visit, a new
// tab on the same origin with the worker in control. Prints one line of JSON per visit:
//   {"site": "program", "latency": 150, "visit": "first", "controlled": false,
//    "deal": {"ms": 312.4, "pictures": 8}, "two": {...}, "one": {...}}
import path from 'node:path';
import { existsSync } from 'node:fs';
import { parseArgs } from 'node:util';

const here = path.dirname(new URL(import.meta.url).pathname);
const webScripts = path.join(here, '../../scripts/web');
const { startChromium } = await import(path.join(webScripts, 'chromium.mjs'));
const { startStaticServer } = await import(path.join(webScripts, 'static-server.mjs'));
const { onEveryServiceWorker } = await import(path.join(here, 'worker-sessions.mjs'));
const { watchTable, playTable, waitForWindow } = await import(path.join(here, 'table-play.mjs'));

const { values } = parseArgs({
  options: {
    root: { type: 'string' },
    rounds: { type: 'string', default: '7' },
    latency: { type: 'string', default: '150,50' },
    throughput: { type: 'string', default: '' },
    settle: { type: 'boolean', default: false },
  },
});
const rounds = Number(values.rounds);
const latencies = values.latency.split(',').map(Number);
const throughput = values.throughput ? Number(values.throughput) * 1000 / 8 : -1;
if (!values.root || !(rounds > 0) || !latencies.every((ms) => ms >= 0) || !(throughput > 0 ||
    throughput === -1)) {
  console.error('usage: slow-network.mjs --root DIR [--rounds N] [--latency MS,...] ' +
                '[--throughput KBIT] [--settle]');
  process.exit(2);
}
const sites = ['program', 'earlier'].filter((name) => existsSync(path.join(values.root, name)));

const screen = { width: 800, height: 600, dpr: 1, touch: false };
let network = null;
const slowDown = async (session) => {
  await session.send('Network.enable');
  await session.send('Network.emulateNetworkConditions', network);
};

// The time since the server last heard a request, to see that the worker's install is done.
function quietness() {
  let last = Date.now();
  return { onRequest: () => { last = Date.now(); }, quietFor: () => Date.now() - last };
}

async function settle(tab, server, quietMs) {
  await tab.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  while (server.quietFor() < quietMs) await new Promise((resolve) => setTimeout(resolve, 100));
}

async function openTab(browser, url) {
  const tab = await browser.newPage();
  await tab.setViewport({ width: screen.width, height: screen.height, deviceScaleFactor: 1 });
  await slowDown(await tab.createCDPSession());
  await tab.evaluateOnNewDocument(watchTable);
  const response = await tab.goto(url, { waitUntil: 'domcontentloaded', timeout: 120000 });
  return { tab, response };
}

// Both visits of one round on one site, on an origin of their own.
async function visitTwice(browser, site, latency) {
  const heard = quietness();
  const server = await startStaticServer(path.join(values.root, site), undefined, 0,
                                         { onRequest: heard.onRequest });
  server.quietFor = heard.quietFor;
  const results = [];
  try {
    const first = await openTab(browser, server.url);
    try {
      if (first.response.fromServiceWorker() || first.response.fromCache()) {
        throw new Error(`${site}: the first visit did not come fresh from the server`);
      }
      if (values.settle) {
        await waitForWindow(first.tab);
        await settle(first.tab, server, 1000);
      }
      results.push({ site, latency, visit: 'first', ...await playTable(first.tab) });
      await settle(first.tab, server, 1000);
    } finally {
      await first.tab.close();
    }
    const repeat = await openTab(browser, server.url);
    try {
      if (!repeat.response.fromServiceWorker()) {
        throw new Error(`${site}: the repeat visit was not answered by the service worker`);
      }
      results.push({ site, latency, visit: 'repeat', ...await playTable(repeat.tab) });
    } finally {
      await repeat.tab.close();
    }
  } finally {
    await server.close();
  }
  return results;
}

const chromium = await startChromium(screen, 'http://127.0.0.1');
try {
  const { browser } = chromium;
  await onEveryServiceWorker(browser, slowDown);
  for (const latency of latencies) {
    network = { offline: false, latency, downloadThroughput: throughput,
                uploadThroughput: throughput };
    // One round of each first, not counted: the browser's own start-up out of the way.
    if (latency === latencies[0]) {
      for (const site of sites) await visitTwice(browser, site, latency);
    }
    for (let round = 0; round < rounds; ++round) {
      for (let turn = 0; turn < sites.length; ++turn) {
        const site = sites[(round + turn) % sites.length];
        for (const visit of await visitTwice(browser, site, latency)) {
          console.log(JSON.stringify({ round, ...visit }));
        }
      }
    }
  }
} finally {
  await chromium.close();
}
