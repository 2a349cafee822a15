// The service worker: the offline copy of one build, in a cache named after it.
// - Every file but the page carries its content's hash in its name, so a cached file is always the
//   right one, and the page (index.html) can only load files of its own build.
// - The page comes from the network first (revalidated past any HTTP cache), so a new build shows
//   on the next visit with any static host; the cached page answers when the network does not.
// - Installing fills the cache from what the page already fetched (and the browser's HTTP cache);
//   only what is missing is downloaded, past the HTTP cache.
// - A new build's worker waits while pages of the old one are open; it takes over when they are
//   gone, or when a page asks (the player tapped the update notice). Taking over drops the caches
//   of older builds, but not one that a page is still starting from (pages tell every worker).
// The build's version and file list are written in by web/assemble.mjs.
const BUILD = /* build */ null;
const CACHE = `skewers-${BUILD.version}`;
const PAGE = './';
const NETWORK_WAIT_MS = 2500;  // then the cached page answers a slow network

// A hashed file is right by its name. The page must be this build's (it names the version): the
// one a page was opened from (its address may carry options) is taken from the HTTP cache.
const isThisBuild = (response) => response.clone().text().then((text) => text.includes(`"version":"${BUILD.version}"`));
async function cachedPage() {
  const pages = await self.clients.matchAll({ type: 'window', includeUncontrolled: true });
  for (const url of [PAGE, ...pages.map((p) => p.url)]) {
    const response = await fetch(url, { cache: 'only-if-cached', mode: 'same-origin' }).catch(() => null);
    if (response && response.ok && (await isThisBuild(response))) return response;
  }
  return null;
}

async function fill(cache, url) {
  if (await cache.match(url)) return;
  let response = url === PAGE ? await cachedPage() : await caches.match(url);
  response = response || (await fetch(url, { cache: url === PAGE ? 'reload' : 'force-cache' }));
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  await cache.put(url, response);
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(BUILD.files.map((url) => fill(cache, url)))));
});

// Pages that are still loading an older build's files keep its cache.
const starting = new Map();  // client id -> version
async function dropUnusedCaches() {
  const keep = new Set([CACHE]);
  const open = new Set((await self.clients.matchAll({ type: 'window', includeUncontrolled: true })).map((c) => c.id));
  for (const [id, version] of starting) {
    if (open.has(id)) keep.add(`skewers-${version}`);
    else starting.delete(id);
  }
  const names = await caches.keys();
  await Promise.all(names.filter((n) => n.startsWith('skewers-') && !keep.has(n)).map((n) => caches.delete(n)));
}

self.addEventListener('activate', (event) => {
  event.waitUntil(dropUnusedCaches().then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  const news = event.data || {};
  if (news.type === 'version' && event.ports[0]) event.ports[0].postMessage(BUILD.version);
  else if (news.type === 'take-over') self.skipWaiting();
  else if (news.type === 'starting' && event.source) starting.set(event.source.id, news.version);
  else if (news.type === 'started' && event.source) starting.delete(event.source.id);
});

function pageFromNetworkFirst(request) {
  const cached = caches.open(CACHE).then((cache) => cache.match(PAGE));
  const network = fetch(request.url, { cache: 'no-cache', credentials: 'same-origin' });
  const late = new Promise((resolve) => setTimeout(resolve, NETWORK_WAIT_MS)).then(() => cached);
  return Promise.race([network.catch(() => cached), late.then((c) => c || network)])
    .then((response) => response || network);
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  if (request.mode === 'navigate' || url.pathname === scope.pathname || url.pathname === `${scope.pathname}index.html`) {
    event.respondWith(pageFromNetworkFirst(request));
    return;
  }
  // Query parameters are options, not other files.
  event.respondWith(caches.match(request, { ignoreSearch: true }).then((cached) => cached || fetch(request)));
});
