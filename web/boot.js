// The page side of the game: turns the URL's query into the game's options, fetches the
// package files, mounts the saved data from IndexedDB, reports the page going to the background
// and back, starts sound at the first touch, registers the service worker and offers the
// automation driver as window.skewers.run(command).
'use strict';

(function () {
  // Query parameters that become options (?seed=7&lang=en&ads=off); other options of the
  // desktop (folders, scripts, windows) mean nothing in a page.
  const OPTIONS = { seed: 'value', lang: 'value', ads: 'value', scene: 'value', offline: 'flag' };
  const PACKAGE = '/package';  // the read-only package folder in the game's file system
  const DATA = '/data';        // the writable data folder, kept in IndexedDB

  const canvas = document.getElementById('canvas');
  const message = document.getElementById('message');
  const build = self.SKEWERS_BUILD;

  function optionArguments(search) {
    const args = [];
    for (const [key, value] of new URLSearchParams(search)) {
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

  function show(text) {
    message.textContent = text;
    message.hidden = false;
  }

  // The saved data: IndexedDB mirrored into the data folder at start and written back after
  // every save. Without IndexedDB (some private modes) the game still plays, without keeping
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
      fetch(file)
        .then((response) => {
          if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
          return response.arrayBuffer();
        })
        .then(
          (bytes) => {
            FS.writeFile(path, new Uint8Array(bytes));
            Module.removeRunDependency(path);  // the last one starts the game
          },
          (error) => show(`Skewers could not load ${file} (${error.message}).\nCheck the connection and reload the page.`));
    }
  }

  function reportVisibility() {
    if (!Module.calledRun) return;
    Module._skewers_set_hidden(document.hidden ? 1 : 0);
    if (document.hidden) store.flush();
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

  let started;
  const ready = new Promise((resolve) => (started = resolve));
  window.skewers = {
    ready,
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

  window.Module = {
    canvas,
    arguments: optionArguments(location.search).concat(['--package-dir', PACKAGE, '--data-dir', DATA]),
    preRun: [lockData, mountStore, fetchPackage],
    skewersStore: store,
    skewersStarted: () => started(),
    print: (line) => console.log(line),
    printErr: (line) => console.warn(line),
    onExit: (status) => {
      if (status !== 0) show('Skewers could not start. The browser console says why.');
    },
    onAbort: (what) => show(`Skewers stopped: ${what}`),
  };

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((error) => console.warn(`skewers: no offline copy (${error})`));
    });
  }
})();
