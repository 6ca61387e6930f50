// The page around the game: the canvas, the profile folder on IndexedDB, the address's
// options, full screen and landscape on the first touch, pausing when the tab is hidden,
// and the offline cache.
'use strict';
(function () {
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const profileRoot = '/persist';

  // Only these address options reach the game's command line (?autoplay-mission=1).
  const allowed = { 'autoplay': false, 'autoplay-mission': true, 'skip-intros': false, 'seed': true };
  function Arguments() {
    const args = [];
    const query = new URLSearchParams(location.search);
    for (const [name, value] of query) {
      if (!(name in allowed)) continue;
      args.push('--' + name);
      if (allowed[name]) args.push(value);
    }
    // The bot plays on the page's own profile, so that what it wins is kept.
    if (args.some(function (a) { return a.startsWith('--autoplay'); })) args.push('--profile', profileRoot + '/tanker');
    return args;
  }

  function FitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    canvas.width = Math.round(canvas.clientWidth * ratio);
    canvas.height = Math.round(canvas.clientHeight * ratio);
  }
  window.addEventListener('resize', FitCanvas);
  FitCanvas();

  // The "Gyro" steering mode: the device's roll from gravity, as a wheel held in landscape
  // (right side down steers right), in degrees.
  function Tilt(event) {
    const g = event.accelerationIncludingGravity;
    if (!g || g.x === null || !Module.calledRun) return;
    const angle = (screen.orientation && screen.orientation.angle) || window.orientation || 0;
    const across = angle === 90 ? -g.y : (angle === 270 || angle === -90) ? g.y : g.x;
    const rest = Math.hypot(angle === 0 ? g.y : g.x, g.z);
    Module.ccall('tanker_tilt', null, ['number'], [-Math.atan2(across, rest) * 180 / Math.PI]);
  }
  function ListenToTilt() {
    const ask = window.DeviceMotionEvent && DeviceMotionEvent.requestPermission;
    Promise.resolve(ask ? DeviceMotionEvent.requestPermission() : 'granted').then(function (answer) {
      if (answer === 'granted') window.addEventListener('devicemotion', Tilt);
    }).catch(function () { /* no sensor, or the player said no: the pointer stands in */ });
  }

  let asked = false;
  function FirstGesture() {
    if (asked) return;
    asked = true;
    ListenToTilt();
    const root = document.documentElement;
    const full = root.requestFullscreen ? root.requestFullscreen({ navigationUI: 'hide' }) : null;
    Promise.resolve(full).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
    }).catch(function () { /* a desktop or a browser that says no: play as is */ });
  }
  window.addEventListener('pointerdown', FirstGesture, { once: false });
  window.addEventListener('touchstart', FirstGesture, { passive: true });

  const log = [];
  window.tankerLog = log;
  function Print(text) { log.push(text); console.log(text); }

  window.Module = {
    canvas: canvas,
    arguments: Arguments(),
    print: Print,
    printErr: Print,
    preRun: [function () {
      FS.mkdir(profileRoot);
      FS.mount(IDBFS, {}, profileRoot);
      ENV.XDG_DATA_HOME = profileRoot;
      Module.addRunDependency('tanker-profile');
      FS.syncfs(true, function (err) {
        if (err) Print('tanker: the saved profile could not be read from the browser: ' + err);
        Module.tankerProfileMounted = true;
        Module.removeRunDependency('tanker-profile');
      });
    }],
    onRuntimeInitialized: function () { status.hidden = true; window.tankerStarted = performance.now(); },
    setStatus: function (text) { if (text) status.textContent = text; },
  };

  // Files the game writes without a sync of their own (analytics, settings) reach
  // IndexedDB within two seconds, and at once when the tab is hidden.
  function Persist() { if (Module.tankerPersist) Module.tankerPersist(); }
  setInterval(Persist, 2000);
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) {
      Persist();
      window.dispatchEvent(new Event('blur'));  // the game pauses as on focus loss
    }
  });
  window.addEventListener('pagehide', Persist);

  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(function (err) { console.warn('tanker: no offline cache: ' + err); });
  }
})();
