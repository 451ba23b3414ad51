// Keeps the whole site for playing without a network. Each build has its own cache,
// filled whole on the first visit (the build's list is written in below when the site
// is put together); a new build's worker fills its own beside it and takes over only
// once no page of the old build is open, then drops the old one: a page is always
// served one build's files, never a mix.
'use strict';
const BUILD = {};
const CACHE = 'fuelrun-' + BUILD.version;
const PAGE = 'index.html';
const FILES = [PAGE].concat(Object.values(BUILD.files).map((f) => f.url));

self.addEventListener('install', (event) => {
  // Files fetched by the page a moment ago come from the browser's cache (they are
  // versioned, so that is safe); the page itself is asked for afresh.
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(FILES.map((url) =>
    fetch(url, {cache: url === PAGE ? 'no-cache' : 'default'}).then((response) => {
      if (!response.ok) throw new Error(url + ': ' + response.status);
      return cache.put(url, response);
    })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith('fuelrun-') && name !== CACHE).map((name) => caches.delete(name)))));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== location.origin) return;
  // The page at any of its addresses (with its own options, ?script=... included) is
  // this build's page; the rest is looked up by its versioned address.
  const name = url.pathname.slice(url.pathname.lastIndexOf('/') + 1);
  const key = request.mode === 'navigate' && (name === '' || name === PAGE) ? PAGE : name + url.search;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(key)).then((hit) => hit || fetch(request)));
});
