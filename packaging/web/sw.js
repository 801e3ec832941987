// Keeps the page, its program and its pictures, so that a page visited once opens and plays
// without a network (the home screen's icons are the system's to keep once it has them). Every
// request still goes to the server first, as the desktop program reads its pictures anew at
// every refresh: the kept copy answers only when the server cannot.
const CacheName = 'quendelhof-@VERSION@';
const Site = [
  './', 'index.html', 'quendelhof.js', 'quendelhof.wasm', 'toolkit.css', 'offline.js',
  'quendelhof.webmanifest', 'quendelhof-64.png', 'quendelhof-180.png',
  'blank.bmp', 'blank2.bmp', '0.bmp', '1.bmp', '2.bmp', '3.bmp', '4.bmp', '5.bmp', '6.bmp', '7.bmp',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CacheName).then((cache) => cache.addAll(Site)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CacheName).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

async function fromServerOrKept(request) {
  const cache = await caches.open(CacheName);
  try {
    const response = await fetch(request);
    if (response.ok) await cache.put(request, response.clone());
    return response;
  } catch (offline) {
    const kept = await cache.match(request, {ignoreSearch: true});
    return kept || Response.error();
  }
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fromServerOrKept(request));
});
