// Keeps the site for a visit with no network. Every build gets a cache of its own, named by a
// hash of its files: a new build's worker fills its cache, then drops the others.
'use strict';

const VERSION = '@VERSION@';
const FILES = '@FILES@';
const CACHE = 'overtake-' + VERSION;
const PAGE = './';

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll([PAGE, ...FILES])).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('overtake-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page itself from the network when there is one (so a new build shows at once), else
// from the cache; the rest carries its hash in its name, so the cache's copy is always right.
// Anything not of this site goes to the network untouched, and so does the leaderboard under
// /api/, whose answers are never kept: a board read from a cache would be stale.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin || url.pathname.startsWith('/api/')) return;
  const scope = new URL(PAGE, location.href).pathname;
  const name = url.pathname.startsWith(scope) ? url.pathname.slice(scope.length) : null;
  if (request.mode === 'navigate' && (name === '' || name === 'index.html')) {
    event.respondWith(fetch(request).catch(() => caches.match(PAGE, { cacheName: CACHE })));
  } else if (name !== null && FILES.includes(name)) {
    event.respondWith(caches.match(request, { cacheName: CACHE }).then((hit) => hit || fetch(request)));
  }
});
