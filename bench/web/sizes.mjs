// What a first visit of the page loads, in headless Chromium (sizes.sh calls this):
//
//   node bench/web/sizes.mjs --site DIR [--settle SECONDS]
//
// The site is served on 127.0.0.1 behind a proxy of this program's own that counts what the
// server sends for each path, whoever asks: the page, its service worker, or the browser itself
// (a manifest icon, say). The protocol records every request of the page and of its service
// worker (the worker is held at its start until its requests are watched, so its install is
// seen). The visit ends when the service worker is active and nothing was asked for during the
// settle time. Prints one line of JSON per request, then one per path the server sent:
//   {"by": "page", "url": "quendelhof.wasm", "status": 200, "encoded": bytes, "cache": ""}
//   {"server": "quendelhof.wasm", "requests": 2, "bytes": bytes}
import http from 'node:http';
import path from 'node:path';
import { parseArgs } from 'node:util';

const here = path.dirname(new URL(import.meta.url).pathname);
const webScripts = path.join(here, '../../scripts/web');
const { startChromium } = await import(path.join(webScripts, 'chromium.mjs'));
const { startStaticServer } = await import(path.join(webScripts, 'static-server.mjs'));

const { values } = parseArgs({
  options: { site: { type: 'string' }, settle: { type: 'string', default: '3' } },
});
if (!values.site) {
  console.error('usage: sizes.mjs --site DIR [--settle SECONDS]');
  process.exit(2);
}
const settleMs = Number(values.settle) * 1000;

// In front of the static server: counts the bytes of each answer's body by path.
function startCountingProxy(upstream) {
  const sent = new Map();
  let lastRequest = Date.now();
  const server = http.createServer((request, response) => {
    lastRequest = Date.now();
    const name = new URL(request.url, upstream).pathname;
    const count = sent.get(name) ?? { requests: 0, bytes: 0 };
    sent.set(name, count);
    count.requests += 1;
    const forward = http.request(new URL(request.url, upstream), {
      method: request.method, headers: request.headers,
    }, (answer) => {
      response.writeHead(answer.statusCode, answer.headers);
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
    const entry = { by, url: event.request.url, status: 0, encoded: 0, cache: '' };
    byId.set(event.requestId, entry);
    requests.push(entry);
  });
  session.on('Network.responseReceived', (event) => {
    const entry = byId.get(event.requestId);
    if (!entry) return;
    entry.status = event.response.status;
    if (event.response.fromDiskCache) entry.cache = 'disk cache';
    if (event.response.fromServiceWorker) entry.cache = 'service worker';
    if (event.response.fromPrefetchCache) entry.cache = 'prefetch';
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
// The profile's own context and page, not a private one: a private window checks no
// installability and so never asks for the manifest's icons.
const chromium = await startChromium({ width: 800, height: 600, dpr: 1, touch: false },
                                     new URL(proxy.url).origin);
try {
  const { browser, page: tab } = chromium;
  // Every service worker that starts waits until its requests are recorded.
  const browserSession = await browser.target().createCDPSession();
  const connection = browserSession.connection();
  browserSession.on('Target.attachedToTarget', async (event) => {
    const session = connection.session(event.sessionId);
    if (event.targetInfo.type === 'service_worker') {
      recordRequests(session, 'service worker', requests);
      await session.send('Network.enable').catch(() => {});
    }
    await session.send('Runtime.runIfWaitingForDebugger').catch(() => {});
  });
  await browserSession.send('Target.setAutoAttach', {
    autoAttach: true, waitForDebuggerOnStart: true, flatten: true,
  });

  const pageSession = await tab.createCDPSession();
  recordRequests(pageSession, 'page', requests);
  await pageSession.send('Network.enable');
  await tab.goto(proxy.url, { waitUntil: 'load' });
  await tab.evaluate(() => navigator.serviceWorker.ready);
  while (proxy.quietFor() < settleMs) {
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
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
