// The page's own figures in headless Chromium: the game's frame time (update + draw +
// show, from the page's frame timer) and the frames shown per second, in the garage and in
// a race, at 1280x720 and at phone size, for each way of showing the frame; a race on a
// phone of 915x412 CSS pixels at 2.625 at each quality level; the first frame on screen
// from navigation; the size of the .wasm, plain and compressed. Run by
// tests/web/run_browser_tests --bench. OT_WEB_BENCH_SECONDS sets how long each figure is
// measured (default 3).
import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { SIZES, START_FREE_RIDE, launchBrowser, openGame, run, serveWeb } from '../../tests/web/page_driver.mjs';

const seconds = Number(process.env.OT_WEB_BENCH_SECONDS || 3);
const PRESENTERS = ['2d', 'webgl'];

async function measure(page) {
  await page.evaluate(() => window.overtake.resetFrameStats());
  await page.waitForTimeout(seconds * 1000);
  return page.evaluate(() => window.overtake.frameStats());
}

function row(what, stats) {
  const ms = (v) => v.toFixed(2).padStart(7);
  // Frames shown per second too: a frame handed to WebGL costs the page little, but the
  // browser may then show fewer of them.
  console.log(`${what.padEnd(26)} mean ${ms(stats.mean)} ms  p50 ${ms(stats.p50)}  p95 ${ms(stats.p95)}  ` +
    `${(stats.frames / seconds).toFixed(1).padStart(5)} frames/s  (${stats.width}x${stats.height})`);
}

const server = await serveWeb();
const browser = await launchBrowser();
try {
  const wasmName = readdirSync(process.env.OT_WEB_DIR).find((name) => name.endsWith('.wasm'));
  const wasm = readFileSync(path.join(process.env.OT_WEB_DIR, wasmName));
  console.log(`overtake.wasm: ${(wasm.length / 1048576).toFixed(2)} MB, gzip -9 ${(gzipSync(wasm, { level: 9 }).length / 1048576).toFixed(2)} MB`);
  for (const [sizeName, size] of Object.entries(SIZES)) {
    for (const presenter of PRESENTERS) {
      const context = await browser.newContext(size);
      const page = await openGame(context, `${server.url}?present=${presenter}`);
      const first = await page.evaluate(() => window.overtake.firstFrameAt);
      console.log(`${sizeName} ${presenter}: first frame on screen ${first.toFixed(0)} ms after navigation`);
      await run(page, 'until MenuScript.firstTimeCashSprite.active within 5');
      await run(page, 'tap MenuScript.ClaimCashButton');
      row(`${sizeName} ${presenter} garage`, await measure(page));
      for (const line of START_FREE_RIDE) await run(page, line);
      await run(page, 'autopilot on');
      row(`${sizeName} ${presenter} race`, await measure(page));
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
