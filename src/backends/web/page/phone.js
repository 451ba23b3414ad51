// The phone around the game: a drive put away (the page hidden, the phone turned
// upright) pauses at once, before the page stops drawing; the screen stays on while
// the game asks (while driving), and goes dark as usual otherwise; "Tell a friend!"
// opens the share sheet, or copies the link where the browser has none.
'use strict';
const fuelrunPhone = (function () {
  function putAway() {
    const m = window.Module;
    if (m && m.calledRun && !m.fuelrunMoved) m.ccall('fuelrun_put_away', null, [], []);
  }
  document.addEventListener('visibilitychange', () => { if (document.hidden) putAway(); });
  const portrait = matchMedia('(orientation: portrait)');
  const whenUpright = () => { if (portrait.matches) putAway(); };
  portrait.addEventListener('change', whenUpright);
  window.addEventListener('resize', whenUpright);

  // The browser lets the lock go by itself when the page is hidden; the game asks again
  // only once it drives again (a put-away drive comes back paused).
  let wanted = false, lock = null;
  function takeLock() {
    if (!wanted || lock || document.hidden || !navigator.wakeLock) return;
    lock = 'asking';
    navigator.wakeLock.request('screen').then((held) => {
      lock = held;
      held.addEventListener('release', () => { if (lock === held) lock = null; });
      if (!wanted) giveBack();
    }).catch(() => { lock = null; });  // refused (a battery saver): the screen is the system's
  }
  function giveBack() {
    if (lock && lock !== 'asking') lock.release().catch(() => {});
    if (lock !== 'asking') lock = null;
  }
  document.addEventListener('visibilitychange', () => { if (!document.hidden) takeLock(); });
  function say(text) {
    const note = document.getElementById('note');
    note.textContent = text;
    note.hidden = false;
    clearTimeout(say.timer);
    say.timer = setTimeout(() => { note.hidden = true; }, 2500);
  }
  function share(url, text) {
    if (navigator.share) {
      navigator.share({title: 'Fuel Run', text: text, url: url}).catch(() => {});  // closed: nothing to say
      return true;
    }
    if (!navigator.clipboard || !window.isSecureContext) return false;
    navigator.clipboard.writeText(url).then(() => say('Link copied: ' + url),
                                           () => say('Tell a friend: ' + url));
    return true;
  }
  return {
    share: share,
    keepScreenOn(on) {
      wanted = on;
      if (on) takeLock(); else giveBack();
    },
    screenWanted: () => wanted,
  };
})();
