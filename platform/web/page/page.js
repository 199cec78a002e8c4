// The page around the game: loads the module with a progress bar, keeps the save in
// IndexedDB, holds the one-tab lock, feeds the game the page's events and shows its frames.
// The C++ side calls OvertakePage.*; a test driver calls window.overtake.run(LINE).
'use strict';

(function () {
  const SAVE_FOLDER = '/save';
  const LOCK_NAME = 'overtake-save';
  // The site gives the module's files names that carry their hash; the index page names them.
  const names = document.currentScript.dataset;
  const MODULE_SCRIPT = names.module;
  const MODULE_WASM = names.wasm;
  const MODULE_DATA = names.data;
  const AUDIO_WORKLET = names.worklet;
  // The name the module asks for its file package by, whatever the site calls it.
  const PACKAGE_NAME = 'overtake.data';
  const params = new URLSearchParams(location.search);

  const canvas = document.getElementById('game');
  const loading = document.getElementById('loading');
  const progressBar = document.getElementById('progress');
  const statusLine = document.getElementById('status');

  function showMessage(text) {
    loading.classList.add('hidden');
    document.getElementById('messageText').textContent = text;
    document.getElementById('message').classList.remove('hidden');
  }

  // ---- Frames ------------------------------------------------------------------------------
  // The game draws with WebGL 2 itself where it can. Without it, a software frame is shown
  // with 2D putImageData by default, or as a WebGL texture with ?present=webgl (or when the
  // canvas already holds the game's WebGL 2 context, since a canvas keeps its first kind).

  // The frame's pixels are 0xAARRGGBB words, so in memory B, G, R, A.
  function canvas2dPresenter() {
    const context = canvas.getContext('2d', { alpha: false });
    let image = null;
    let words = null;
    return function present(pixels, width, height) {
      if (!image || image.width !== width || image.height !== height) {
        image = context.createImageData(width, height);
        words = new Uint32Array(image.data.buffer);
      }
      const source = Module.HEAPU32.subarray(pixels >> 2, (pixels >> 2) + width * height);
      for (let i = 0; i < source.length; i++) {
        const p = source[i];
        words[i] = (p & 0xff00ff00) | ((p >>> 16) & 0xff) | ((p & 0xff) << 16);
      }
      context.putImageData(image, 0, 0);
    };
  }

  function webglPresenter(kind) {
    const gl = canvas.getContext(kind, { alpha: false, antialias: false, depth: false, preserveDrawingBuffer: true });
    if (!gl) return null;
    const shader = (type, text) => {
      const s = gl.createShader(type);
      gl.shaderSource(s, text);
      gl.compileShader(s);
      return s;
    };
    const program = gl.createProgram();
    gl.attachShader(program, shader(gl.VERTEX_SHADER,
      'attribute vec2 p; varying vec2 t; void main() { t = vec2(p.x + 1.0, 1.0 - p.y) * 0.5; gl_Position = vec4(p, 0.0, 1.0); }'));
    gl.attachShader(program, shader(gl.FRAGMENT_SHADER,
      'precision mediump float; uniform sampler2D f; varying vec2 t; void main() { gl_FragColor = vec4(texture2D(f, t).bgr, 1.0); }'));
    gl.linkProgram(program);
    gl.useProgram(program);
    for (const state of [gl.SCISSOR_TEST, gl.BLEND, gl.DEPTH_TEST]) gl.disable(state);
    gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
    gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
    const at = gl.getAttribLocation(program, 'p');
    gl.enableVertexAttribArray(at);
    gl.vertexAttribPointer(at, 2, gl.FLOAT, false, 0, 0);
    gl.bindTexture(gl.TEXTURE_2D, gl.createTexture());
    for (const [name, value] of [[gl.TEXTURE_MIN_FILTER, gl.LINEAR], [gl.TEXTURE_MAG_FILTER, gl.LINEAR],
      [gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE], [gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE]]) gl.texParameteri(gl.TEXTURE_2D, name, value);
    let sizedAs = '';
    return function present(pixels, width, height) {
      const bytes = Module.HEAPU8.subarray(pixels, pixels + width * height * 4);
      if (sizedAs !== width + 'x' + height) {
        sizedAs = width + 'x' + height;
        gl.viewport(0, 0, width, height);
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, bytes);
      } else {
        gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, bytes);
      }
      gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
    };
  }

  let presenter = null;
  let presenterName = '';
  let rendererName = '';
  let canvasHeldByWebgl = false;
  function choosePresenter() {
    if (canvasHeldByWebgl) {
      presenter = webglPresenter('webgl2');
      presenterName = 'webgl2';
    } else if (params.get('present') === 'webgl') {
      presenter = webglPresenter('webgl');
      presenterName = 'webgl';
    }
    if (!presenter) {
      presenter = canvas2dPresenter();
      presenterName = '2d';
    }
  }

  // ---- Frame timer: what a benchmark or test reads ------------------------------------------

  const frameTimes = [];
  const FRAME_TIMES_KEPT = 600;
  let firstFrameAt = null;

  function frameStats() {
    const sorted = frameTimes.slice().sort((a, b) => a - b);
    const at = (q) => (sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))] : 0);
    const mean = sorted.length ? sorted.reduce((a, b) => a + b, 0) / sorted.length : 0;
    return { frames: sorted.length, mean, p50: at(0.5), p95: at(0.95), width: canvas.width, height: canvas.height,
      presenter: presenterName, renderer: rendererName };
  }

  // ---- The console for a test driver -------------------------------------------------------

  const consoleLines = [];
  const CONSOLE_PENDING = 2;
  let waitingLine = null;
  let linesRun = 0;
  function settleLine({ resolve, reject }, state) {
    const text = Module.UTF8ToString(Module._ot_page_console_text());
    linesRun++;
    if (state === 1) resolve(text);
    else reject(new Error(text));
  }
  let copyingThrough = 0;
  let savedThrough = 0;

  window.overtake = {
    // Runs one console line between two frames: resolves to what it printed, rejects with the
    // console's message.
    run(line) {
      return new Promise((resolve, reject) => consoleLines.push({ line: String(line), resolve, reject }));
    },
    frameStats,
    resetFrameStats() { frameTimes.length = 0; },
    get firstFrameAt() { return firstFrameAt; },
    // Console lines run before the last copy of the save that reached IndexedDB started.
    get savedThrough() { return savedThrough; },
    get linesRun() { return linesRun; },
    // The sound's state ('none' before the first touch, then the audio context's).
    get audioState() { return audio ? audio.state : 'none'; },
    // The game is covered, in the background or ended: no frames run.
    get away() { return away; },
    get screenKeptOn() { return wakeLock !== null && wakeLock !== WAKE_LOCK_PENDING; },
    get saveCopies() { return saveCopies.slice(); },
    // The widgets on screen, in the canvas's 1280x720 reference pixels (app/widget_report.h).
    widgets() { return JSON.parse(Module.UTF8ToString(Module._ot_page_widgets())); },
  };

  // ---- What the C++ side calls -------------------------------------------------------------

  // The canvas covers the viewport; the game draws it at its CSS size times the device's
  // pixel ratio (held to the quality the player chose) and keeps its widgets inside the
  // safe area, in CSS pixels from the left, top, right and bottom edges.
  let cssWidth = 1;
  let cssHeight = 1;
  let safeInsets = [0, 0, 0, 0];
  const safeArea = document.getElementById('safeArea');
  function measureCanvas() {
    cssWidth = canvas.clientWidth || window.innerWidth;
    cssHeight = canvas.clientHeight || window.innerHeight;
    const style = getComputedStyle(safeArea);
    safeInsets = [style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom]
      .map((v) => Math.max(0, parseFloat(v) || 0));
  }

  window.OvertakePage = {
    canvasSize() { return { width: cssWidth, height: cssHeight }; },
    safeArea() { return safeInsets; },
    wantsSoftware() { return params.get('renderer') === 'software'; },
    insistsOnGpu() { return params.get('renderer') === 'gpu'; },
    // The browser's own WebGL renderer: a software one (SwiftShader, llvmpipe) is no GPU.
    webglRunsOnCpu() {
      const gl = canvas.getContext('webgl2');
      const info = gl && gl.getExtension('WEBGL_debug_renderer_info');
      const name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : '';
      return /swiftshader|llvmpipe|softpipe|software/i.test(name);
    },
    rendererChosen(name, heldByWebgl) {
      rendererName = name;
      canvasHeldByWebgl = Boolean(heldByWebgl);
    },
    present(pixels, width, height) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      }
      if (!presenter) choosePresenter();
      presenter(pixels, width, height);
    },
    frameShown(milliseconds) {
      frameTimes.push(milliseconds);
      if (frameTimes.length > FRAME_TIMES_KEPT) frameTimes.shift();
      if (firstFrameAt === null) {
        firstFrameAt = performance.now();
        loading.classList.add('hidden');
        keepOffline();
      }
      feedAudio();
    },
    readPads,
    // The game runs: it learns whether the page is away already.
    started() { Module._ot_page_hidden(away ? 1 : 0); },
    quitShown() {
      document.getElementById('thanks').classList.remove('hidden');
      updateAway();
      document.getElementById('playAgain').focus();
    },
    keepScreenOn(on) {
      wantScreenOn = on;
      updateWakeLock();
    },
    copyText,
    pasteText,
    fetch: fetchForGame,
    // The ?leaderboard= parameter, handed to the game before it asks for the address.
    leaderboardParam() {
      const asked = params.get('leaderboard');
      if (asked !== null) Module.ccall('ot_page_leaderboard_param', null, ['string'], [asked]);
    },
    // A line that waits for the leaderboard holds the lines after it until its answer has
    // come; the frames go on meanwhile.
    runConsoleLines() {
      if (waitingLine) {
        const state = Module._ot_page_console_poll();
        if (state === CONSOLE_PENDING) return;
        settleLine(waitingLine, state);
        waitingLine = null;
      }
      while (consoleLines.length) {
        const entry = consoleLines.shift();
        const state = Module.ccall('ot_page_console_run', 'number', ['string'], [entry.line]);
        if (state === CONSOLE_PENDING) {
          waitingLine = entry;
          return;
        }
        settleLine(entry, state);
      }
    },
    copySave(watcher) {
      const through = linesRun;
      const started = performance.now();
      const bytes = saveBytes();
      Module.FS.syncfs(false, (error) => {
        if (error) console.error('overtake: the save could not be stored in the browser:', error);
        else savedThrough = Math.max(savedThrough, through);
        saveCopies.push({ bytes, milliseconds: performance.now() - started });
        if (saveCopies.length > SAVE_COPIES_KEPT) saveCopies.shift();
        Module._ot_page_save_copied(watcher, error ? 0 : 1);
      });
    },
    // Phones without a vibrator, and desktops, have no navigator.vibrate.
    vibrate(milliseconds) {
      if (typeof navigator.vibrate === 'function') navigator.vibrate(milliseconds);
    },
    openTab(url) {
      let address;
      try {
        address = new URL(url);
      } catch (e) {
        return false;
      }
      if (address.protocol !== 'http:' && address.protocol !== 'https:') return false;
      window.open(address.href, '_blank', 'noopener,noreferrer');
      return true;
    },
    fail(message) { showMessage('Overtake cannot start: ' + message); },
  };

  // What a copy of the save carries: IDBFS writes every changed file whole.
  const saveCopies = [];
  const SAVE_COPIES_KEPT = 200;
  function saveBytes() {
    const FS = Module.FS;
    const present = new Set(FS.readdir(SAVE_FOLDER));
    return ['save.db', 'save.db-wal', 'save.db-journal'].filter((name) => present.has(name))
      .reduce((sum, name) => sum + FS.stat(SAVE_FOLDER + '/' + name).size, 0);
  }

  // ---- Events --------------------------------------------------------------------------------

  const POINTER_DOWN = 0;
  const POINTER_MOVE = 1;
  const POINTER_UP = 2;

  function screenAngle() {
    if (screen.orientation && typeof screen.orientation.angle === 'number') return screen.orientation.angle;
    return typeof window.orientation === 'number' ? (window.orientation + 360) % 360 : 0;
  }

  function sendPointer(kind, event) {
    const box = canvas.getBoundingClientRect();
    Module._ot_page_pointer(kind, event.pointerId, event.isPrimary ? 1 : 0, event.clientX - box.left, event.clientY - box.top);
  }

  function pressKey(key) {
    for (const down of [1, 0]) Module.ccall('ot_page_key', null, ['string', 'number', 'number'], [key, down, 0]);
  }

  function listen() {
    canvas.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      canvas.setPointerCapture(event.pointerId);
      canvas.focus();
      firstTouch(event);
      armBack();
      sendPointer(POINTER_DOWN, event);
    });
    canvas.addEventListener('pointermove', (event) => sendPointer(POINTER_MOVE, event));
    for (const name of ['pointerup', 'pointercancel']) canvas.addEventListener(name, (event) => sendPointer(POINTER_UP, event));
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    for (const [name, down] of [['keydown', 1], ['keyup', 0]]) {
      window.addEventListener(name, (event) => {
        if (away) return;
        if (down) {
          firstTouch(event);
          armBack();
        }
        Module.ccall('ot_page_key', null, ['string', 'number', 'number'], [event.key, down, event.repeat ? 1 : 0]);
        if (event.key.startsWith('Arrow') || event.key === ' ') event.preventDefault();
      });
    }
    window.addEventListener('deviceorientation', (event) => {
      if (event.beta === null || event.gamma === null) return;
      Module._ot_page_orientation(event.beta, event.gamma, screenAngle());
    });
    document.addEventListener('visibilitychange', updateAway);
    window.addEventListener('pagehide', () => updateAway(true));
    window.addEventListener('pageshow', () => updateAway());
    window.addEventListener('resize', () => {
      measureCanvas();
      updateAway();
    });
    window.addEventListener('orientationchange', measureCanvas);
    portrait.addEventListener('change', () => updateAway());
    turnHint.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      firstTouch(event);
      goFullScreen();
    });
    document.getElementById('playAgain').addEventListener('click', playAgain);
    window.addEventListener('popstate', () => {
      backArmed = false;
      if (!away) pressKey('Escape');
      armBack();
    });
    armBack();
    measureCanvas();
    updateAway();
  }

  // ---- Away: in the background, covered by the portrait hint, or ended -----------------------

  // The game is drawn for a landscape screen; in portrait the hint covers it.
  const portrait = window.matchMedia('(orientation: portrait)');
  const turnHint = document.getElementById('turn');
  let away = false;

  // The game pauses as a phone's app in the background does: no frames, no sound, the save
  // flushed and copied.
  function updateAway(leaving) {
    const ended = !document.getElementById('thanks').classList.contains('hidden');
    const now = leaving === true || document.hidden || portrait.matches || ended;
    if (now === away) return;
    away = now;
    Module._ot_page_hidden(away ? 1 : 0);
    if (audio) (away ? audio.suspend() : audio.resume()).catch(() => {});
    updateWakeLock();
  }

  function playAgain() {
    document.getElementById('thanks').classList.add('hidden');
    Module._ot_page_play_again();
    updateAway();
    canvas.focus();
  }

  // ---- Back: the browser's back navigation is the game's Esc ------------------------------

  // One history entry of the page's own; going back pops it, the game gets Esc and the entry
  // comes back. Browsers skip entries made without a touch, so a touch makes it again.
  let backArmed = false;
  function armBack() {
    if (backArmed) return;
    backArmed = true;
    history.pushState({ overtake: 'back' }, '');
  }

  // ---- Screen kept on during a race ---------------------------------------------------------

  const WAKE_LOCK_PENDING = 'pending';
  let wakeLock = null;
  let wantScreenOn = false;
  function updateWakeLock() {
    const want = wantScreenOn && !away;
    if (want && wakeLock === null && navigator.wakeLock) {
      wakeLock = WAKE_LOCK_PENDING;
      navigator.wakeLock.request('screen').then((lock) => {
        wakeLock = lock;
        lock.addEventListener('release', () => { if (wakeLock === lock) wakeLock = null; });
        if (!wantScreenOn || away) updateWakeLock();
      }).catch(() => { wakeLock = null; });
    } else if (!want && wakeLock !== null && wakeLock !== WAKE_LOCK_PENDING) {
      const lock = wakeLock;
      wakeLock = null;
      lock.release().catch(() => {});
    }
  }

  // ---- Game pads: the Gamepad API's standard layout -----------------------------------------

  const PAD_BUTTONS = 17;
  const PAD_TRIGGERS = [6, 7];
  function readPads() {
    if (!navigator.getGamepads) return;
    let pressed = 0;
    const axes = [0, 0, 0, 0, 0, 0];
    for (const pad of navigator.getGamepads()) {
      if (!pad || !pad.connected || pad.mapping !== 'standard') continue;
      pad.buttons.slice(0, PAD_BUTTONS).forEach((button, i) => { if (button.pressed) pressed |= 1 << i; });
      pad.axes.slice(0, 4).forEach((value, i) => { if (Math.abs(value) > Math.abs(axes[i])) axes[i] = value; });
      PAD_TRIGGERS.forEach((button, i) => { axes[4 + i] = Math.max(axes[4 + i], pad.buttons[button] ? pad.buttons[button].value : 0); });
    }
    Module._ot_page_pads(pressed >>> 0, ...axes);
  }

  // ---- Progress codes: the clipboard, or a file where there is none -----------------------

  const CODE_FILE = 'overtake-progress.txt';

  // The game's copy answers at once; the clipboard's answer comes later, and a refusal
  // hands the code over as a file instead.
  function copyText(text) {
    const download = () => {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
      link.download = CODE_FILE;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 0);
    };
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(download);
    else download();
    return true;
  }

  // Answers through ot_page_pasted: the clipboard's text, else a file the player picks, else
  // nothing.
  // ---- The leaderboard -------------------------------------------------------------------
  // A request of the game's: GET without a body, else a POST of JSON; no cookies go along.
  // Its answer's text goes into the client's buffer, then the id and the status (0 when the
  // network failed, with the reason as the text). The server may take a while: it replays
  // the run before it answers.
  const FETCH_TIMEOUT_MS = 35000;
  const MOST_ANSWER_CHARS = 1 << 20;
  function fetchForGame(client, id, url, body) {
    const controller = new AbortController();
    const timer = setTimeout(() => controller.abort(), FETCH_TIMEOUT_MS);
    const request = { method: body ? 'POST' : 'GET', cache: 'no-store', credentials: 'omit', signal: controller.signal };
    if (body) Object.assign(request, { headers: { 'Content-Type': 'application/json' }, body });
    fetch(url, request)
      .then(async (response) => {
        const text = await response.text();
        if (text.length > MOST_ANSWER_CHARS) return { status: 0, text: 'the leaderboard answered too much' };
        return { status: response.status, text };
      })
      .catch((error) => ({ status: 0, text: `the leaderboard cannot be reached (${(error && error.message) || error})` }))
      .then(({ status, text }) => {
        clearTimeout(timer);
        const bytes = Module.lengthBytesUTF8(text) + 1;
        const buffer = Module._ot_page_fetch_buffer(client, bytes);
        if (!buffer) return;
        Module.stringToUTF8(text, buffer, bytes);
        Module._ot_page_fetch_answered(client, id, status);
      });
  }

  function pasteText() {
    const answer = (text) => Module.ccall('ot_page_pasted', null, ['string', 'number'], [text || '', text ? 1 : 0]);
    const pickFile = () => {
      const input = document.createElement('input');
      input.type = 'file';
      input.accept = '.txt,text/plain';
      input.addEventListener('change', () => {
        const file = input.files && input.files[0];
        if (file) file.text().then(answer, () => answer(null));
        else answer(null);
      });
      input.addEventListener('cancel', () => answer(null));
      input.click();
    };
    if (navigator.clipboard && navigator.clipboard.readText) {
      navigator.clipboard.readText().then((text) => (text.trim() ? answer(text) : pickFile()), pickFile);
    } else {
      pickFile();
    }
  }

  // ---- First touch: sound, the sensor and full screen ----------------------------------------

  // Browsers give sound, the tilt sensor and full screen only in answer to a touch (or a
  // key: sound and sensor then, full screen only from a finger).
  let touched = false;
  function firstTouch(event) {
    if (touched) return;
    touched = true;
    startAudio().catch((error) => console.error('overtake: no sound:', error));
    if (typeof DeviceOrientationEvent !== 'undefined' && typeof DeviceOrientationEvent.requestPermission === 'function')
      DeviceOrientationEvent.requestPermission().catch(() => {});
    if (event.pointerType === 'touch') goFullScreen();
  }

  let fullScreenAsked = false;
  function goFullScreen() {
    const root = document.documentElement;
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request || document.fullscreenElement || fullScreenAsked) return;
    fullScreenAsked = true;
    Promise.resolve(request.call(root, { navigationUI: 'hide' }))
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
      .catch(() => {})
      .finally(() => { fullScreenAsked = false; });
  }

  // ---- Sound: the game's mixer ahead of an AudioWorklet ---------------------------------------

  // The worklet plays what the page mixed; the page keeps it a little ahead, topping it up
  // after every frame.
  const AUDIO_LEAD_SECONDS = 0.1;
  let audio = null;
  let audioNode = null;
  let samplesSent = 0;

  async function startAudio() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    audio = new Context({ latencyHint: 'interactive' });
    if (away) audio.suspend().catch(() => {});
    else audio.resume().catch(() => {});
    await audio.audioWorklet.addModule(AUDIO_WORKLET);
    audioNode = new AudioWorkletNode(audio, 'overtake-sound', { numberOfInputs: 0, outputChannelCount: [1] });
    audioNode.connect(audio.destination);
    Module._ot_page_audio_start(audio.sampleRate);
    samplesSent = Math.round(audio.currentTime * audio.sampleRate);
  }

  function feedAudio() {
    if (!audioNode || audio.state !== 'running') return;
    const playedTo = Math.round(audio.currentTime * audio.sampleRate);
    // After a stall the sound starts again from now instead of catching up.
    samplesSent = Math.max(samplesSent, playedTo);
    const count = Math.min(Math.round(AUDIO_LEAD_SECONDS * audio.sampleRate) - (samplesSent - playedTo), audio.sampleRate);
    if (count <= 0) return;
    const samples = Module._ot_page_audio_mix(count);
    if (!samples) return;
    const chunk = Module.HEAPF32.slice(samples >> 2, (samples >> 2) + count);
    audioNode.port.postMessage(chunk, [chunk.buffer]);
    samplesSent += count;
  }

  // ---- Offline: the service worker keeps the site for the next visit ------------------------

  // Once the game runs, so its files are in the browser's cache before the worker asks. The
  // browser checks the worker against the server's on later visits; a new build's worker
  // then takes the place of the old one at once (sw.js).
  function keepOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' })
      .catch((error) => console.error('overtake: no offline copy:', error));
  }

  // ---- Loading -------------------------------------------------------------------------------

  function setProgress(fraction, text) {
    progressBar.style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + '%';
    if (text) statusLine.textContent = text;
  }

  // The .wasm and the fonts' .data are the whole download: both fetched here, side by side,
  // so the bar follows every byte; the module then takes them from memory.
  async function fetchAll(names) {
    const responses = await Promise.all(names.map((name) => fetch(name)));
    responses.forEach((r, i) => { if (!r.ok) throw new Error('cannot load ' + names[i] + ' (' + r.status + ')'); });
    const total = responses.reduce((sum, r) => sum + (Number(r.headers.get('Content-Length')) || 0), 0);
    let loaded = 0;
    const read = async (response) => {
      if (!response.body || !total) return response.arrayBuffer();
      const reader = response.body.getReader();
      const parts = [];
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        parts.push(value);
        loaded += value.length;
        setProgress(0.95 * loaded / total, 'Loading… ' + (loaded / 1048576).toFixed(1) + ' MB');
      }
      return new Blob(parts).arrayBuffer();
    };
    return Promise.all(responses.map(read));
  }

  // The save folder is filled from IndexedDB before main() opens the save.
  function mountSave() {
    const FS = Module.FS;
    FS.mkdir(SAVE_FOLDER);
    FS.mount(FS.filesystems.IDBFS, {}, SAVE_FOLDER);
    Module.addRunDependency('save');
    FS.syncfs(true, (error) => {
      if (error) console.error('overtake: the stored save could not be read:', error);
      Module.removeRunDependency('save');
    });
  }

  async function start() {
    const [wasmBinary, fonts] = await fetchAll([MODULE_WASM, MODULE_DATA]);
    setProgress(0.95, 'Starting…');
    window.Module = {
      wasmBinary,
      getPreloadedPackage: (name) => (name.endsWith(PACKAGE_NAME) ? fonts : null),
      arguments: [],
      preRun: [mountSave],
      onRuntimeInitialized: listen,
      // The game's info lines come on standard output, its errors on standard error.
      print: (text) => console.info(text),
      printErr: (text) => console.error(text),
      setStatus: (text) => text && setProgress(0.95, text),
    };
    const script = document.createElement('script');
    script.src = MODULE_SCRIPT;
    script.onerror = () => showMessage('Overtake cannot start: ' + MODULE_SCRIPT + ' did not load.');
    document.body.appendChild(script);
  }

  function failed(error) { showMessage('Overtake cannot start: ' + (error && error.message ? error.message : error)); }

  // One game per browser: a second tab would write the same save. The lock is held for the
  // life of this page.
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request(LOCK_NAME, { ifAvailable: true }, (lock) => {
      if (!lock) {
        showMessage('Overtake is already open in another tab or window. Close it there to play here.');
        return undefined;
      }
      start().catch(failed);
      return new Promise(() => {});
    }).catch(failed);
  } else {
    start().catch(failed);
  }
})();
