// The page around the game: loading bar, WebGL 2 check, full screen and landscape on
// the first tap, sound and motion permission on the first touch, the game's folders
// in the browser's storage (IndexedDB), one game per save across tabs, the phone's
// safe area, the save's export and import, and ?script=FILE runs.
'use strict';
(function () {
  const params = new URLSearchParams(location.search);
  const loading = document.getElementById('loading');
  const fill = loading.querySelector('.fill');
  const status = loading.querySelector('.status');
  const canvas = document.getElementById('canvas');
  fuelrunKeepGlState(canvas);  // gl_state.js
  // Where the game keeps its save and its settings (its home folder in the browser).
  const folders = ['/home/web_user/.local/share/fuelrun', '/home/web_user/.config/fuelrun'];

  function problem(text) {
    const p = document.getElementById('problem');
    p.textContent = text;
    p.hidden = false;
    loading.hidden = true;
    document.title = 'Fuel Run: ' + text;
    console.error(text);
  }

  // A browser without WebGL 2 is told at once; one that has it turned off (or the
  // graphics chip refused) says so when the game asks for its context, rather than
  // the page opening a context of its own to ask, which costs the start a long task.
  const noWebGl = 'Fuel Run needs WebGL 2, which this browser does not offer or has turned off. ' +
                  'A recent Chrome, Firefox, Safari or Edge runs it.';
  if (typeof WebGL2RenderingContext === 'undefined') {
    problem(noWebGl);
    return;
  }
  canvas.addEventListener('webglcontextcreationerror', () => problem(noWebGl));

  // The first tap: full screen and landscape where the browser allows them and the
  // motion sensor's permission (page_sound.js starts the sound).
  function firstTap() {
    const root = document.documentElement;
    if (root.requestFullscreen && !document.fullscreenElement && !params.has('script')) {
      root.requestFullscreen({navigationUI: 'hide'}).then(() => {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
      }).catch(() => {});
    }
    if (typeof DeviceMotionEvent !== 'undefined' && typeof DeviceMotionEvent.requestPermission === 'function')
      DeviceMotionEvent.requestPermission().catch(() => {});
  }
  for (const type of ['touchend', 'mouseup', 'keydown'])
    window.addEventListener(type, firstTap, {once: true, capture: true});
  // No page zoom or scroll by pinching or double-tapping: the touches are the game's.
  for (const type of ['gesturestart', 'dblclick'])
    document.addEventListener(type, (e) => e.preventDefault(), {passive: false});
  document.addEventListener('touchmove', (e) => { if (e.touches.length > 1) e.preventDefault(); }, {passive: false});

  // Copies the game's folders to IndexedDB; one copy at a time, and one more if a
  // write came in meanwhile.
  let syncing = false, again = false;
  function persist() {
    if (!window.FS || !Module.storageReady || Module.fuelrunMoved) return;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.error('Fuel Run: could not keep the save in the browser: ' + err);
      if (again) { again = false; persist(); }
    });
  }
  document.addEventListener('visibilitychange', () => { if (document.hidden) persist(); });
  window.addEventListener('pagehide', persist);

  const args = [];
  const script = params.get('script');
  if (script) args.push('--script', script, '--data-dir', '/tmp/script-data');
  if (params.has('dev')) args.push('--dev');
  if (params.has('seed')) args.push('--seed', params.get('seed'));
  if (params.has('safe-area')) args.push('--safe-area', params.get('safe-area'));
  if (params.has('view-scale')) args.push('--view-scale', params.get('view-scale'));

  // The phone's notch and rounded corners, as CSS's safe-area insets measure them (the
  // page covers them: viewport-fit=cover), kept clear of the game's controls, as
  // --safe-area keeps margins clear on the desktop. They move when the phone turns.
  // Some browsers settle them a little after the turn, so they are also looked at twice
  // a second.
  const safeArea = document.getElementById('safe-area');
  let passedSafeArea = '';
  function passSafeArea() {
    if (!window.Module || !Module.runtimeReady) return;
    const s = getComputedStyle(safeArea);
    const insets = [s.paddingLeft, s.paddingTop, s.paddingRight, s.paddingBottom].map((v) => parseFloat(v) || 0);
    if (insets.join() === passedSafeArea) return;
    passedSafeArea = insets.join();
    Module.ccall('fuelrun_set_safe_area', null, ['number', 'number', 'number', 'number'], insets);
  }
  for (const type of ['resize', 'orientationchange'])
    window.addEventListener(type, () => { passSafeArea(); requestAnimationFrame(passSafeArea); });
  setInterval(passSafeArea, 500);

  window.Module = {
    canvas: canvas,
    arguments: args,
    storageReady: false,
    fuelrunPersist: persist,
    fuelrunKeepScreenOn: fuelrunPhone.keepScreenOn,  // phone.js
    fuelrunShare: fuelrunPhone.share,
    fuelrunStorageBusy: () => syncing,  // a copy under way (the page's tests wait for it)
    print: (text) => console.log(text),
    // The game's log lines are its own notes (a first start has no save yet): the
    // console's warning level is left to the browser's and the runtime's; errors stay
    // errors.
    printErr: (text) => (text.startsWith('[fuelrun] error: ') ? console.error(text)
                         : text.startsWith('[fuelrun] ') ? console.info(text) : console.warn(text)),
    // Every file at its versioned address; the wasm compiles as it streams in.
    locateFile: (path) => fuelrunLoader.address(path),
    instantiateWasm: (imports, receive) => fuelrunLoader.instantiateWasm(imports, receive,
      (why) => problem('The game\'s files could not be loaded (' + why + ').')),
    setStatus: (text) => {
      // "Downloading data... (done/total)" while the data file comes in; the bar
      // follows all of the game's files (loader.js).
      const m = text.match(/\((\d+(?:\.\d+)?)\/(\d+)\)/);
      if (m) fuelrunLoader.dataProgress(Number(m[1]), Number(m[2]));
      if (text) status.textContent = text.replace(/\s*\(.*\)$/, '').replace('Running...', 'Starting…')
        .replace('Downloading data...', 'Loading…');
    },
    preRun: [() => {
      if (script) {
        // The script comes from beside the page, under the same name.
        addRunDependency('fuelrun-script');
        fetch(script).then((r) => {
          if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
          return r.arrayBuffer();
        }).then((bytes) => {
          const slash = script.lastIndexOf('/');
          if (slash > 0) FS.mkdirTree(script.slice(0, slash));
          FS.writeFile(script, new Uint8Array(bytes));
        }).catch((e) => {
          const text = script + ':0: cannot read the script (' + e.message + ')';
          console.log(text);
          document.title = text;
        }).finally(() => removeRunDependency('fuelrun-script'));
        return;  // a script plays in a folder of its own and leaves the browser's storage alone
      }
      // The save and the settings come back from IndexedDB before the game starts.
      for (const dir of folders) {
        FS.mkdirTree(dir);
        FS.mount(IDBFS, {}, dir);
      }
      addRunDependency('fuelrun-storage');
      FS.syncfs(true, (err) => {
        if (err) console.error('Fuel Run: the browser\'s storage cannot be read: ' + err);
        Module.storageReady = !err;
        removeRunDependency('fuelrun-storage');
      });
    }],
    onRuntimeInitialized: () => {
      loading.hidden = true;
      Module.runtimeReady = true;
      passSafeArea();  // before the game's window opens
      setTimeout(fuelrunLoader.keepForOffline, 1000);  // once the start's own work is done
    },
    onAbort: (what) => problem('Fuel Run stopped: ' + what),
  };

  // The save's export and import, from the settings panel.
  Module.fuelrunExportSave = function (path) {
    let bytes;
    try { bytes = FS.readFile(path); } catch (e) { return 'there is no save yet'; }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    link.download = 'ps.korvsv';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    return '';
  };
  Module.fuelrunImportSave = function () {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = '.korvsv,application/octet-stream';
    input.onchange = () => {
      const file = input.files && input.files[0];
      if (!file) return;
      file.arrayBuffer().then((buffer) => Module.fuelrunImportBytes(new Uint8Array(buffer)));
    };
    input.click();
  };
  // Hands the bytes to the game, which takes only a whole save: a good one replaces the
  // current one (kept aside), and the game reads it and opens the garage again with it;
  // anything else the game refuses in its own message. Both files were copied to the
  // browser's storage as they were written.
  Module.fuelrunImportBytes = function (bytes) {
    const path = '/tmp/import.korvsv';
    FS.writeFile(path, bytes);
    const why = Module.ccall('fuelrun_import_save', 'string', ['string'], [path]);
    FS.unlink(path);
    return why;
  };

  // One game per save, as on the desktop, where a second game on a data folder in use
  // stops: every tab of this browser shares the save, so a second one waits, saying
  // why, and starts once the first is closed, or at once when the player chooses to
  // play there instead. With the browser's locks (secure pages) the lock goes when its
  // tab does, even a crashed one; elsewhere (a phone on the local network, plain http)
  // the tabs ask each other over a channel.
  const tabs = typeof BroadcastChannel === 'function' ? new BroadcastChannel('fuelrun-tabs') : null;
  function whenTheSaveIsOurs(start) {
    const busy = document.getElementById('busy');
    const saying = setTimeout(() => {  // a reload waits a moment for its old page to go
      busy.hidden = false;
      loading.hidden = true;
      document.title = 'Fuel Run: ' + busy.querySelector('.text').textContent.replace(/\s+/g, ' ').trim();
    }, 500);
    let letGo = () => {};
    const go = () => {
      clearTimeout(saying);
      busy.hidden = true;
      loading.hidden = false;
      document.title = 'Fuel Run';
      start();
      if (tabs) tabs.onmessage = (e) => { if (e.data && e.data.takeOver) moveAway(letGo); };
    };
    const playHere = document.getElementById('play-here');
    playHere.hidden = !tabs;
    playHere.onclick = () => {
      playHere.disabled = true;
      busy.querySelector('.text').textContent = 'Moving the game to this tab…';
      tabs.postMessage({takeOver: true});
      // A playing tab that does not answer (frozen by the browser) has its lock taken.
      if (navigator.locks) {
        setTimeout(() => {
          if (!busy.hidden) navigator.locks.request('fuelrun-save', {steal: true}, () => { go(); return new Promise(() => {}); });
        }, 5000);
      }
    };
    if (navigator.locks) {
      navigator.locks.request('fuelrun-save', () => {
        go();
        return new Promise((release) => { letGo = release; });  // held while the page plays here
      }).catch(() => moveAway(() => {}));  // taken by a tab that plays instead
    } else if (tabs) {
      letGo = askTheOtherTabs(go);
    } else {
      go();
    }
  }

  // Another tab plays instead: this one stops its game where it stands, finishes its
  // copy to the browser's storage and writes nothing after, says where the game went,
  // and only then lets the save go, so the save is never written by both.
  function moveAway(letGo) {
    if (Module.fuelrunMoved) return;
    if (Module.calledRun) Module.ccall('fuelrun_put_away', null, [], []);
    Module.fuelrunMoved = true;
    if (Module.pauseMainLoop) Module.pauseMainLoop();
    if (window.fuelrunSilence) window.fuelrunSilence();  // the game's sound stops with it
    fuelrunPhone.keepScreenOn(false);
    const moved = document.getElementById('moved');
    moved.hidden = false;
    document.title = 'Fuel Run: ' + moved.querySelector('.text').textContent.replace(/\s+/g, ' ').trim();
    document.getElementById('play-back').onclick = () => location.reload();
    const whenIdle = () => { if (syncing) setTimeout(whenIdle, 50); else letGo(); };
    whenIdle();
  }

  // The tabs' own turn-taking: a tab asks, the playing tab answers; with no answer
  // within a moment the asking tab plays. Of two asking at once the lower name waits. A
  // waiting tab asks again when the playing one says it goes, and every few seconds
  // in case it went without a word. Returns what the playing tab calls to go.
  function askTheOtherTabs(go) {
    const channel = new BroadcastChannel('fuelrun-save');
    const me = Date.now().toString(36) + Math.random().toString(36).slice(2);
    let state = 'asking', timer = 0, beat = 0;
    // The playing tab also leaves a heartbeat in the page's storage: a tab busy drawing
    // a long frame (a slow phone) may answer late, so while the heartbeat is fresh an
    // asking tab waits longer for the answer before it plays.
    const heartbeat = 'fuelrun-playing';
    const beatIsFresh = () => {
      try { return Date.now() - Number(localStorage.getItem(heartbeat) || 0) < 5000; } catch (e) { return false; }
    };
    const beating = () => { try { localStorage.setItem(heartbeat, String(Date.now())); } catch (e) { /* no storage */ } };
    const ask = () => {
      state = 'asking';
      clearTimeout(timer);
      channel.postMessage({ask: me});
      timer = setTimeout(() => {
        state = 'playing';
        channel.postMessage({playing: me});
        beating();
        beat = setInterval(beating, 1000);
        go();
      }, beatIsFresh() ? 4000 : 300);
    };
    const wait = () => {
      state = 'waiting';
      clearTimeout(timer);
      timer = setTimeout(ask, 3000);
    };
    channel.onmessage = (e) => {
      const m = e.data || {};
      if (state === 'gone') return;
      if (state === 'playing') {
        if (m.ask) channel.postMessage({playing: me});
      } else if (m.playing || (state === 'asking' && m.ask && m.ask < me)) {
        wait();
      } else if (state === 'waiting' && m.going) {
        ask();
      }
    };
    const goAway = () => {
      if (state !== 'playing') return;
      state = 'gone';
      clearInterval(beat);
      try { localStorage.removeItem(heartbeat); } catch (e) { /* no storage */ }
      channel.postMessage({going: me});
    };
    window.addEventListener('pagehide', goAway);
    ask();
    return goAway;
  }

  // The loading screen is on the screen before the downloads begin: they wait for the
  // browser to report its first paint (a hidden tab, which paints nothing, or a browser
  // that does not report paints, begins a moment later all the same).
  function afterFirstPaint(then) {
    let done = false;
    const once = () => { if (!done) { done = true; then(); } };
    setTimeout(once, 300);
    if (typeof PerformanceObserver !== 'function') return;
    try {
      new PerformanceObserver((list, observer) => {
        if (!list.getEntriesByName('first-contentful-paint').length) return;
        observer.disconnect();
        setTimeout(once, 0);
      }).observe({type: 'paint', buffered: true});
    } catch (e) { /* no paint timing: the timer starts them */ }
  }
  function loadTheGame() {
    afterFirstPaint(() => fuelrunLoader.start((share) => { fill.style.width = (100 * share).toFixed(1) + '%'; },
                        (why) => problem('The game\'s files could not be loaded (' + why + ').')));
  }
  if (script) loadTheGame();  // a script's game has a folder of its own
  else whenTheSaveIsOurs(loadTheGame);
})();
