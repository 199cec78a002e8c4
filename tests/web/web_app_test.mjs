// The web build as an app a phone player keeps: quitting never leaves a dead page, the
// portrait hint and the background pause the game, it installs and plays offline, a new
// build replaces the old cleanly, the download stays small and nothing but the site is
// served; the phone's conventions (back, clipboard, pads, screen kept on).
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cp, mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { SIZES, START_FREE_RIDE, launchBrowser, openGame, run, runUntil, serveWeb, setPageHidden, tapCanvas,
  waitForFirstFrame } from './page_driver.mjs';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const PHONE = { viewport: { width: 915, height: 412 }, deviceScaleFactor: 2.625, hasTouch: true, isMobile: true };
const TRANSFER_BUDGET = 900 * 1000;

let server;
let browser;
before(async () => {
  server = await serveWeb();
  browser = await launchBrowser();
});
after(async () => {
  await browser.close();
  await server.close();
});

// Animation frames of the page, so a test can see that no game frame ran across them.
function animationFrames(page, count) {
  return page.evaluate((n) => new Promise((resolve) => {
    const next = (left) => (left ? requestAnimationFrame(() => next(left - 1)) : resolve());
    next(n);
  }), count);
}

async function framesShownAcross(page, count) {
  await page.evaluate(() => window.overtake.resetFrameStats());
  await animationFrames(page, count);
  return page.evaluate(() => window.overtake.frameStats().frames);
}

// The first-run gift stands over the menu until it is claimed.
async function claimGift(page) {
  await run(page, 'until MenuScript.firstTimeCashSprite.active within 5');
  await run(page, 'tap MenuScript.ClaimCashButton');
}

async function toMainPanel(page) {
  await claimGift(page);
  await run(page, 'until MenuScript.carsSelectionPanel.active within 5');
  await run(page, 'tap MenuScript.GarageBacktoMainButton');
}

async function startRace(page) {
  await claimGift(page);
  for (const line of START_FREE_RIDE) await run(page, line);
  await run(page, 'ads close').catch(() => {});
  await run(page, 'wait 1');
}

