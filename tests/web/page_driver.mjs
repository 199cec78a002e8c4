// Drives the web build (build/web/site/) in the machine's own Chromium through playwright-core,
// for the browser tests and the page benchmarks: the site's server on 127.0.0.1, the browser,
// the two screen sizes, and the few gestures the tests make.
import { createRequire } from 'node:module';
import { spawn } from 'node:child_process';
import path from 'node:path';
import { inflateSync } from 'node:zlib';

const modules = process.env.OT_TEST_MODULES;
const webDir = process.env.OT_WEB_DIR;
if (!modules || !webDir) throw new Error('run through tests/web/run_browser_tests (OT_TEST_MODULES, OT_WEB_DIR)');
const { chromium } = createRequire(path.join(modules, 'package.json'))('playwright-core');

export const CHROMIUM_FLAGS = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];

export const SIZES = {
  desktop: { viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1, hasTouch: false, isMobile: false },
  phone: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
};

// The site served as scripts/web serves it (scripts/serve_site), from `folder`.
export async function serveWeb(folder = webDir) {
  const server = spawn(process.env.OT_SITE_SERVER, ['--port', '0', folder], { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.once('exit', (code) => reject(new Error(`serve_site ended with ${code}`)));
    server.stdout.once('data', (line) => resolve(String(line).trim()));
  });
  return { url, close: () => new Promise((resolve) => { server.once('exit', resolve); server.kill(); }) };
}

// Playwright starts the browser on a fresh profile of its own each time.
export function launchBrowser() {
  return chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args: CHROMIUM_FLAGS });
}

// Opens the game and waits for its first frame on screen; console lines the game logs
// are kept on page.gameLog.
export async function openGame(context, url) {
  const page = await context.newPage();
  page.gameLog = [];
  page.on('console', (message) => page.gameLog.push(message.text()));
  await page.goto(url);
  await waitForFirstFrame(page);
  return page;
}

export async function waitForFirstFrame(page) {
  await page.waitForFunction(() => window.overtake && window.overtake.firstFrameAt !== null, null, { timeout: 20000 });
}

export function run(page, line) {
  return page.evaluate((l) => window.overtake.run(l), line);
}

// Polls a console line until its output is `expected`.
export async function runUntil(page, line, expected, seconds = 5) {
  const end = Date.now() + seconds * 1000;
  let last = '';
  while (Date.now() < end) {
    last = await run(page, line);
    if (last === expected) return last;
    await page.waitForTimeout(50);
  }
  throw new Error(`"${line}" printed "${last}", not "${expected}", within ${seconds} s`);
}

// A point of the game's 1280x720 layout in page coordinates, for widgets that keep to the
// middle of the screen (dialogs, the garage's centre): on a screen of another shape the
// layout is scaled to fit and centred, with no safe-area insets in these tests.
export async function pagePoint(page, x, y) {
  return page.evaluate(([cx, cy]) => {
    const box = document.getElementById('game').getBoundingClientRect();
    const scale = Math.min(box.width / 1280, box.height / 720);
    return { x: box.left + (box.width - 1280 * scale) / 2 + cx * scale, y: box.top + (box.height - 720 * scale) / 2 + cy * scale };
  }, [x, y]);
}

// A finger on a touch screen, the mouse elsewhere.
export async function tapCanvas(page, x, y, touch) {
  const at = await pagePoint(page, x, y);
  if (touch) await page.touchscreen.tap(at.x, at.y);
  else await page.mouse.click(at.x, at.y);
}

// Two fingers moving apart from `from` to `to` canvas pixels, either side of the canvas's
// centre, in small steps a few frames apart: the garage's pinch.
export async function spreadFingers(page, from, to, steps = 12) {
  const cdp = await page.context().newCDPSession(page);
  const points = async (distance) => {
    const a = await pagePoint(page, 640 - distance / 2, 360);
    const b = await pagePoint(page, 640 + distance / 2, 360);
    return [{ x: a.x, y: a.y, id: 1 }, { x: b.x, y: b.y, id: 2 }];
  };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: await points(from) });
  for (let i = 1; i <= steps; i++) {
    await page.waitForTimeout(30);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: await points(from + (to - from) * i / steps) });
  }
  await page.waitForTimeout(30);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// The page going to the background (another app in front) or coming back, as the browser
// reports it.
export async function setPageHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// The phone tilted to the right by `degrees`, as its sensor reports it for the way the
// screen is turned.
export async function tiltRight(page, degrees) {
  await page.evaluate((d) => {
    const angle = (screen.orientation && screen.orientation.angle) || 0;
    const [beta, gamma] = { 0: [0, d], 90: [d, -90], 180: [0, -d], 270: [-d, -90] }[angle];
    window.dispatchEvent(new DeviceOrientationEvent('deviceorientation', { alpha: 0, beta, gamma, absolute: false }));
  }, degrees);
}

// From the garage (it opens a moment after the menu) to a free ride on the sunny highway.
export const START_FREE_RIDE = ['until MenuScript.carsSelectionPanel.active within 5', 'tap MenuScript.SelectCarButton',
  'tap MenuScript.SelectFreeMode', 'tap MenuScript.SelectEnv1', 'tap MenuScript.SelectOneWay',
  'until scene "01-HighwaySunny" within 10'];

// The safe area of a notched phone, in CSS pixels, as the page reads it from the CSS
// environment; the page takes it on its next resize.
export async function setSafeArea(page, insets) {
  await page.evaluate((i) => {
    for (const side of ['left', 'top', 'right', 'bottom'])
      document.documentElement.style.setProperty(`--overtake-safe-${side}`, `${i[side]}px`);
    window.dispatchEvent(new Event('resize'));
  }, insets);
}

// The pixels of a PNG as Chromium's screenshots write them (8-bit RGB or RGBA, not
// interlaced): at(x, y) gives [r, g, b].
export function readPng(png) {
  let width = 0, height = 0, channels = 0;
  const compressed = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.toString('ascii', at + 4, at + 8);
    const data = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      if (data[8] !== 8 || data[12] !== 0 || (data[9] !== 2 && data[9] !== 6)) throw new Error('unexpected PNG format');
      channels = data[9] === 6 ? 4 : 3;
    }
    if (type === 'IDAT') compressed.push(data);
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(compressed));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    for (let i = 0; i < stride; i++) {
      const left = i >= channels ? pixels[y * stride + i - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + i] : 0;
      const upLeft = y > 0 && i >= channels ? pixels[(y - 1) * stride + i - channels] : 0;
      const p = left + up - upLeft;
      const paeth = Math.abs(p - left) <= Math.abs(p - up) && Math.abs(p - left) <= Math.abs(p - upLeft) ? left
        : Math.abs(p - up) <= Math.abs(p - upLeft) ? up : upLeft;
      const predicted = [0, left, up, (left + up) >> 1, paeth][filter];
      pixels[y * stride + i] = (raw[y * (stride + 1) + 1 + i] + predicted) & 255;
    }
  }
  return { width, height, at: (x, y) => [...pixels.subarray((y * width + x) * channels, (y * width + x) * channels + 3)] };
}
