// The web build in a real browser: the first-run gift tapped on screen, a race steered by
// the tilt sensor, progress across reloads, a damaged save set aside, one game per browser.
// Screenshots go to build/web-screenshots/, or into docs/ with OT_WEB_DOCS=1.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { mkdir, writeFile } from 'node:fs/promises';
import { SIZES, START_FREE_RIDE, launchBrowser, openGame, readPng, run, runUntil, serveWeb, setPageHidden, setSafeArea,
  spreadFingers, tapCanvas, tiltRight, waitForFirstFrame } from './page_driver.mjs';
import { shareLit, shareOfCellsAlike } from './page_pictures.mjs';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const shots = process.env.OT_WEB_DOCS === '1' ? path.join(root, 'docs') : path.join(root, 'build/web-screenshots');
const GIFT_BUTTON = [640, 480];  // the first-run gift's claim button on the 1280x720 canvas

let server;
let browser;
before(async () => {
  server = await serveWeb();
  browser = await launchBrowser();
  await mkdir(shots, { recursive: true });
});
after(async () => {
  await browser.close();
  await server.close();
});

for (const [sizeName, size] of Object.entries(SIZES)) {
  it(`${sizeName}: the gift tapped on screen, a race steered by tilt, the cash still there after a reload`, async () => {
    const context = await browser.newContext(size);
    const page = await openGame(context, server.url);
    await run(page, 'until MenuScript.firstTimeCashSprite.active within 5');
    await run(page, 'pref set AutoRace int 1');
    await run(page, 'pref set ControllerType int 1');
    await tapCanvas(page, ...GIFT_BUTTON, size.hasTouch);
    await runUntil(page, 'print pref FIRSTTIME', '1');
    assert.equal(await run(page, 'print pref Currency'), '500');
    if (sizeName === 'phone') await page.screenshot({ path: path.join(shots, 'web_garage_phone.png') });

    for (const line of START_FREE_RIDE) await run(page, line);
    // The page's game fills ads: an interstitial may stand over the start of the race.
    await run(page, 'ads close').catch(() => {});
    await page.waitForTimeout(300);
    await tiltRight(page, 30);
    await page.waitForTimeout(300);
    assert.ok(Number(await run(page, 'print VehicleController.steer')) > 0.5, 'tilting right steers right');
    if (sizeName === 'phone') await page.screenshot({ path: path.join(shots, 'web_race_phone.png') });

    await page.reload();
    await waitForFirstFrame(page);
    assert.equal(await run(page, 'print pref Currency'), '500');
    assert.equal(await run(page, 'print pref FIRSTTIME'), '1');
    await context.close();
  });
}

