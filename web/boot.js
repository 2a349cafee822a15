// The page side of the game: checks that the browser can draw it, turns the URL's query into the
// game's options, fetches the build's files once (keeping them for the offline copy as they
// arrive), mounts the saved data from IndexedDB, reports the page going to the background and
// back, keeps the canvas fitted to its box, starts sound at the first touch, sends the game's log
// to the console by level, registers the service worker once the game runs and offers a new
// build on the start screen, and offers the automation driver as window.skewers.run(command).
'use strict';

(function () {
  // Query parameters that become options (?seed=7&lang=en&ads=off); other options of the
  // desktop (folders, scripts, windows) mean nothing in a page.
  const OPTIONS = { seed: 'value', lang: 'value', ads: 'value', scene: 'value', date: 'value', offline: 'flag' };
  const PACKAGE = '/package';  // the read-only package folder in the game's file system
  const DATA = '/data';        // the writable data folder, kept in IndexedDB

  const canvas = document.getElementById('canvas');
  const message = document.getElementById('message');
  const notice = document.getElementById('update');
  const build = self.SKEWERS_BUILD;
  const query = new URLSearchParams(location.search);

  // The page's words, in the game's two languages. Before the game runs they follow the game's
  // own rule on the same input (?lang= or the browser's first language): Chinese for zh, zh-Hans
  // and the mainland's tags, English otherwise (the game shows Traditional Chinese players English).
  const WORDS = {
    en: {
      title: 'Skewers',
      update: 'New version — tap to update',
      noWebgl: 'This browser cannot show the game: WebGL is off.\n' +
        'Turn on hardware acceleration (or WebGL) in the browser\'s settings, or open this page in another browser.',
      noFile: (file, why) => `Skewers could not load ${file} (${why}).\nCheck the connection and reload the page.`,
      noStart: 'Skewers could not start. The browser console says why.',
      stopped: (what) => `Skewers stopped: ${what}`,
    },
    zh: {
      title: '烤串',
      update: '新版本 — 点此更新',
      noWebgl: '此浏览器无法显示游戏：WebGL 已关闭。\n请在浏览器设置中打开硬件加速（或 WebGL），或用其他浏览器打开本页。',
      noFile: (file, why) => `无法载入 ${file}（${why}）。\n请检查网络后重新载入本页。`,
      noStart: '烤串无法启动，原因见浏览器控制台。',
      stopped: (what) => `烤串已停止：${what}`,
    },
  };
  function tagLanguage(tag) {
    const t = String(tag || '').toLowerCase();
    if (t === 'zh' || /^zh-(hans|cn|sg)/.test(t)) return 'zh';
    if (/^zh-(hant|tw|hk|mo)/.test(t)) return 'en';
    return t.startsWith('zh-') ? 'zh' : 'en';
  }
  let language = tagLanguage(query.get('lang') || (navigator.languages || [])[0] || navigator.language);
  const words = () => WORDS[language];
  function setLanguage(lang) {
    language = lang;
    document.documentElement.lang = lang === 'zh' ? 'zh-Hans' : 'en';
    document.title = words().title;
    notice.textContent = words().update;
  }
  setLanguage(language);

  function show(text) {
    message.textContent = text;
    message.hidden = false;
  }

  // Drawing needs WebGL: SDL's software fallback in a page draws at a fraction of the canvas and
  // its taps miss. Asked of a canvas of its own before anything is downloaded.
  function hasWebgl() {
    const probe = document.createElement('canvas');
    const gl = probe.getContext('webgl') || probe.getContext('experimental-webgl');
    if (!gl) return false;
    const lose = gl.getExtension('WEBGL_lose_context');
    if (lose) lose.loseContext();
    return true;
  }

  function optionArguments() {
    const args = [];
    for (const [key, value] of query) {
      const kind = OPTIONS[key];
      if (!kind) {
        console.warn(`skewers: the page parameter "${key}" is not an option; ignored`);
      } else if (kind === 'flag') {
        if (!['0', 'off', 'false', 'no'].includes(value)) args.push(`--${key}`);
      } else {
        args.push(`--${key}`, value);
      }
    }
    return args;
  }

  // The offline copy of this build: the page keeps each file it fetches as it arrives, so the
  // service worker, registered once the game runs, finds them there and downloads nothing again.
  const offlineCache = self.caches && location.protocol !== 'file:' ? caches.open(`skewers-${build.version}`) : null;
  // Every file is asked for at once, when the page starts: the runtime would ask for the package
  // only once the wasm is compiled, a wait a slow network feels.
  const fetching = {};
  function fetchOnce(name) {
    const url = build.files[name];
    fetching[name] = fetching[name] || fetch(url).then((response) => {
      if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
      if (offlineCache) {
        const copy = response.clone();
        offlineCache.then((cache) => cache.put(url, copy)).catch(() => {});
      }
      return response;
    });
    return fetching[name];
  }

  // The saved data: IndexedDB mirrored into the data folder at start and written back after
  // every change. Without IndexedDB (some private modes) the game still plays, without keeping
  // anything.
  const store = {
    usable: false,
    held: true,  // false in a tab that another tab's lock keeps from saving
    busy: false,
    again: false,
    flush() {
      if (!store.usable || !store.held) return;
      if (store.busy) {
        store.again = true;
        return;
      }
      store.busy = true;
      Module.FS.syncfs(false, (error) => {
        store.busy = false;
        if (error) console.warn(`skewers: saved data could not be written to the browser's storage: ${error}`);
        if (store.again) {
          store.again = false;
          store.flush();
        }
      });
    },
  };

  // Emscripten 3.1.6's FS.rename keeps the file it replaces in its table of names, so removing
  // the new file uncovers the replaced one: a saved game written twice and then dropped would
  // still be found. The replaced file leaves the table, as later Emscripten versions do.
  function fixRename() {
    const FS = Module.FS;
    const rename = FS.rename;
    FS.rename = function (from, to) {
      let replaced = null;
      try {
        replaced = FS.lookupPath(to).node;
      } catch (error) {}
      rename.call(FS, from, to);
      if (replaced && FS.lookupPath(to).node !== replaced) FS.hashRemoveNode(replaced);
    };
  }

  // One tab at a time keeps the saved data. The first takes a Web Lock for as long as it is open;
  // a later tab plays without saving (the game reads Module.skewersDataLock and tells the
  // player) and never writes the store back, which would put what it read at start over what the
  // first tab saved since. Without Web Locks every tab saves, as before.
  function lockData() {
    if (!navigator.locks) return;
    Module.addRunDependency('data-lock');
    navigator.locks.request('skewers-saved-data', { ifAvailable: true }, (lock) => {
      Module.skewersDataLock = lock ? 'held' : 'in-use';
      store.held = Boolean(lock);
      Module.removeRunDependency('data-lock');
      return lock ? new Promise(() => {}) : undefined;  // a held lock goes when the tab closes
    });
  }

  function mountStore() {
    const FS = Module.FS;
    FS.mkdir(DATA);
    const noStorage = (why) => console.warn(`skewers: no browser storage for saved data (${why}); playing without saving`);
    // Emscripten's IndexedDB file system stops the whole program when there is no IndexedDB.
    if (!self.indexedDB) return noStorage('no IndexedDB');
    try {
      FS.mount(Module.IDBFS, {}, DATA);
    } catch (error) {
      return noStorage(error);
    }
    Module.addRunDependency('saved-data');
    FS.syncfs(true, (error) => {
      if (error) console.warn(`skewers: saved data cannot be read from the browser's storage (${error}); playing without saving`);
      else store.usable = true;
      Module.removeRunDependency('saved-data');
    });
  }

  function fetchPackage() {
    const FS = Module.FS;
    for (const file of build.package) {
      const path = `${PACKAGE}/${file}`;
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      Module.addRunDependency(path);
      fetchOnce(file)
        .then((response) => response.arrayBuffer())
        .then(
          (bytes) => {
            FS.writeFile(path, new Uint8Array(bytes));
            Module.removeRunDependency(path);  // the last one starts the game
          },
          (error) => show(words().noFile(file, error.message)));
    }
  }

  // The wasm is compiled while it downloads, from the same one request that keeps it.
  function instantiateWasm(imports, receive) {
    const compiled = fetchOnce('skewers.wasm').then((response) =>
      WebAssembly.instantiateStreaming(response.clone(), imports)
        .catch(() => response.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports))));
    compiled.then((result) => receive(result.instance, result.module), (error) => show(words().stopped(error)));
    return {};
  }

  function reportVisibility() {
    if (!Module.calledRun) return;
    Module._skewers_set_hidden(document.hidden ? 1 : 0);
    if (document.hidden) store.flush();
    else if (updates.registration) updates.registration.update().catch(() => {});
  }
  document.addEventListener('visibilitychange', reportVisibility);
  window.addEventListener('pagehide', () => {
    if (!Module.calledRun) return;
    Module._skewers_set_hidden(1);
    store.flush();
  });

  // Browsers keep sound off until the first touch, click or key; wake the game's audio then.
  function resumeSound() {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') audio.resume();
  }
  for (const type of ['pointerdown', 'touchend', 'keydown']) window.addEventListener(type, resumeSound, { capture: true });

  // The canvas's box changes without a window resize when the safe-area insets change (a notch
  // after rotating, a browser bar showing): SDL sizes its canvas on window resizes only, so every
  // change of the box is passed on as one.
  function watchCanvasBox() {
    let pending = false;
    const resized = () => {
      if (pending) return;
      pending = true;
      requestAnimationFrame(() => {
        pending = false;
        window.dispatchEvent(new Event('resize'));
      });
    };
    if (self.ResizeObserver) new ResizeObserver(resized).observe(canvas);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', resized);
    window.addEventListener('orientationchange', resized);
  }

  // A line of the game's own log arrives at its console level (Log.cpp); what else the runtime
  // writes to standard output is information, to standard error a warning.
  const console_ = { print: (line) => console.info(line), printErr: (line) => console.warn(line) };

  // New builds. The worker is registered once the game runs, so its first filling of the offline
  // copy never competes with the page's own downloads. A new build's worker waits while a page of
  // the old one is open; a page that is not of that build offers it on the start screen, where
  // nothing is lost by reloading, and otherwise the next visit has it.
  const updates = {
    registration: null,
    waiting: null,
    shownOnce: false,
    async start() {
      if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
      try {
        updates.registration = await navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' });
      } catch (error) {
        console.warn(`skewers: no offline copy (${error})`);
        return;
      }
      const reg = updates.registration;
      if (!reg) return;  // a browser that refuses workers without saying so
      tell({ type: 'started', version: build.version });
      const consider = (worker) => worker && worker.state === 'installed' && updates.offer(worker);
      consider(reg.waiting);
      reg.addEventListener('updatefound', () => {
        const worker = reg.installing;
        if (worker) worker.addEventListener('statechange', () => consider(worker));
      });
      navigator.serviceWorker.addEventListener('controllerchange', () => {
        if (updates.taken) location.reload();
      });
    },
    async offer(worker) {
      const version = await ask(worker, { type: 'version' });
      // A page that already runs that build lets its worker take over at once.
      if (version === build.version) return worker.postMessage({ type: 'take-over' });
      updates.waiting = worker;
      updates.watch();
    },
    watch() {
      if (updates.timer) return;
      updates.timer = setInterval(() => {
        notice.hidden = !(updates.waiting && onStartScreen());
      }, 500);
    },
    take() {
      if (!updates.waiting) return;
      updates.taken = true;
      notice.disabled = true;
      updates.waiting.postMessage({ type: 'take-over' });
    },
  };
  notice.addEventListener('click', () => updates.take());

  function onStartScreen() {
    if (!Module.calledRun) return false;
    const s = JSON.parse(Module.ccall('skewers_run', 'string', ['string'], ['state']));
    const p = s.panels || {};
    return s.scene === 'MainQX03' && p.start && !p.chooseDiff && !p.help && !p.messageBox && !p.game;
  }
  function ask(worker, question) {
    return new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = (event) => resolve(event.data);
      worker.postMessage(question, [channel.port2]);
      setTimeout(() => resolve(null), 3000);
    });
  }
  // Every worker of the page's registration hears it: a worker drops an old build's offline copy
  // only once no page is still starting from it.
  function tell(news) {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.getRegistration().then((reg) => {
      for (const worker of reg ? [reg.installing, reg.waiting, reg.active] : []) if (worker) worker.postMessage(news);
    }).catch(() => {});
  }

  let started;
  const ready = new Promise((resolve) => (started = resolve));
  window.skewers = {
    ready,
    updates,
    // One driver command (frames, wait, tap, press, state, dump, ...); its one-line answer.
    run: (command) => Module.ccall('skewers_run', 'string', ['string'], [String(command)]),
    // Where the button called `name` is on the page (CSS pixels, for touching it), or null.
    buttonAt: (name) => {
      const at = JSON.parse(Module.ccall('skewers_button_at', 'string', ['string'], [String(name)]));
      if (!at) return null;
      const box = canvas.getBoundingClientRect();
      return { x: box.left + (at[0] * box.width) / canvas.width, y: box.top + (at[1] * box.height) / canvas.height };
    },
  };

  if (!hasWebgl()) {
    canvas.hidden = true;
    show(words().noWebgl);
    console.error('skewers: cannot start: the browser offers no WebGL');
    return;
  }

  window.Module = {
    canvas,
    arguments: optionArguments().concat(['--package-dir', PACKAGE, '--data-dir', DATA]),
    preRun: [fixRename, lockData, mountStore, fetchPackage],
    instantiateWasm,
    locateFile: (path) => build.files[path] || path,
    skewersStore: store,
    skewersStarted: () => {
      const lang = JSON.parse(window.skewers.run('state')).lang;
      setLanguage(lang === 'Chinese' || lang === 'ChineseSimplified' ? 'zh' : 'en');
      watchCanvasBox();
      started();
      updates.start();
    },
    ...console_,
    onExit: (status) => {
      if (status !== 0) show(words().noStart);
    },
    onAbort: (what) => show(words().stopped(what)),
  };
  tell({ type: 'starting', version: build.version });

  // The game's script, through the same one request as the rest.
  fetchOnce('skewers.js')
    .then((response) => response.text())
    .then((text) => {
      const script = document.createElement('script');
      script.textContent = text;
      document.body.appendChild(script);
    })
    .catch((error) => show(words().noFile('skewers.js', error.message)));
  for (const name of ['skewers.wasm', ...build.package]) fetchOnce(name).catch(() => {});  // reported where used
})();
