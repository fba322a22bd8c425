// The page's side of the browser backend: the few things only the page can do (the canvas, Web
// Audio, local storage, opening a tab, the page's events). Every function here is called from
// the backend's C++ on the display thread; page events call back into the backend's exports.
// Strings cross as UTF-8 in the module's memory; text handed back is malloc'd and freed by C++.

mergeInto(LibraryManager.library, {
  $vmWeb: {
    canvas: null,
    context: null,
    audio: null,
    sounds: {},       // AudioBuffer by sound id
    voices: [],       // playing AudioBufferSourceNodes
    handCursor: -1,
    played: 0,        // voices started, for the page's tests
    wakeLock: null,
    wantAwake: false,
    firstFrame: false,
    presented: { frames: 0, rows: 0 },  // frames put on the canvas and the rows they held, for the page's tests

    text: function (s) {
      var n = lengthBytesUTF8(s) + 1;
      var p = _malloc(n);
      stringToUTF8(s, p, n);
      return p;
    },
    // Local storage, or the reason there is none (private browsing, storage switched off).
    storage: function () {
      try {
        var s = window.localStorage;
        if (!s) return { error: 'the page has no local storage' };
        return { store: s };
      } catch (e) {
        return { error: 'local storage is not available: ' + e };
      }
    },
    // Browsers start audio only from a user's gesture: the first press or key unlocks it.
    unlockAudio: function () {
      try {
        if (!vmWeb.audio) {
          var Ctx = window.AudioContext || window.webkitAudioContext;
          if (!Ctx) return;
          vmWeb.audio = new Ctx();
        }
        if (vmWeb.audio.state === 'suspended') vmWeb.audio.resume();
      } catch (e) {
        console.warn('vellmora: no sound: ' + e);
      }
    },
    requestWake: function () {
      if (!vmWeb.wantAwake || vmWeb.wakeLock || document.visibilityState !== 'visible') return;
      if (!navigator.wakeLock || !navigator.wakeLock.request) return;
      navigator.wakeLock.request('screen').then(function (lock) {
        vmWeb.wakeLock = lock;
        lock.addEventListener('release', function () { vmWeb.wakeLock = null; });
      }, function () {});
    },
    // A link the browser would not open outside a tap is offered as a link to tap.
    offerLink: function (href) {
      var box = document.getElementById('vm-link');
      if (!box) return;
      var a = box.querySelector('a');
      a.href = href;
      a.textContent = href;
      box.hidden = false;
    },
  },

  // ---------------------------------------------------------------- events into the backend
  vm_web_listen__deps: ['$vmWeb'],
  vm_web_listen: function () {
    var canvas = document.getElementById('vm-canvas');
    vmWeb.canvas = canvas;
    // What the page's tests may ask of the sound: whether it is unlocked and how much played.
    Module['vmSound'] = function () {
      return { state: vmWeb.audio ? vmWeb.audio.state : 'none', played: vmWeb.played };
    };
    Module['vmPresented'] = function () {
      return { frames: vmWeb.presented.frames, rows: vmWeb.presented.rows };
    };
    vmWeb.context = canvas.getContext('2d', { alpha: false });
    var pointer = Module['_vm_web_pointer'];
    var active = null;  // the one pointer the game follows
    var last = null;    // where it was last told to be: a move that goes nowhere is no event
    function stagePoint(e) {
      var r = canvas.getBoundingClientRect();
      return [(e.clientX - r.left) * 800 / Math.max(r.width, 1), (e.clientY - r.top) * 480 / Math.max(r.height, 1)];
    }
    canvas.addEventListener('pointerdown', function (e) {
      vmWeb.unlockAudio();
      if (active !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
      active = e.pointerId;
      try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
      var p = stagePoint(e);
      last = p;
      pointer(0, p[0], p[1]);
      e.preventDefault();
    });
    canvas.addEventListener('pointermove', function (e) {
      if (active !== null && e.pointerId !== active) return;
      var p = stagePoint(e);
      if (last && last[0] === p[0] && last[1] === p[1]) return;
      last = p;
      pointer(1, p[0], p[1]);
    });
    function up(e) {
      if (e.pointerId !== active) return;
      active = null;
      var p = stagePoint(e);
      last = p;
      pointer(2, p[0], p[1]);
    }
    canvas.addEventListener('pointerup', up);
    canvas.addEventListener('pointercancel', up);
    // No scrolling, zooming, selecting or context menu on the game.
    ['touchstart', 'touchmove', 'gesturestart', 'dblclick', 'contextmenu', 'selectstart'].forEach(function (t) {
      canvas.addEventListener(t, function (e) { e.preventDefault(); }, { passive: false });
    });

    document.addEventListener('keydown', function (e) {
      vmWeb.unlockAudio();
      var key = e.key === 'Escape' || e.key === 'Backspace' || e.key === 'GoBack' || e.key === 'BrowserBack' ? 0
              : e.key === 'ContextMenu' ? 1 : -1;
      if (key < 0 || e.repeat) return;
      e.preventDefault();
      Module['_vm_web_key'](key);
    });
    // The phone's back gesture goes back in the page's history: one entry of our own is kept on
    // top, so going back stays on the page and counts as the back key.
    if (!history.state || !history.state.vellmora) history.pushState({ vellmora: true }, '');
    window.addEventListener('popstate', function () {
      history.pushState({ vellmora: true }, '');
      Module['_vm_web_key'](0);
    });

    document.addEventListener('visibilitychange', function () {
      Module['_vm_web_visible'](document.visibilityState === 'visible' ? 1 : 0);
      if (document.visibilityState === 'visible') vmWeb.requestWake();
    });
    window.addEventListener('pagehide', function () { Module['_vm_web_visible'](0); });
    window.addEventListener('online', function () { Module['_vm_web_network'](); });
    window.addEventListener('offline', function () { Module['_vm_web_network'](); });
  },

  // ---------------------------------------------------------------- the canvas
  // The canvas's backing size in device pixels, as the page laid it out.
  vm_web_canvas_size__deps: ['$vmWeb'],
  vm_web_canvas_size: function (w, h) {
    HEAP32[w >> 2] = vmWeb.canvas ? vmWeb.canvas.width : 0;
    HEAP32[h >> 2] = vmWeb.canvas ? vmWeb.canvas.height : 0;
  },
  // Puts rows y0..y1-1 of an opaque RGBA frame on the canvas (premultiplied equals straight when
  // every pixel is opaque). A canvas laid out anew since (cleared, of another size) waits for the
  // frame of its new size, which is drawn whole.
  vm_web_present__deps: ['$vmWeb'],
  vm_web_present: function (ptr, w, h, y0, y1) {
    var c = vmWeb.canvas;
    if (!c || c.width !== w || c.height !== h) return;
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, ptr, w * h * 4);
    vmWeb.context.putImageData(new ImageData(pixels, w, h), 0, 0, 0, y0, w, y1 - y0);
    vmWeb.presented.frames++;
    vmWeb.presented.rows += y1 - y0;
    if (!vmWeb.firstFrame) {
      vmWeb.firstFrame = true;
      performance.mark('vellmora-first-frame');
      document.documentElement.classList.add('vm-running');
    }
  },
  vm_web_cursor__deps: ['$vmWeb'],
  vm_web_cursor: function (hand) {
    if (vmWeb.handCursor === hand || !vmWeb.canvas) return;
    vmWeb.handCursor = hand;
    vmWeb.canvas.style.cursor = hand ? 'pointer' : 'default';
  },
  vm_web_keep_awake__deps: ['$vmWeb'],
  vm_web_keep_awake: function (on) {
    vmWeb.wantAwake = !!on;
    if (on) vmWeb.requestWake();
    else if (vmWeb.wakeLock) { vmWeb.wakeLock.release(); vmWeb.wakeLock = null; }
  },
  // The game has left: a page cannot close itself, so it shows its closing screen.
  vm_web_closed__deps: ['$vmWeb'],
  vm_web_closed: function () {
    document.documentElement.classList.add('vm-closed');
    var closed = document.getElementById('vm-closed');
    if (closed) closed.hidden = false;
    if (vmWeb.audio) vmWeb.audio.close();
  },
  vm_web_now: function () { return performance.now(); },

  // ---------------------------------------------------------------- sound
  vm_web_sound_play__deps: ['$vmWeb'],
  vm_web_sound_play: function (id, samples, count, rate) {
    var ctx = vmWeb.audio;
    if (!ctx || ctx.state !== 'running') return;  // not unlocked yet: nothing queues up
    var buffer = vmWeb.sounds[id];
    if (!buffer) {
      buffer = ctx.createBuffer(1, count, rate);
      var out = buffer.getChannelData(0);
      var base = samples >> 1;
      for (var i = 0; i < count; ++i) out[i] = HEAP16[base + i] / 32768;
      vmWeb.sounds[id] = buffer;
    }
    var voice = ctx.createBufferSource();
    voice.buffer = buffer;
    voice.connect(ctx.destination);
    voice.onended = function () {
      var k = vmWeb.voices.indexOf(voice);
      if (k >= 0) vmWeb.voices.splice(k, 1);
    };
    vmWeb.voices.push(voice);
    voice.start();
    ++vmWeb.played;
  },
  vm_web_sound_stop_all__deps: ['$vmWeb'],
  vm_web_sound_stop_all: function () {
    var playing = vmWeb.voices;
    vmWeb.voices = [];
    playing.forEach(function (v) { try { v.stop(); } catch (e) {} });
  },

  // ---------------------------------------------------------------- local storage
  // 0: no record; 1: found, *text set; -1: storage unusable, *text is why.
  vm_web_storage_get__deps: ['$vmWeb'],
  vm_web_storage_get: function (key, text) {
    var s = vmWeb.storage();
    if (s.error) { HEAP32[text >> 2] = vmWeb.text(s.error); return -1; }
    var value;
    try {
      value = s.store.getItem(UTF8ToString(key));
    } catch (e) {
      HEAP32[text >> 2] = vmWeb.text('cannot read local storage: ' + e);
      return -1;
    }
    if (value === null) return 0;
    HEAP32[text >> 2] = vmWeb.text(value);
    return 1;
  },
  // 0 when written, else why not (malloc'd).
  vm_web_storage_set__deps: ['$vmWeb'],
  vm_web_storage_set: function (key, value) {
    var s = vmWeb.storage();
    if (s.error) return vmWeb.text(s.error);
    try {
      s.store.setItem(UTF8ToString(key), UTF8ToString(value));
      return 0;
    } catch (e) {
      return vmWeb.text('local storage refused the record: ' + e);
    }
  },
  vm_web_storage_remove__deps: ['$vmWeb'],
  vm_web_storage_remove: function (key) {
    var s = vmWeb.storage();
    if (s.error) return vmWeb.text(s.error);
    try {
      s.store.removeItem(UTF8ToString(key));
      return 0;
    } catch (e) {
      return vmWeb.text('cannot remove from local storage: ' + e);
    }
  },
  // 1 when the key holds something, 0 when not, -1 when storage is unusable.
  vm_web_storage_has__deps: ['$vmWeb'],
  vm_web_storage_has: function (key) {
    var s = vmWeb.storage();
    if (s.error) return -1;
    try {
      return s.store.getItem(UTF8ToString(key)) === null ? 0 : 1;
    } catch (e) {
      return -1;
    }
  },

  // ---------------------------------------------------------------- network and browser
  vm_web_online: function () { return navigator.onLine ? 1 : 0; },
  // Opens an address in a new tab: web addresses as they are, a relative one against the page.
  // 0 when opened or offered, else why not (malloc'd).
  vm_web_open__deps: ['$vmWeb'],
  vm_web_open: function (address) {
    var href;
    try {
      href = new URL(UTF8ToString(address), document.baseURI).href;
    } catch (e) {
      return vmWeb.text('not an address: ' + e);
    }
    var tab = window.open(href, '_blank');
    if (tab) {
      tab.opener = null;
    } else {
      vmWeb.offerLink(href);  // blocked: the player opens it with a tap
    }
    return 0;
  },
  // The page's query parameter of that name, or 0 (malloc'd).
  vm_web_query__deps: ['$vmWeb'],
  vm_web_query: function (name) {
    var v = new URLSearchParams(location.search).get(UTF8ToString(name));
    return v === null ? 0 : vmWeb.text(v);
  },
});
