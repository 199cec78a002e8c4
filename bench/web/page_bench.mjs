// The page's own figures in headless Chromium: the game's frame time on the page's main
// thread (update + draw + show, from the page's frame timer) and the frames shown per
// second, in the garage and in a race, at 1280x720 and at a phone's size, drawn on the GPU
// (WebGL 2) and in software, with the CPU slowed down x1, x4 and x6 (DevTools' throttling,
// the usual stand-ins for a mid-range and a budget phone); a race on a phone of 915x412 CSS
// pixels at 2.625 at each quality level; the first frame on screen from navigation; the
// size of the .wasm, plain and compressed. Run by
// tests/web/run_browser_tests --bench. OT_WEB_BENCH_SECONDS sets how long each figure is
// measured (default 3).
import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { SIZES, START_FREE_RIDE, launchBrowser, openGame, run, serveWeb } from '../../tests/web/page_driver.mjs';

const seconds = Number(process.env.OT_WEB_BENCH_SECONDS || 3);
const RENDERERS = { gpu: '?renderer=gpu', software: '?renderer=software' };
const THROTTLES = [1, 4, 6];
// A phone held landscape: 915x412 CSS pixels at a device pixel ratio of 2.625.
const SIZES_MEASURED = { desktop: SIZES.desktop,
  phone: { viewport: { width: 915, height: 412 }, deviceScaleFactor: 2.625, hasTouch: true, isMobile: true } };

async function measure(page) {
  await page.evaluate(() => window.overtake.resetFrameStats());
  await page.waitForTimeout(seconds * 1000);
  return page.evaluate(() => window.overtake.frameStats());
}

function row(what, stats) {
  const ms = (v) => v.toFixed(2).padStart(7);
  // Frames shown per second too: a frame handed to WebGL costs the page little, but the
  // browser may then show fewer of them.
  console.log(`${what.padEnd(28)} mean ${ms(stats.mean)} ms  p50 ${ms(stats.p50)}  p95 ${ms(stats.p95)}  ` +
    `${(stats.frames / seconds).toFixed(1).padStart(5)} frames/s  (${stats.width}x${stats.height})`);
}

const server = await serveWeb();
const browser = await launchBrowser();
try {
  const wasmName = readdirSync(process.env.OT_WEB_DIR).find((name) => name.endsWith('.wasm'));
  const wasm = readFileSync(path.join(process.env.OT_WEB_DIR, wasmName));
  console.log(`overtake.wasm: ${(wasm.length / 1048576).toFixed(2)} MB, gzip -9 ${(gzipSync(wasm, { level: 9 }).length / 1048576).toFixed(2)} MB`);
  for (const [sizeName, size] of Object.entries(SIZES_MEASURED)) {
    for (const [renderer, query] of Object.entries(RENDERERS)) {
      const context = await browser.newContext(size);
      const page = await openGame(context, server.url + query);
      const first = await page.evaluate(() => window.overtake.firstFrameAt);
      const drawnBy = await page.evaluate(() => window.overtake.frameStats().renderer);
      console.log(`${sizeName} ${renderer} (${drawnBy}): first frame on screen ${first.toFixed(0)} ms after navigation`);
      const cdp = await context.newCDPSession(page);
      await run(page, 'until MenuScript.firstTimeCashSprite.active within 5');
      await run(page, 'tap MenuScript.ClaimCashButton');
      for (const rate of THROTTLES) {
        await cdp.send('Emulation.setCPUThrottlingRate', { rate });
        row(`${sizeName} ${renderer} garage x${rate}`, await measure(page));
      }
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
      for (const line of START_FREE_RIDE) await run(page, line);
      await run(page, 'ads close').catch(() => {});
      await run(page, 'autopilot on');
      for (const rate of THROTTLES) {
        await cdp.send('Emulation.setCPUThrottlingRate', { rate });
        row(`${sizeName} ${renderer} race x${rate}`, await measure(page));
      }
      await cdp.detach();
      await context.close();
    }
  }
  const context = await browser.newContext({ viewport: { width: 915, height: 412 }, deviceScaleFactor: 2.625, isMobile: true,
    hasTouch: true });
  const page = await openGame(context, server.url);
  await run(page, 'until MenuScript.firstTimeCashSprite.active within 5');
  await run(page, 'tap MenuScript.ClaimCashButton');
  for (const line of START_FREE_RIDE) await run(page, line);
  await run(page, 'autopilot on');
  for (const [level, name] of [[0, 'LOW'], [1, 'MEDIUM'], [2, 'HIGH']]) {
    await run(page, `pref set QUALITY int ${level}`);
    await page.waitForTimeout(300);
    row(`915x412@2.625 race ${name}`, await measure(page));
  }
  await context.close();
} finally {
  await browser.close();
  await server.close();
}
