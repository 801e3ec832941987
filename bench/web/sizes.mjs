// What a first visit of the page loads through one table, in headless Chromium (sizes.sh calls
// this):
//
//   node bench/web/sizes.mjs --site DIR [--settle SECONDS] [--play settled|at-once]
//
// The site is served on 127.0.0.1 behind a proxy of this program's own that counts what the
// server sends for each path, whoever asks: the page, its service worker, or the browser itself
// (a manifest icon, say). The protocol records every request of the page and of its service
// worker (the worker is held at its start until its requests are watched, so its install is
// seen). The page opens, then one table is played by trusted clicks (table-play.mjs: the deal,
// both bonus cards): once the service worker is active and nothing was asked for during the
// settle time (settled, the default), or as soon as the window is ready, while the worker
// installs itself (at-once). The visit ends when the worker is active and nothing was asked
// for during the settle time. Prints one line of JSON per request, then one per path the server
// sent:
//   {"by": "page", "url": "quendelhof.wasm", "status": 200, "encoded": bytes, "cache": "",
//    "encoding": ""}
//   {"server": "quendelhof.wasm", "requests": 2, "bytes": bytes, "headers": bytes, "compressed": 0}
// encoded is what came for the request, headers included; cache is where the answer came from
// when not from the network; encoding the answer's Content-Encoding. The server's bytes are the
// bodies it sent, its headers the status lines and headers, compressed the answers it sent with
// a Content-Encoding.
import http from 'node:http';
import path from 'node:path';
import { parseArgs } from 'node:util';

const here = path.dirname(new URL(import.meta.url).pathname);
const webScripts = path.join(here, '../../scripts/web');
const { startChromium } = await import(path.join(webScripts, 'chromium.mjs'));
const { startStaticServer } = await import(path.join(webScripts, 'static-server.mjs'));
const { onEveryServiceWorker } = await import(path.join(here, 'worker-sessions.mjs'));
const { watchTable, playTable, waitForWindow } = await import(path.join(here, 'table-play.mjs'));

const { values } = parseArgs({
  options: {
    site: { type: 'string' },
    settle: { type: 'string', default: '3' },
    play: { type: 'string', default: 'settled' },
  },
});
if (!values.site || !['settled', 'at-once'].includes(values.play)) {
  console.error('usage: sizes.mjs --site DIR [--settle SECONDS] [--play settled|at-once]');
  process.exit(2);
}
const settleMs = Number(values.settle) * 1000;

// The status line and the headers as they come from the server and go on to the browser:
// "HTTP/1.1 200 OK\r\n", "Name: value\r\n" each, and the empty line.
function headerBytes(answer) {
  let size = Buffer.byteLength(`HTTP/1.1 ${answer.statusCode} ${answer.statusMessage}\r\n\r\n`);
  for (let i = 0; i < answer.rawHeaders.length; i += 2) {
    size += Buffer.byteLength(`${answer.rawHeaders[i]}: ${answer.rawHeaders[i + 1]}\r\n`);
  }
  return size;
}

// In front of the static server: counts the bytes of each answer's body and headers by path.
function startCountingProxy(upstream) {
  const sent = new Map();
  let lastRequest = Date.now();
  const server = http.createServer((request, response) => {
    lastRequest = Date.now();
    const name = new URL(request.url, upstream).pathname;
    const count = sent.get(name) ?? { requests: 0, bytes: 0, headers: 0, compressed: 0 };
    sent.set(name, count);
    count.requests += 1;
    const forward = http.request(new URL(request.url, upstream), {
      method: request.method, headers: request.headers,
    }, (answer) => {
      response.writeHead(answer.statusCode, answer.headers);
      count.headers += headerBytes(answer);
      if (answer.headers['content-encoding']) count.compressed += 1;
      answer.on('data', (chunk) => { count.bytes += chunk.length; });
      answer.pipe(response);
    });
    forward.on('error', () => response.destroy());
    request.pipe(forward);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({
      url: `http://127.0.0.1:${server.address().port}/`,
      sent,
      quietFor: () => Date.now() - lastRequest,
      close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
    }));
  });
}

// Records one target's requests: what it asked for, how it was answered, how many bytes came.
function recordRequests(session, by, requests) {
  const byId = new Map();
  session.on('Network.requestWillBeSent', (event) => {
    const entry = { by, url: event.request.url, status: 0, encoded: 0, cache: '', encoding: '' };
    byId.set(event.requestId, entry);
    requests.push(entry);
  });
  session.on('Network.requestServedFromCache', (event) => {
    const entry = byId.get(event.requestId);
    if (entry) entry.cache = 'memory cache';
  });
  session.on('Network.responseReceived', (event) => {
    const entry = byId.get(event.requestId);
    if (!entry) return;
    const { response } = event;
    entry.status = response.status;
    const headers = Object.fromEntries(Object.entries(response.headers)
      .map(([name, value]) => [name.toLowerCase(), value]));
    entry.encoding = headers['content-encoding'] ?? '';
    if (response.fromDiskCache) entry.cache = 'disk cache';
    if (response.fromServiceWorker) entry.cache = 'service worker';
    if (response.fromPrefetchCache) entry.cache = 'prefetch';
  });
  session.on('Network.loadingFinished', (event) => {
    const entry = byId.get(event.requestId);
    if (entry) entry.encoded = event.encodedDataLength;
  });
  session.on('Network.loadingFailed', (event) => {
    const entry = byId.get(event.requestId);
    if (entry) entry.failed = event.errorText;
  });
}

const server = await startStaticServer(values.site);
const proxy = await startCountingProxy(server.url);
const requests = [];
const settled = async (tab) => {
  await tab.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  while (proxy.quietFor() < settleMs) {
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
};
// The profile's own context and page, not a private one: a private window checks no
// installability and so never asks for the manifest's icons.
const chromium = await startChromium({ width: 800, height: 600, dpr: 1, touch: false },
                                     new URL(proxy.url).origin);
try {
  const { browser, page: tab } = chromium;
  await onEveryServiceWorker(browser, async (session) => {
    recordRequests(session, 'service worker', requests);
    await session.send('Network.enable');
  });
  const pageSession = await tab.createCDPSession();
  recordRequests(pageSession, 'page', requests);
  await pageSession.send('Network.enable');
  await tab.evaluateOnNewDocument(watchTable);
  await tab.goto(proxy.url, { waitUntil: 'load' });
  await waitForWindow(tab);
  if (values.play === 'settled') await settled(tab);
  await playTable(tab);
  await settled(tab);
  for (const entry of requests) {
    const file = new URL(entry.url).pathname.slice(1) || '(page)';
    console.log(JSON.stringify({ ...entry, url: file }));
  }
  for (const [name, count] of proxy.sent) {
    console.log(JSON.stringify({ server: name.slice(1) || '(page)', ...count }));
  }
} finally {
  await chromium.close();
  await proxy.close();
  await server.close();
}
