// The site's figures on a phone's terms: bytes transferred before the first frame and the
// time to it on Chrome's "Fast 3G" profile with the CPU slowed four times, and what a copy
// of the save into IndexedDB carries and takes per change at CPU x4. Run by
// tests/web/run_browser_tests --bench.
import { launchBrowser, openGame, run, serveWeb, waitForFirstFrame } from '../../tests/web/page_driver.mjs';

const PHONE = { viewport: { width: 915, height: 412 }, deviceScaleFactor: 2.625, hasTouch: true, isMobile: true };
const FAST_3G = { offline: false, latency: 563, downloadThroughput: 180000, uploadThroughput: 84375 };
const CHANGES = 40;

async function slowed(page, network) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  if (network) {
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', network);
  }
  return cdp;
}

async function firstVisit(browser, url) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await slowed(page, FAST_3G);
  await page.goto(url);
  await waitForFirstFrame(page);
  const figures = await page.evaluate(() => {
    const before = window.overtake.firstFrameAt;
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
      .filter((entry) => entry.startTime <= before);
    return { bytes: entries.reduce((sum, entry) => sum + entry.transferSize, 0), first: before };
  });
  await context.close();
  return figures;
}

async function saveCopies(browser, url) {
  const context = await browser.newContext(PHONE);
  const page = await openGame(context, url);
  await slowed(page, null);
  await run(page, 'pref set FIRSTTIME int 1');
  for (let i = 0; i < CHANGES; i++) {
    await run(page, `pref set Currency int ${1000 + i}`);
    await page.waitForFunction(() => window.overtake.savedThrough >= window.overtake.linesRun);
  }
  const copies = (await page.evaluate(() => window.overtake.saveCopies)).slice(-CHANGES);
  await context.close();
  const sorted = (key) => copies.map((c) => c[key]).sort((a, b) => a - b);
  const at = (values, q) => values[Math.min(values.length - 1, Math.floor(q * values.length))];
  return { bytes: at(sorted('bytes'), 0.5), p50: at(sorted('milliseconds'), 0.5), p95: at(sorted('milliseconds'), 0.95) };
}

const server = await serveWeb();
const browser = await launchBrowser();
try {
  const visit = await firstVisit(browser, server.url);
  console.log(`first visit, Fast 3G, CPU x4: ${(visit.bytes / 1000).toFixed(0)} kB before the first frame, ` +
    `on screen after ${(visit.first / 1000).toFixed(1)} s`);
  const copy = await saveCopies(browser, server.url);
  console.log(`save copy per change, CPU x4: ${(copy.bytes / 1000).toFixed(1)} kB, ${copy.p50.toFixed(1)} ms ` +
    `(p95 ${copy.p95.toFixed(1)} ms) over ${CHANGES} changes`);
} finally {
  await browser.close();
  await server.close();
}