describe('the save in the browser', () => {
  it('a reload in the middle of a purchase storm keeps every frame the browser stored', async () => {
    const context = await browser.newContext(SIZES.desktop);
    const page = await openGame(context, server.url);
    // Each line spends one more dollar; the page's own frames commit and copy the save.
    const start = await page.evaluate(() => window.overtake.linesRun);
    page.evaluate(async () => {
      for (let spent = 1; ; spent++) await window.overtake.run(`pref set Currency int ${1000000 - spent}`);
    }).catch(() => {});
    await page.waitForFunction((s) => window.overtake.linesRun > s + 120, start);
    const stored = await page.evaluate(() => window.overtake.savedThrough);
    const issued = await page.evaluate(() => window.overtake.linesRun);
    await page.reload();
    await waitForFirstFrame(page);
    const spent = 1000000 - Number(await run(page, 'print pref Currency'));
    assert.ok(stored - start > 0, 'the save was stored during the storm');
    assert.ok(spent >= stored - start, `spent ${spent}, but ${stored - start} were stored before the reload`);
    assert.ok(spent <= issued - start + 2, `spent ${spent}, more than the ${issued - start} lines issued`);
    assert.deepEqual(await page.evaluate(() => window.Module.FS.readdir('/save').filter((n) => n.includes('corrupt'))), []);
    await context.close();
  });

  it('a save the game cannot read is set aside and the game starts fresh', async () => {
    const context = await browser.newContext(SIZES.desktop);
    const page = await openGame(context, server.url);
    await run(page, 'pref set Currency int 4321');
    await page.waitForFunction(() => window.overtake.savedThrough >= window.overtake.linesRun);
    await page.goto(server.url + 'no-game');
    await page.evaluate(() => new Promise((resolve, reject) => {
      const opened = indexedDB.open('/save');
      opened.onerror = () => reject(opened.error);
      opened.onsuccess = () => {
        const files = opened.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
        const garbage = new TextEncoder().encode('this is not a save file '.repeat(200));
        files.put({ timestamp: new Date(), mode: 0o100600, contents: garbage }, '/save/save.db');
        files.delete('/save/save.db-wal');
        files.transaction.oncomplete = resolve;
        files.transaction.onerror = () => reject(files.transaction.error);
      };
    }));
    await page.goto(server.url);
    await waitForFirstFrame(page);
    assert.equal(await run(page, 'print pref Currency'), 'absent');
    const names = await page.evaluate(() => window.Module.FS.readdir('/save'));
    assert.ok(names.some((n) => n.startsWith('save.db.corrupt-')), `set aside: ${names.join(' ')}`);
    assert.ok(page.gameLog.some((line) => line.includes('[error]')), 'the set-aside save is logged as an error');
    await context.close();
  });

  it('a second tab of the game gets a message instead of a second writer', async () => {
    const context = await browser.newContext(SIZES.desktop);
    await openGame(context, server.url);
    const second = await context.newPage();
    await second.goto(server.url);
    await second.waitForSelector('#message:not(.hidden)');
    assert.match(await second.textContent('#messageText'), /already open in another tab/);
    assert.equal(await second.evaluate(() => window.Module === undefined), true);
    await context.close();
  });
});

describe('the page', () => {
  it('answers a console line with its output, a failed one with the console\'s message', async () => {
    const context = await browser.newContext(SIZES.desktop);
    const page = await openGame(context, server.url);
    assert.equal(await run(page, 'expect scene "new main"'), '');
    await assert.rejects(run(page, 'expect pref Currency == 123'), /line 1: expect: /);
    await assert.rejects(run(page, 'no such command'), /line 1: no: /);
    assert.equal(await run(page, 'print pref FIRSTTIME'), 'absent');
    await context.close();
  });

  it('two fingers spreading on a touch screen pinch the garage camera closer', async () => {
    const context = await browser.newContext(SIZES.phone);
    const page = await openGame(context, server.url);
    await run(page, 'until MenuScript.firstTimeCashSprite.active within 5');
    await run(page, 'tap MenuScript.ClaimCashButton');
    await run(page, 'until MenuScript.carsSelectionPanel.active within 5');
    await run(page, 'tap MenuScript.GarageBacktoMainButton');
    await run(page, 'frames 1');
    const before = Number(await run(page, 'print MainMenuCameraControl.camera.fov'));
    await spreadFingers(page, 200, 440);
    const after = Number(await run(page, 'print MainMenuCameraControl.camera.fov'));
    assert.ok(after < before - 1, `field of view ${before} -> ${after}`);
    await context.close();
  });

  it('the page hidden and shown again is the game going to the background and back', async () => {
    const context = await browser.newContext(SIZES.phone);
    const page = await openGame(context, server.url);
    await run(page, 'until AdsManager.appOpenAd within 5');
    await setPageHidden(page, true);
    await run(page, 'expect not AdOverlay.showing');
    await setPageHidden(page, false);
    await run(page, 'expect AdOverlay.showing');
    assert.equal(await run(page, 'print AdOverlay.format'), 'app-open');
    await context.close();
  });

  it('asks for landscape while the phone is held upright', async () => {
    const context = await browser.newContext({ ...SIZES.phone, viewport: { width: 390, height: 844 } });
    const page = await openGame(context, server.url);
    assert.equal(await page.isVisible('#turn'), true);
    await page.setViewportSize({ width: 844, height: 390 });
    assert.equal(await page.isVisible('#turn'), false);
    await context.close();
  });

  it('opens the privacy link in a new tab and refuses addresses that are not http or https', async () => {
    const context = await browser.newContext(SIZES.desktop);
    await context.route('https://overtake-game.example.com/**', (route) => route.fulfill({ body: 'privacy' }));
    const page = await openGame(context, server.url);
    for (const refused of ['javascript:alert(1)', 'file:///etc/passwd', 'data:text/html,hi', 'not a url'])
      assert.equal(await page.evaluate((u) => window.OvertakePage.openTab(u), refused), false, refused);
    const [tab] = await Promise.all([context.waitForEvent('page'), run(page, 'call MenuScript.PrivacyPolicyLink')]);
    await tab.waitForLoadState();
    assert.equal(tab.url(), 'https://overtake-game.example.com/privacy');
    assert.equal(await tab.evaluate(() => window.opener), null);
    await context.close();
  });
});

