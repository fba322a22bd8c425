// The page around the game: the letterboxed canvas at the device's pixel ratio, the full-screen
// button, the link and closing screens, the offline cache, and the handle tests and figures use
// (window.vellmora). The game itself talks to the page through its backend's library.
'use strict';

(function () {
  var canvas = document.getElementById('vm-canvas');
  var STAGE_W = 800, STAGE_H = 480;
  // Drawing is done on the CPU: past twice the stage's size (a whole frame redrawn in about 30 ms
  // in Chromium on a desktop machine) the browser scales the picture up instead.
  var MAX_PIXELS = 1600 * 960;

  function layout() {
    var vw = window.innerWidth, vh = window.innerHeight;
    var scale = Math.min(vw / STAGE_W, vh / STAGE_H);
    var cssW = Math.max(1, Math.floor(STAGE_W * scale)), cssH = Math.max(1, Math.floor(STAGE_H * scale));
    canvas.style.width = cssW + 'px';
    canvas.style.height = cssH + 'px';
    canvas.style.left = Math.floor((vw - cssW) / 2) + 'px';
    canvas.style.top = Math.floor((vh - cssH) / 2) + 'px';
    var dpr = window.devicePixelRatio || 1;
    var w = Math.round(cssW * dpr), h = Math.round(cssH * dpr);
    var k = Math.sqrt(MAX_PIXELS / (w * h));
    if (k < 1) { w = Math.round(w * k); h = Math.round(h * k); }
    if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; }
  }
  window.addEventListener('resize', layout);
  // A change of pixel ratio (the window moved to another screen, a zoom) lays the page out again.
  (function watchRatio() {
    var q = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    var again = function () { layout(); watchRatio(); };
    if (q.addEventListener) q.addEventListener('change', again, { once: true });
  })();
  layout();

  // Full screen, landscape where the device allows it.
  var full = document.getElementById('vm-fullscreen');
  var root = document.documentElement;
  if (!root.requestFullscreen) {
    full.hidden = true;
  } else {
    full.addEventListener('click', function () {
      if (document.fullscreenElement) { document.exitFullscreen(); return; }
      root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape').catch(function () {});
      }, function () {});
      canvas.focus();
    });
  }

  var link = document.getElementById('vm-link');
  link.querySelector('button').addEventListener('click', function () { link.hidden = true; });
  link.querySelector('a').addEventListener('click', function () { link.hidden = true; });
  document.getElementById('vm-again').addEventListener('click', function () { location.reload(); });

  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('vellmora: no offline copy: ' + e); });
    });
  }

  // The handle of tests and measurements: virtual time on the manual clock, clips by the scenario
  // runner's paths, the frame times.
  var ready;
  var readyPromise = new Promise(function (resolve) { ready = resolve; });
  window.Module = {
    canvas: canvas,
    onRuntimeInitialized: function () {
      var M = window.Module;
      var boundsOf = M.cwrap('vm_web_clip_bounds', 'number', ['string', 'number']);
      var out = M._malloc(32);
      window.vellmora = {
        advance: M.cwrap('vm_web_advance', null, ['number']),
        frames: M.cwrap('vm_web_frames', null, ['number']),
        label: M.cwrap('vm_web_clip_label', 'string', ['string']),
        frame: M.cwrap('vm_web_clip_frame', 'number', ['string']),
        inputOn: function () { return M._vm_web_input_on() === 1; },
        sound: function () { return M.vmSound(); },
        presented: function () { return M.vmPresented(); },
        taken: function (n) { return M._vm_web_taken(n); },
        visible: function (path) { return M.ccall('vm_web_clip_visible', 'number', ['string'], [path]) === 1; },
        bounds: function (path) {
          if (!boundsOf(path, out)) return null;
          var d = M.HEAPF64.subarray(out >> 3, (out >> 3) + 4);
          return { x: d[0], y: d[1], w: d[2], h: d[3] };
        },
        frameTimes: function () {
          var n = M._vm_web_frame_time_count(), p = M._vm_web_frame_times();
          return Array.prototype.slice.call(M.HEAPF32.subarray(p >> 2, (p >> 2) + n));
        },
      };
      ready(window.vellmora);
    },
  };
  window.vellmoraReady = readyPromise;
})();
