'use strict';
// The page's sound: the game's sound device (emscripten's OpenAL, an audio context) is
// opened on the player's first real activation, within that event, so that the start
// has one long task fewer and the sound may start at once; it comes back after every
// interruption (the tab hidden and shown, a call taking the audio) and rests while the
// page is hidden.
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
  let wanted = false;  // the game is ready for its sound device
  function open() {
    if (!wanted || !activated) return;
    wanted = false;
    try {
      Module.ccall('fuelrun_open_sound', null, [], []);
    } catch (e) {
      console.error('[fuelrun] error: the sound could not start: ' + e);
    }
  }
  // Called by the game once its window is up.
  window.fuelrunSoundWanted = () => {
    wanted = true;
    open();
  };
  function wake() {
    if (document.hidden || silenced) return;
    for (const c of contexts)
      if (c.state !== 'running' && c.state !== 'closed') c.resume().catch(() => {});
  }
  // Only these count as a user's activation for starting sound (a touchstart does not).
  function activation() {
    activated = true;
    open();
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
