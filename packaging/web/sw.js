// Keeps the page for use without a network, and on a slow one. The program's own files (the
// page, its scripts and WebAssembly, its styles, the manifest and the icons) are answered from
// what is kept, at once. A build is kept whole under a name of its own: a new build brings a
// new worker and a new cache, and a page that runs goes on with the files it has until it is
// reloaded. Pictures go to the server first, as the desktop program reads its pictures anew at
// every refresh; when the server cannot be reached, or has not answered within two seconds,
// the kept copy answers.
const CacheName = 'quendelhof-@BUILD@';
// Kept at the install: what the page loads and needs without a network. The icons only a
// browser that installs the app asks for (the touch icon, 512 px, the maskable ones) are kept
// when first asked for: an install is made online, and a first visit does not download them.
const Program = [
  './', 'index.html', 'quendelhof.js', 'quendelhof.wasm', 'toolkit.css', 'app.css', 'app.js',
  'offline.js', 'quendelhof.webmanifest', 'quendelhof-64.png', 'quendelhof-192.png',
];
const Pictures = [
  'blank.bmp', 'blank2.bmp', '0.bmp', '1.bmp', '2.bmp', '3.bmp', '4.bmp', '5.bmp', '6.bmp', '7.bmp',
];
const PictureWait = 2000;

// Asked with revalidation, so that what the page itself just loaded costs a 304, not a second
// download.
self.addEventListener('install', (event) => {
  const requests = [...Program, ...Pictures].map((url) => new Request(url, {cache: 'no-cache'}));
  event.waitUntil(caches.open(CacheName).then((cache) => cache.addAll(requests))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('quendelhof-') && name !== CacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// A host that answers every unknown name with its start page has no such picture: that answer
// goes to the page as it is, and is not kept.
function isFile(response) {
  return response.ok && !/^\s*text\/html\b/i.test(response.headers.get('Content-Type') || '');
}

// What comes from the server is kept on the side: the answer goes to the page at once.
function keep(event, cache, request, response) {
  if (isFile(response)) event.waitUntil(cache.put(request, response.clone()));
  return response;
}

// The cache is opened once for the worker's life, not at every request. A kept file is looked
// up by its address first: a match that ignores the query reads every entry of the cache.
let opened = null;
function keptFiles() {
  if (!opened) opened = caches.open(CacheName);
  return opened;
}

async function keptCopy(cache, request) {
  const exact = await cache.match(request);
  if (exact || !new URL(request.url).search) return exact;
  return cache.match(request, {ignoreSearch: true});
}

async function keptOrServer(event) {
  const cache = await keptFiles();
  const kept = await keptCopy(cache, event.request);
  if (kept) return kept;
  return keep(event, cache, event.request, await fetch(event.request));
}

function after(milliseconds) {
  return new Promise((resolve) => setTimeout(() => resolve(null), milliseconds));
}

async function serverOrKept(event) {
  const request = event.request;
  const cache = await keptFiles();
  const fromServer = fetch(request).then((response) => keep(event, cache, request, response));
  const kept = () => keptCopy(cache, request);
  try {
    const answer = await Promise.race([fromServer, after(PictureWait)]);
    if (answer) return answer;
  } catch (unreachable) {
    return (await kept()) || Response.error();
  }
  return (await kept()) || fromServer.catch(() => Response.error());
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(url.pathname.endsWith('.bmp') ? serverOrKept(event) : keptOrServer(event));
});