async function waitForOfflineCopy(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

// Polls an asynchronous check until it holds (page.waitForFunction takes no promise).
async function eventually(check, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  while (!(await check())) {
    if (Date.now() > end) throw new Error(`not true within ${seconds} s: ${check}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

describe('never stuck', () => {
  it('QUIT then YES ends on a thanks screen whose button brings the game back', async () => {
    const context = await browser.newContext(SIZES.desktop);
    const page = await openGame(context, server.url);
    await toMainPanel(page);
    await run(page, 'tap MenuScript.QuitButton');
    await run(page, 'tap MenuScript.QuitGameYesButton');
    await page.waitForSelector('#thanks:not(.hidden)');
    assert.equal(await page.evaluate(() => window.overtake.away), true);
    assert.equal(await framesShownAcross(page, 10), 0, 'no frames behind the thanks screen');
    await page.click('#playAgain');
    await page.waitForSelector('#thanks', { state: 'hidden' });
    assert.ok(await framesShownAcross(page, 10) > 0, 'frames run again');
    await run(page, 'ads close').catch(() => {});
    await run(page, 'tap MenuScript.QuitGameNoButton');
    await run(page, 'expect not MenuScript.quitgamePanel.active');
    await context.close();
  });

  it('a tap on the portrait hint asks for full screen and landscape, and the game stands still behind it', async () => {
    const context = await browser.newContext({ ...PHONE, viewport: { width: 412, height: 915 } });
    await context.addInitScript(() => {
      window.asked = [];
      Element.prototype.requestFullscreen = function () {
        window.asked.push('fullscreen');
        return Promise.resolve();
      };
      screen.orientation.lock = (how) => {
        window.asked.push('lock ' + how);
        return Promise.resolve();
      };
    });
    const page = await openGame(context, server.url);
    assert.equal(await page.isVisible('#turn'), true);
    assert.equal(await page.evaluate(() => window.overtake.away), true);
    assert.equal(await framesShownAcross(page, 10), 0, 'no frames behind the hint');
    await page.touchscreen.tap(200, 450);
    await page.waitForFunction(() => window.asked.length === 2);
    assert.deepEqual(await page.evaluate(() => window.asked), ['fullscreen', 'lock landscape']);
    await page.waitForFunction(() => window.overtake.audioState === 'suspended');
    await page.setViewportSize(PHONE.viewport);
    await page.waitForFunction(() => !window.overtake.away);
    await page.waitForFunction(() => window.overtake.audioState === 'running');
    assert.ok(await framesShownAcross(page, 10) > 0, 'frames run in landscape');
    await context.close();
  });

  it('a race sent to the background is paused and silent; back, the app-open ad stands over the pause panel', async () => {
    const context = await browser.newContext(PHONE);
    const page = await openGame(context, server.url);
    await startRace(page);
    await tapCanvas(page, 640, 200, true);
    await page.waitForFunction(() => window.overtake.audioState === 'running');
    await setPageHidden(page, true);
    await page.waitForFunction(() => window.overtake.audioState === 'suspended');
    await run(page, 'expect RaceDirector.pausePanel.active');
    await run(page, 'expect General.ISPaused');
    await setPageHidden(page, false);
    await page.waitForFunction(() => window.overtake.audioState === 'running');
    await run(page, 'expect RaceDirector.pausePanel.active');
    if (await run(page, 'print AdOverlay.showing') === 'true') {
      assert.equal(await run(page, 'print AdOverlay.format'), 'app-open');
      await run(page, 'ads close');
      await run(page, 'expect RaceDirector.pausePanel.active');
    }
    await context.close();
  });
});

describe('installable and offline', () => {
  it('has a manifest with the game\'s icons, landscape and full screen', async () => {
    const manifest = await (await fetch(server.url + 'manifest.webmanifest')).json();
    assert.equal(manifest.display, 'fullscreen');
    assert.equal(manifest.orientation, 'landscape');
    assert.ok(manifest.name && manifest.short_name && manifest.theme_color && manifest.background_color);
    assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ['192x192', '512x512']);
    for (const icon of manifest.icons) {
      const response = await fetch(server.url + icon.src);
      assert.equal(response.headers.get('content-type'), 'image/png');
      const png = Buffer.from(await response.arrayBuffer());
      const size = Number(icon.sizes.split('x')[0]);
      assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [size, size], icon.src);
    }
  });

  it('a second visit starts with no network, with the progress of the first', async () => {
    const context = await browser.newContext(SIZES.desktop);
    const page = await openGame(context, server.url);
    await run(page, 'pref set Currency int 2468');
    await page.waitForFunction(() => window.overtake.savedThrough >= window.overtake.linesRun);
    await waitForOfflineCopy(page);
    await context.setOffline(true);
    await page.reload();
    await waitForFirstFrame(page);
    assert.equal(await run(page, 'print pref Currency'), '2468');
    await context.close();
  });

  it('a new build replaces the cache of the old one', async () => {
    const scratch = await mkdtemp(path.join(os.tmpdir(), 'overtake-site-'));
    const site = path.join(scratch, 'site');
    await cp(process.env.OT_WEB_DIR, site, { recursive: true });
    const own = await serveWeb(site);
    const context = await browser.newContext(SIZES.desktop);
    try {
      const page = await openGame(context, own.url);
      await waitForOfflineCopy(page);
      const [first] = await cacheNames(page);
      assert.equal((await cacheNames(page)).length, 1);

      const pageFiles = path.join(scratch, 'page');
      await cp(path.join(root, 'platform/web/page'), pageFiles, { recursive: true });
      await writeFile(path.join(pageFiles, 'page.css'), (await readFile(path.join(pageFiles, 'page.css'))) + '\n/* next build */\n');
      execFileSync('/usr/bin/python3', [path.join(root, 'cmake/web_site.py'), '--module', path.join(root, 'build/web/page-module'),
        '--page', pageFiles, '--out', site]);

      await page.reload();
      await waitForFirstFrame(page);
      // The browser's own check for a new worker, made now rather than when it sees fit.
      await page.evaluate(() => navigator.serviceWorker.getRegistration().then((registration) => registration.update()));
      await eventually(async () => {
        const names = await cacheNames(page);
        return names.length === 1 && names[0] !== first;
      });
      const styles = await page.evaluate(async () => {
        const [name] = await caches.keys();
        return (await (await caches.open(name)).keys()).map((request) => request.url);
      });
      const css = (await readdir(site)).find((name) => /^page\.[0-9a-f]{12}\.css$/.test(name));
      assert.ok(styles.some((url) => url.endsWith(css)), `the new ${css} is in the cache: ${styles.join(' ')}`);
    } finally {
      await context.close();
      await own.close();
      await rm(scratch, { recursive: true, force: true });
    }
  });
});

describe('small and served as a site', () => {
  it(`transfers at most ${TRANSFER_BUDGET / 1000} kB before the first frame, compressed`, async () => {
    const context = await browser.newContext(PHONE);
    const page = await openGame(context, server.url);
    const { total, wasm } = await page.evaluate(() => {
      const before = window.overtake.firstFrameAt;
      const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
        .filter((entry) => entry.startTime <= before);
      const module = entries.find((entry) => entry.name.endsWith('.wasm'));
      return { total: entries.reduce((sum, entry) => sum + entry.transferSize, 0),
        wasm: { sent: module.encodedBodySize, size: module.decodedBodySize } };
    });
    assert.ok(total <= TRANSFER_BUDGET, `${total} bytes before the first frame`);
    assert.ok(wasm.sent < wasm.size * 0.6, `the module came compressed: ${wasm.sent} of ${wasm.size} bytes`);
    await context.close();
  });

  it('picks brotli, gzip or the plain file by Accept-Encoding; hashed names are kept for a year', async () => {
    const names = await readdir(process.env.OT_WEB_DIR);
    const wasm = names.find((name) => name.endsWith('.wasm'));
    const cases = [['br, gzip', 'br'], ['gzip', 'gzip'], ['gzip;q=0, br;q=0', null], ['identity', null]];
    for (const [accept, encoding] of cases) {
      const response = await fetch(server.url + wasm, { headers: { 'Accept-Encoding': accept } });
      assert.equal(response.headers.get('content-encoding'), encoding, accept);
      assert.match(response.headers.get('cache-control'), /max-age=31536000, immutable/);
      await response.arrayBuffer();
    }
    const page = await fetch(server.url);
    assert.equal(page.headers.get('cache-control'), 'no-cache');
  });

  it('serves no file of the build tree but the site\'s, by any path', async () => {
    const outside = ['CMakeCache.txt', '../CMakeCache.txt', '..%2fCMakeCache.txt', '%2e%2e/CMakeCache.txt',
      'compile_commands.json', 'libot_app.a', 'page-module/overtake.wasm', '..%2f..%2fCMakeLists.txt', '%2fetc%2fpasswd',
      'build.ninja', 'page-fonts/DejaVuSans.ttf', '.site-staging/index.html', 'index.html.gz'];
    for (const name of outside) {
      const response = await fetch(server.url + name);
      assert.equal(response.status, 404, name);
      assert.doesNotMatch(await response.text(), /cmake|ninja|root:/i, name);
    }
    const shipped = await readdir(process.env.OT_WEB_DIR);
    for (const name of shipped.filter((n) => !n.endsWith('.br') && !n.endsWith('.gz'))) {
      const body = await readFile(path.join(process.env.OT_WEB_DIR, name));
      assert.equal(body.includes(root), false, `${name} names the source folder`);
    }
    assert.deepEqual(shipped.filter((n) => /\.(a|txt|cmake|ninja|json)$/.test(n)), []);
  });
});

describe('phone conventions', () => {
  it('the browser\'s back navigation is Esc: it closes the settings and stays in the game', async () => {
    const context = await browser.newContext(SIZES.desktop);
    const page = await openGame(context, server.url);
    await toMainPanel(page);
    await run(page, 'tap MenuScript.SettingsButton');
    await run(page, 'expect MenuScript.settingsSprite.active');
    const address = page.url();
    await page.evaluate(() => history.back());
    await runUntil(page, 'print MenuScript.settingsSprite.active', 'false');
    assert.equal(page.url(), address);
    await page.evaluate(() => history.back());
    await runUntil(page, 'print MenuScript.quitgamePanel.active', 'true');
    await context.close();
  });

  it('a keyboard types the player\'s name into the settings\' name keys', async () => {
    const context = await browser.newContext(SIZES.desktop);
    const page = await openGame(context, server.url);
    await toMainPanel(page);
    await run(page, 'tap MenuScript.SettingsButton');
    await run(page, 'tap NameEditor.Open');
    await page.keyboard.type('Zed-77');
    await page.keyboard.press('Backspace');
    await runUntil(page, 'print NameEditor.typed', 'Zed-7');
    await run(page, 'tap NameEditor.Ok');
    assert.equal(await run(page, 'print pref PLAYERNAME'), 'Zed-7');
    await context.close();
  });

  it('exports progress to the clipboard and imports it back from there', async () => {
    const context = await browser.newContext(SIZES.desktop);
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
    const page = await openGame(context, server.url);
    await toMainPanel(page);
    await run(page, 'pref set Currency int 13579');
    await run(page, 'tap MenuScript.SettingsButton');
    await run(page, 'tap MenuScript.ExportProgressButton');
    await eventually(() => page.evaluate(() => navigator.clipboard.readText().then((text) => text.length > 20)));
    await run(page, 'pref set Currency int 5');
    await run(page, 'tap MenuScript.ImportProgressButton');
    await runUntil(page, 'print MenuScript.importProgressPanel.active', 'true');
    assert.match(await run(page, 'print MenuScript.importProgressQuestion.text'), /\$ 13579/);
    await run(page, 'tap MenuScript.ImportProgressYesButton');
    await runUntil(page, 'print pref Currency', '13579');
    await context.close();
  });

  it('without a clipboard the code goes out as a file and comes back from one', async () => {
    const context = await browser.newContext({ ...SIZES.desktop, acceptDownloads: true });
    await context.addInitScript(() => Object.defineProperty(navigator, 'clipboard', { value: undefined }));
    const page = await openGame(context, server.url);
    await toMainPanel(page);
    await run(page, 'pref set Currency int 24680');
    await run(page, 'tap MenuScript.SettingsButton');
    const [download] = await Promise.all([page.waitForEvent('download'), run(page, 'tap MenuScript.ExportProgressButton')]);
    const file = await download.path();
    await run(page, 'pref set Currency int 5');
    const [chooser] = await Promise.all([page.waitForEvent('filechooser'), run(page, 'tap MenuScript.ImportProgressButton')]);
    await chooser.setFiles(file);
    await runUntil(page, 'print MenuScript.importProgressPanel.active', 'true');
    await run(page, 'tap MenuScript.ImportProgressYesButton');
    await runUntil(page, 'print pref Currency', '24680');
    await context.close();
  });

  it('a pad read through the Gamepad API drives the game as on the desktop: B closes the settings', async () => {
    const context = await browser.newContext(SIZES.desktop);
    await context.addInitScript(() => {
      const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
      window.testPad = { id: 'test pad', index: 0, connected: true, mapping: 'standard', axes: [0, 0, 0, 0], buttons };
      navigator.getGamepads = () => [window.testPad, null, null, null];
    });
    const page = await openGame(context, server.url);
    await toMainPanel(page);
    await run(page, 'tap MenuScript.SettingsButton');
    await run(page, 'expect MenuScript.settingsSprite.active');
    await page.evaluate(() => { window.testPad.buttons[1] = { pressed: true, touched: true, value: 1 }; });
    await runUntil(page, 'print MenuScript.settingsSprite.active', 'false');
    await page.evaluate(() => { window.testPad.buttons[1] = { pressed: false, touched: false, value: 0 }; });
    await context.close();
  });

  it('keeps the screen on during a race only, and the game\'s info lines are info, not warnings', async () => {
    const context = await browser.newContext(SIZES.desktop);
    await context.addInitScript(() => {
      window.locks = 0;
      Object.defineProperty(navigator, 'wakeLock', { value: { request: () => {
        window.locks++;
        const lock = new EventTarget();
        lock.release = () => {
          window.locks--;
          return Promise.resolve();
        };
        return Promise.resolve(lock);
      } } });
    });
    const page = await openGame(context, server.url);
    const types = [];
    page.on('console', (message) => types.push([message.type(), message.text()]));
    assert.equal(await page.evaluate(() => window.overtake.screenKeptOn), false);
    await startRace(page);
    await page.waitForFunction(() => window.overtake.screenKeptOn && window.locks === 1);
    await setPageHidden(page, true);
    await page.waitForFunction(() => !window.overtake.screenKeptOn && window.locks === 0);
    await setPageHidden(page, false);
    await page.waitForFunction(() => window.overtake.screenKeptOn && window.locks === 1);
    const info = types.filter(([, text]) => text.startsWith('[info]'));
    assert.ok(info.length > 0);
    assert.deepEqual([...new Set(info.map(([type]) => type))], ['info']);
    await context.close();
  });
});

// The rules of a small phone screen, in CSS pixels of a 915x412 view: no text under 12 px,
// no finger target under 44 px tall, a caption clear of its button's edges, and no white
// text straight on bright yellow.
function readabilityProblems(widgets, scale) {
  const problems = [];
  const light = ([r, g, b]) => r > 0.85 && g > 0.85 && b > 0.85;
  const brightYellow = ([r, g, b, a]) => a > 0.5 && r > 0.8 && g > 0.7 && b < 0.35;
  for (const w of widgets) {
    if (w.kind === 'button' && w.reachable && w.rect[3] * scale < 44) problems.push(`${w.path} is ${(w.rect[3] * scale).toFixed(1)} px tall`);
    if (w.kind !== 'text') continue;
    if (w.size * scale < 12) problems.push(`${w.path} "${w.text}" is ${(w.size * scale).toFixed(1)} px`);
    if (w.button && (w.button[2] - w.ink[0]) / 2 * scale < 3) problems.push(`${w.path} "${w.text}" touches its button's edges`);
    const behind = w.plate[3] > 0.5 ? w.plate : w.background;
    if (behind && light(w.color) && brightYellow(behind)) problems.push(`${w.path} "${w.text}" is white on yellow`);
  }
  return problems;
}

describe('readable on a 412-pixel-tall screen', () => {
  it('every screen keeps to the size, target and contrast rules at 915x412', async () => {
    const context = await browser.newContext(PHONE);
    const page = await openGame(context, server.url);
    const scale = Math.min(PHONE.viewport.width / 1280, PHONE.viewport.height / 720);
    const screens = [
      ['first-run gift', ['until MenuScript.firstTimeCashSprite.active within 5']],
      ['garage', ['tap MenuScript.ClaimCashButton', 'until MenuScript.carsSelectionPanel.active within 5']],
      ['customise: paint', ['tap MenuScript.CustomizeCarButton']],
      ['customise: rims', ['tap MenuScript.SelectRims']],
      ['customise: spoilers', ['tap MenuScript.SelectSpoliers']],
      ['upgrades', ['tap MenuScript.CustomizeCarButton', 'tap MenuScript.UpgradeCarButton']],
      ['upgrades: suspension', ['tap MenuScript.SelectSuspensionUpgrade']],
      ['main', ['tap MenuScript.UpgradeCarButton', 'tap MenuScript.GarageBacktoMainButton']],
      ['settings', ['tap MenuScript.SettingsButton']],
      ['name keys', ['tap NameEditor.Open', 'tap NameEditor.Type(W)', 'tap NameEditor.Space', 'tap NameEditor.Ok']],
      ['quit', ['tap NameEditor.Cancel', 'tap MenuScript.SettingsBackButton', 'tap MenuScript.QuitButton']],
      ['free cash', ['tap MenuScript.QuitGameNoButton', 'tap MenuScript.GetFreeCashButton']],
      ['game modes', ['tap MenuScript.CloseButtonGetFreeCash', 'tap MenuScript.GarageButton',
        'until MenuScript.carsSelectionPanel.active within 5', 'tap MenuScript.SelectCarButton']],
      ['level list', ['tap MenuScript.SelectLevelsMode']],
      ['environments', ['tap MenuScript.LevelsModeBackButton', 'tap MenuScript.SelectFreeMode']],
      ['traffic modes', ['tap MenuScript.SelectEnv1']],
      ['race', ['tap MenuScript.SelectOneWay', 'until scene "01-HighwaySunny" within 10', 'ads close', 'wait 1']],
      ['pause', ['tap RaceDirector.PauseButton']],
      ['results', ['tap General.Resume', 'crash', 'until General.gameOver within 2', 'wait 3']],
    ];
    const problems = [];
    for (const [name, lines] of screens) {
      for (const line of lines) await run(page, line).catch((error) => { if (!line.startsWith('ads')) throw error; });
      await run(page, 'frames 2');
      for (const problem of readabilityProblems(await page.evaluate(() => window.overtake.widgets()), scale))
        problems.push(`${name}: ${problem}`);
    }
    assert.deepEqual(problems, []);
    await context.close();
  });
});