// A phone of 412x915 CSS pixels at 2.625 device pixels each, held either way, with a notch
// at one end and a home bar at the other (the insets it reports in CSS pixels).
const NOTCHED_PHONE = {
  landscape: { viewport: { width: 915, height: 412 }, insets: { left: 48, top: 0, right: 48, bottom: 21 } },
  portrait: { viewport: { width: 412, height: 915 }, insets: { left: 0, top: 48, right: 0, bottom: 34 } },
};
const PHONE_RATIO = 2.625;
const HUD_PARTS = ['SpeedCard', 'DistanceCard', 'ScoreCard', 'CameraButton', 'PauseButton', 'Left', 'Right', 'Brake',
  'SecondBrake', 'Gas'];

async function canvasBox(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('game');
    const box = canvas.getBoundingClientRect();
    return { x: box.x, y: box.y, width: box.width, height: box.height, pixelsWide: canvas.width, pixelsHigh: canvas.height };
  });
}

// A HUD part's rectangle in CSS pixels: the console gives it in the canvas's own pixels.
async function cssRect(page, part, box) {
  const [x, y, w, h] = (await run(page, `print /RaceHud/${part}.rect`)).split(' ').map(Number);
  const sx = box.pixelsWide / box.width, sy = box.pixelsHigh / box.height;
  return { left: x / sx, top: y / sy, right: (x + w) / sx, bottom: (y + h) / sy };
}

