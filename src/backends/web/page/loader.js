// Brings the game's files in at their versioned addresses, all three at once, counting
// every byte for the loading bar; the wasm compiles while it arrives. Once the game
// runs, a service worker keeps the whole site for playing without a network.
'use strict';
window.fuelrunLoader = (function () {
  const build = JSON.parse(document.getElementById('build').textContent || '{}');
  const files = build.files || {};
  const address = (name) => (files[name] ? files[name].url : name);
  const counted = ['fuelrun.js', 'fuelrun.wasm', 'fuelrun.data'];
  const received = {};
  let progress = () => {};
  let wasm = null;

  function note(name, bytes) {
    received[name] = bytes;
    let got = 0, total = 0;
    for (const n of counted) {
      const size = files[n] ? files[n].size : 0;
      total += size;
      got += Math.min(size, received[n] || 0);
    }
    if (total) progress(got / total);
  }

  // A response whose body is counted as it arrives, still streaming to its reader.
  function fetchCounted(name, type) {
    return fetch(address(name), {credentials: 'same-origin'}).then((response) => {
      if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
      const headers = {'Content-Type': type};
      if (!response.body || typeof TransformStream !== 'function')
        return response.arrayBuffer().then((bytes) => { note(name, bytes.byteLength); return new Response(bytes, {headers}); });
      let got = 0;
      const counter = new TransformStream({transform(chunk, out) {
        got += chunk.byteLength;
        note(name, got);
        out.enqueue(chunk);
      }});
      return new Response(response.body.pipeThrough(counter), {headers});
    });
  }

  return {
    address,
    // Starts the downloads; onProgress(0..1) follows them, onError(text) says why one failed.
    start(onProgress, onError) {
      progress = onProgress;
      wasm = fetchCounted('fuelrun.wasm', 'application/wasm');
      wasm.catch(() => {});  // said once the game asks for it
      fetchCounted('fuelrun.js', 'text/javascript').then((r) => r.blob()).then((code) => {
        const game = document.createElement('script');
        game.src = URL.createObjectURL(code);
        game.onload = () => URL.revokeObjectURL(game.src);
        document.body.appendChild(game);
      }).catch((e) => onError(e.message));
    },
    // The data file's download, as emscripten's "Downloading data... (done/total)" says it.
    dataProgress(done, total) {
      if (total > 0) note('fuelrun.data', (files['fuelrun.data'] ? files['fuelrun.data'].size : total) * done / total);
    },
    // Module.instantiateWasm: compiles the wasm as it streams in.
    instantiateWasm(imports, receive, onError) {
      wasm.then((response) => (typeof WebAssembly.instantiateStreaming === 'function'
        ? WebAssembly.instantiateStreaming(response, imports)
        : response.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports))))
        .then((result) => receive(result.instance, result.module))
        .catch((e) => onError(String(e.message || e)));
      return {};
    },
    // The worker that keeps the site; browsers offer it only to secure pages (https,
    // or this machine), so a phone on the local network's plain http plays online.
    keepForOffline() {
      if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
      navigator.serviceWorker.register('sw.js').catch((e) => console.log('Fuel Run: no offline copy: ' + e.message));
    },
  };
})();
