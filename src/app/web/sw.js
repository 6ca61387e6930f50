// The offline cache: the whole bundle under one version; a new version (a new sw.js)
// fills its own cache, then drops the old one, and the next start plays it.
'use strict';
const version = '@TANKER_WEB_VERSION@';
const cacheName = 'tanker-' + version;
const bundle = ['./', 'index.html', 'page.js', 'tanker.js', 'tanker.wasm', 'tanker.data',
                'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(cacheName).then(function (cache) { return cache.addAll(bundle); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.startsWith('tanker-') && n !== cacheName; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  if (url.origin !== location.origin) return;
  // The page itself is looked up without its options (?autoplay-mission=1 plays the same bundle).
  const key = url.pathname.endsWith('/') || url.pathname.endsWith('/index.html') ? 'index.html' : event.request;
  event.respondWith(caches.open(cacheName).then(function (cache) {
    return cache.match(key, { ignoreSearch: true }).then(function (hit) {
      return hit || fetch(event.request);
    });
  }));
});