describe('the picture on a phone', () => {
  for (const [held, phone] of Object.entries(NOTCHED_PHONE)) {
    it(`${held}: the canvas covers the screen at the quality's pixels, the HUD keeps to its corners and clear of the notch`,
      async () => {
        const context = await browser.newContext({ viewport: phone.viewport, deviceScaleFactor: PHONE_RATIO, isMobile: true,
          hasTouch: true });
        const page = await openGame(context, server.url);
        await setSafeArea(page, phone.insets);
        const { width, height } = phone.viewport;
        // No quality chosen draws at MEDIUM: two pixels per CSS pixel; HIGH is the phone's own.
        for (const [level, ratio] of [[null, 2], [2, PHONE_RATIO], [0, 1], [1, 2]]) {
          if (level !== null) await run(page, `pref set QUALITY int ${level}`);
          await page.waitForFunction(([w, h]) => {
            const canvas = document.getElementById('game');
            return canvas.width === w && canvas.height === h;
          }, [Math.floor(width * ratio), Math.floor(height * ratio)], { timeout: 5000 });
          const box = await canvasBox(page);
          assert.deepEqual([box.x, box.y, box.width, box.height], [0, 0, width, height], 'the canvas covers the viewport');
        }
        await run(page, 'pref set QUALITY int 2');
        for (const line of START_FREE_RIDE) await run(page, line);
        await run(page, 'ads close').catch(() => {});
        await run(page, 'frames 2');
        const box = await canvasBox(page);
        const safe = { left: phone.insets.left, top: phone.insets.top, right: width - phone.insets.right,
          bottom: height - phone.insets.bottom };
        const slack = 0.5;
        for (const part of HUD_PARTS) {
          const r = await cssRect(page, part, box);
          const where = `${part} at ${JSON.stringify(r)} in ${JSON.stringify(safe)}`;
          assert.ok(r.left >= safe.left - slack && r.right <= safe.right + slack, where);
          assert.ok(r.top >= safe.top - slack && r.bottom <= safe.bottom + slack, where);
        }
        // The corners: pause at the top right, the steering at the bottom left, the gas at the bottom right.
        const near = (a, b) => Math.abs(a - b) < 0.06 * Math.min(width, height);
        const pause = await cssRect(page, 'PauseButton', box);
        const left = await cssRect(page, 'Left', box);
        const gas = await cssRect(page, 'Gas', box);
        const speed = await cssRect(page, 'SpeedCard', box);
        assert.ok(near(pause.right, safe.right), `pause at the right edge: ${pause.right} of ${safe.right}`);
        assert.ok(near(speed.left, safe.left) && near(speed.top, safe.top), 'speed in the top left corner');
        assert.ok(near(left.left, safe.left) && near(left.bottom, safe.bottom), 'steering in the bottom left corner');
        assert.ok(near(gas.right, safe.right) && near(gas.bottom, safe.bottom), 'gas in the bottom right corner');
        if (held === 'portrait') {
          await context.close();
          return;
        }
        // No bars: the road, the grass and the sky reach every edge of the picture.
        await page.waitForTimeout(300);
        const shot = await page.screenshot();
        if (process.env.OT_WEB_DOCS === '1') await writeFile(path.join(shots, 'web_race_notched_phone.png'), shot);
        const picture = readPng(shot);
        const edge = Math.max(2, Math.round(picture.width * 0.01));
        let black = 0, seen = 0;
        for (let y = 0; y < picture.height; y += 3)
          for (const x of [...Array(edge).keys(), ...Array(edge).keys()].map((i, n) => (n < edge ? i : picture.width - 1 - i))) {
            const [r, g, b] = picture.at(x, y);
            seen++;
            if (r < 10 && g < 10 && b < 10) black++;
          }
        assert.ok(black < seen * 0.02, `${black} of ${seen} pixels at the sides are black`);
        await context.close();
      });
  }
});

