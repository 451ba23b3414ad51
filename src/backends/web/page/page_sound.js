'use strict';
// The page's sound: the game's audio contexts (emscripten's OpenAL makes them) start
// on the player's first real activation, come back after every interruption (the tab
// hidden and shown, a call taking the audio) and rest while the page is hidden.
(function () {
  const Native = window.AudioContext || window.webkitAudioContext;
  if (!Native) return;
  const contexts = [];
  // Every context the game makes is kept in view, so the page can wake it.
  class TrackedContext extends Native {
    constructor(...args) {
      super(...args);
      contexts.push(this);
      this.addEventListener('statechange', () => {
        // A call or another app took the sound ("interrupted" in Safari): back as soon as allowed.
        if (this.state !== 'running' && !document.hidden && activated && !silenced) this.resume().catch(() => {});
      });
      if (activated && !document.hidden && !silenced) this.resume().catch(() => {});
    }
  }
  window.AudioContext = TrackedContext;
  if (window.webkitAudioContext) window.webkitAudioContext = TrackedContext;

  let activated = false;
  let silenced = false;  // the game stopped here for good (it moved to another tab)
  function wake() {
    if (document.hidden || silenced) return;
    for (const c of contexts)
      if (c.state !== 'running' && c.state !== 'closed') c.resume().catch(() => {});
  }
  // Only these count as a user's activation for starting sound (a touchstart does not).
  function activation() {
    activated = true;
    wake();
  }
  for (const type of ['pointerup', 'touchend', 'click', 'keydown'])
    window.addEventListener(type, activation, {capture: true, passive: true});
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) {
      for (const c of contexts) if (c.state === 'running') c.suspend().catch(() => {});
    } else if (activated) {
      wake();
    }
  });
  window.addEventListener('pageshow', () => { if (activated) wake(); });
  window.fuelrunSilence = () => {
    silenced = true;
    for (const c of contexts) if (c.state === 'running') c.suspend().catch(() => {});
  };
  // For the page's tests: the game's audio contexts and their states.
  window.fuelrunAudioContexts = contexts;
  window.fuelrunAudioStates = () => contexts.map((c) => c.state);
})();
