// The page around the game: the loading screen and its progress, the saved
// data opened before the game starts, the language, and what only a tap may
// start (sound, the motion sensor's permission, full screen). Then the
// device's tilt, the share sheet and the notices the page itself shows.
'use strict';

const QuillopPage = (() => {
  const SPOKEN = ['zh', 'ko', 'ja', 'en'];
  const STANDARD_GRAVITY = 9.80665;
  // The browser's own shortcuts (reload, tabs, full screen...) stay the
  // browser's; SDL would cancel them.
  const browserKey = (e) => e.ctrlKey || e.metaKey || e.altKey || /^F\d+$/.test(e.key);
  const fill = document.getElementById('loading-fill');
  const text = document.getElementById('loading-text');
  let soundWanted = true;

  // The first of the browser's languages the game speaks, else English.
  function language() {
    const asked = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en'];
    return asked.find((tag) => SPOKEN.includes(tag.slice(0, 2).toLowerCase())) || 'en';
  }

  // "?level=13" opens that level's title card, as the desktop's --level.
  function levelAsked() {
    return new URLSearchParams(window.location.search).get('level') || '';
  }

  function notify(message) {
    const notice = document.getElementById('notice');
    notice.textContent = message;
    notice.hidden = false;
    setTimeout(() => (notice.hidden = true), 8000);
  }

  // The packager reports "Downloading data... (done/total)" over all packages.
  function setStatus(status) {
    const bytes = /\((\d+)\/(\d+)\)/.exec(status || '');
    if (bytes) {
      const done = Number(bytes[1]);
      const total = Number(bytes[2]);
      fill.style.width = `${total > 0 ? (100 * done) / total : 0}%`;
      text.textContent = `Loading… ${Math.round(done / 1048576)} of ${Math.round(total / 1048576)} MB`;
    } else if (status) {
      text.textContent = status;
    }
  }

  function firstFrame() {
    document.getElementById('loading').remove();
    window.quillopFirstFrameMs = performance.now();
    if (QuillopStore.stateCode() === 1) {
      notify('Your saved progress could not be read, so the game starts afresh.');
    }
  }

  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }

  // Hidden pages make no sound; the game pauses its own as well.
  function soundRunning(running) {
    soundWanted = running;
    const context = audioContext();
    if (!context) return;
    if (running) context.resume();
    else context.suspend();
  }

  function onMotion(event) {
    const g = event.accelerationIncludingGravity;
    if (!g || g.x === null || !Module.calledRun) return;
    // The sensor reads the push against gravity; the game wants gravity itself.
    Module._quillop_web_tilt(-g.x / STANDARD_GRAVITY, -g.y / STANDARD_GRAVITY, -(g.z || 0) / STANDARD_GRAVITY);
  }

  function listenToMotion() {
    window.addEventListener('devicemotion', onMotion);
  }

  // Browsers start sound and the motion permission only from a tap.
  function onFirstGesture(event) {
    const context = audioContext();
    if (context && soundWanted) context.resume();
    if (typeof DeviceMotionEvent !== 'undefined' && typeof DeviceMotionEvent.requestPermission === 'function') {
      DeviceMotionEvent.requestPermission()
        .then((answer) => answer === 'granted' && listenToMotion())
        .catch(() => {});
    }
    const root = document.documentElement;
    if (event.pointerType === 'touch' && !document.fullscreenElement && root.requestFullscreen) {
      root.requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
    }
    if (!context) return;
    ['pointerdown', 'keydown'].forEach((type) => window.removeEventListener(type, onFirstGesture, true));
  }

  function download(file) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = file.name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  function share(message, bytes) {
    const file = new File([bytes], 'share.jpg', { type: 'image/jpeg' });
    const data = { text: message, files: [file] };
    if (navigator.canShare && navigator.canShare(data)) {
      navigator.share(data).catch((error) => error.name !== 'AbortError' && download(file));
    } else {
      download(file);
    }
  }

  function loadScript(src) {
    const script = document.createElement('script');
    script.src = src;
    script.async = false;
    document.body.appendChild(script);
  }

  function start() {
    const canvas = document.getElementById('canvas');
    window.Module = {
      canvas,
      setStatus,
      preRun: [
        () => {
          addRunDependency('saved-data');
          QuillopStore.open().then(() => removeRunDependency('saved-data'));
        },
      ],
      printErr: (line) => console.warn(line),
    };
    canvas.addEventListener('webglcontextlost', (event) => event.preventDefault());
    // No page zoom or scroll from a pinch, a double tap or a drag.
    ['gesturestart', 'dblclick'].forEach((type) => document.addEventListener(type, (e) => e.preventDefault()));
    document.addEventListener('touchmove', (e) => e.preventDefault(), { passive: false });
    ['pointerdown', 'keydown'].forEach((type) => window.addEventListener(type, onFirstGesture, true));
    ['keydown', 'keyup'].forEach((type) => window.addEventListener(type, (e) => browserKey(e) && e.stopPropagation(), true));
    if (typeof DeviceMotionEvent !== 'undefined' && typeof DeviceMotionEvent.requestPermission !== 'function') {
      listenToMotion();
    }
    loadScript('quillop-assets.js');
    // The CJK face is large: only the languages that need it fetch it.
    if (language().slice(0, 2).toLowerCase() !== 'en') loadScript('quillop-cjk.js');
    loadScript('quillop.js');
  }

  start();
  return { language, levelAsked, firstFrame, soundRunning, share };
})();