describe('the GPU renderer in the page', () => {
  const rendererOf = (page) => page.evaluate(() => window.overtake.frameStats().renderer);
  const picture = async (page) => readPng(await page.screenshot());
  const claimedGarage = async (url) => {
    const context = await browser.newContext(SIZES.desktop);
    const page = await openGame(context, url);
    await run(page, 'until MenuScript.firstTimeCashSprite.active within 5');
    await run(page, 'tap MenuScript.ClaimCashButton');
    await run(page, 'until MenuScript.carsSelectionPanel.active within 5');
    await page.waitForTimeout(500);
    return { context, page };
  };
  const gpuRace = async (context) => {
    const page = await openGame(context, server.url + '?renderer=gpu');
    assert.equal(await rendererOf(page), 'gpu');
    await run(page, 'until MenuScript.firstTimeCashSprite.active within 5');
    await run(page, 'tap MenuScript.ClaimCashButton');
    for (const line of START_FREE_RIDE) await run(page, line);
    await run(page, 'ads close').catch(() => {});
    await run(page, 'autopilot on');
    return page;
  };

  it('draws the garage with WebGL 2 where the software picture has the same things in the same places', async () => {
    const gpu = await claimedGarage(server.url + '?renderer=gpu');
    const software = await claimedGarage(server.url + '?renderer=software');
    assert.equal(await rendererOf(gpu.page), 'gpu');
    assert.equal(await rendererOf(software.page), 'software');
    const alike = shareOfCellsAlike(await picture(gpu.page), await picture(software.page));
    assert.ok(alike >= 0.75, `only ${alike} of the grid's cells agree`);
    await gpu.context.close();
    await software.context.close();
  });

  it('a context lost mid-race: the race goes on, and frames draw again once it is back', async () => {
    const context = await browser.newContext(SIZES.desktop);
    const page = await gpuRace(context);
    await page.waitForTimeout(500);
    await page.evaluate(() => {
      window.loseContext = document.getElementById('game').getContext('webgl2').getExtension('WEBGL_lose_context');
      window.loseContext.loseContext();
    });
    const before = Number(await run(page, 'print PlayerTracker.distance'));
    await page.waitForTimeout(800);
    const during = Number(await run(page, 'print PlayerTracker.distance'));
    assert.ok(during > before, `the race stood still while the context was away (${before} -> ${during} km)`);
    await page.evaluate(() => window.loseContext.restoreContext());
    for (let waited = 0; !page.gameLog.some((line) => line.includes('the WebGL context is back')); waited += 50) {
      assert.ok(waited < 5000, 'the context did not come back');
      await page.waitForTimeout(50);
    }
    await page.evaluate(() => window.overtake.resetFrameStats());
    await page.waitForFunction(() => window.overtake.frameStats().frames > 5);
    assert.ok(shareLit(await picture(page)) > 0.5, 'the frame after the context came back is drawn');
    assert.equal(page.gameLog.filter((line) => line.includes('the WebGL context was lost')).length, 1);
    await context.close();
  });

  it('the hood view\'s mirror shows the road behind, drawn on WebGL 2 into a texture of its own', async () => {
    const context = await browser.newContext(SIZES.desktop);
    const page = await gpuRace(context);
    // The camera button answers six seconds after the race has loaded.
    await run(page, 'wait 7');
    await run(page, 'tap RaceDirector.CameraButton');
    await run(page, 'until RearViewMirror.shown within 5');
    await page.evaluate(() => window.overtake.resetFrameStats());
    await page.waitForFunction(() => window.overtake.frameStats().frames > 3);
    // The mirror's picture on the 1280x720 page: a texture never filled would show one flat colour.
    const shot = await picture(page);
    const pixels = [];
    for (let y = 112; y < 202; y += 2) for (let x = 512; x < 768; x += 2) pixels.push(shot.at(x, y));
    const mean = [0, 1, 2].map((c) => pixels.reduce((sum, p) => sum + p[c], 0) / pixels.length);
    const apart = pixels.filter((p) => [0, 1, 2].some((c) => Math.abs(p[c] - mean[c]) > 30)).length;
    assert.ok(apart > pixels.length * 0.1, `only ${apart} of ${pixels.length} of the mirror's pixels stand out`);
    await context.close();
  });

  it('a WebGL 2 the browser runs on the CPU is passed over for the software renderer', async () => {
    const context = await browser.newContext(SIZES.desktop);
    const page = await openGame(context, server.url);
    assert.equal(await rendererOf(page), 'software');
    assert.equal(page.gameLog.filter((line) => line.includes('WebGL 2 runs on the CPU here')).length, 1);
    await page.waitForTimeout(300);
    assert.ok(shareLit(await picture(page)) > 0.2, 'the software frame is shown through the canvas\'s WebGL');
    await context.close();
  });

  it('without WebGL 2 the page draws in software and says so once', async () => {
    const context = await browser.newContext(SIZES.desktop);
    await context.addInitScript(() => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
      };
    });
    const page = await openGame(context, server.url);
    assert.equal(await rendererOf(page), 'software');
    assert.equal(page.gameLog.filter((line) => line.includes('cannot draw on the GPU')).length, 1);
    await page.waitForTimeout(300);
    assert.ok(shareLit(await picture(page)) > 0.2, 'the software frame is on the canvas');
    await context.close();
  });
});
