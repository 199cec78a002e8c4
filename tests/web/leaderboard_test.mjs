// The daily leaderboard from the page: a daily run driven in Chromium and submitted from its
// results lands on the board of the server started by scripts/server with the score the game
// showed; tampered copies of it are refused; a page of another origin reaches the board
// through CORS, remembers its address, and sends a run kept off-line.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { SIZES, launchBrowser, openGame, run, runUntil, serveWeb, waitForFirstFrame } from './page_driver.mjs';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');

// The native console test's daily run, line by line: the gift, the car, DAILY RUN, ten
// seconds on the autopilot, then full gas into the traffic until the race ends. The page's
// game fills ads: an interstitial may stand over the start of the race, and is closed.
const DAILY_RUN = ['until MenuScript.firstTimeCashSprite.active within 5', 'tap MenuScript.ClaimCashButton',
  'until MenuScript.carsSelectionPanel.active within 5', 'tap MenuScript.SelectCarButton', 'frames 1',
  'tap MenuScript.DailyRunButton', 'until scene LoadScreen within 2', 'wait 12', 'until Ghost.day > 0 within 5',
  'ads close', 'autopilot on', 'wait 10', 'autopilot off', 'press /RaceHud/Gas',
  'until RaceDirector.raceEnded within 300', 'wait 1.5', 'ads close'];

async function driveDailyRun(page) {
  for (const line of DAILY_RUN) {
    if (line === 'ads close') await run(page, line).catch(() => {});
    else await run(page, line);
  }
}

// scripts/server on a free port, its board in a folder of the test's own; `static` serves
// the page beside the API.
async function startBoard(folder, staticFolder) {
  const args = ['--port', '0', '--database', path.join(folder, 'board.db'), '--static', staticFolder];
  const server = spawn(path.join(root, 'scripts/server'), args, { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    let seen = '';
    server.once('error', reject);
    server.once('exit', (code) => reject(new Error(`scripts/server ended with ${code}`)));
    server.stdout.on('data', (chunk) => {
      seen += String(chunk);
      const found = /listening on (http:\/\/\S+)/.exec(seen);
      if (found) resolve(found[1]);
    });
  });
  return { url, close: () => new Promise((resolve) => { server.once('exit', resolve); server.kill(); }) };
}

// The recording's fields the tests change, at their places in the packed bytes (the game's
// daily/run_recording.cpp): the day and the claimed score, and where the inputs begin.
const DAY_AT = 19;
const SCORE_AT = 23;
const TRACK_BYTES_AT = 31;
const INPUT_FULL = 0x80;  // an input op: gas, brake and steer follow

function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) {
    crc ^= byte;
    for (let bit = 0; bit < 8; bit++) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  return (crc ^ 0xffffffff) >>> 0;
}

function sealed(bytes) {
  bytes.writeUInt32LE(crc32(bytes.subarray(0, bytes.length - 4)), bytes.length - 4);
  return bytes.toString('base64');
}

function withScore(recording, score) {
  const bytes = Buffer.from(recording, 'base64');
  bytes.writeFloatLE(score, SCORE_AT);
  return sealed(bytes);
}

// The first input that sets the gas, with the gas let off: the car drives otherwise from
// then on, and the recording still reads.
function withGasFlipped(recording) {
  const bytes = Buffer.from(recording, 'base64');
  const inputsAt = TRACK_BYTES_AT + 4 + bytes.readUInt32LE(TRACK_BYTES_AT) + 8;
  const inputsEnd = inputsAt + bytes.readUInt32LE(inputsAt - 4);
  for (let at = inputsAt; at < inputsEnd;) {
    const op = bytes[at];
    if (op === INPUT_FULL && bytes[at + 1] > 0) {
      bytes[at + 1] = 0;
      return sealed(bytes);
    }
    at += op === INPUT_FULL ? 4 : 1;
  }
  throw new Error('the recording sets no gas');
}

async function board(url, day) {
  const reply = await fetch(`${url}/api/daily/${day}/top?n=10`);
  assert.equal(reply.status, 200);
  return (await reply.json()).entries;
}

// The server takes a burst of four runs from one address, then one every five seconds:
// these tests post four (the page's two, the two tampered copies).
function postRun(url, day, fields) {
  return fetch(`${url}/api/daily/${day}/runs`,
    { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(fields) });
}

let folder;
let boardServer;
let browser;
before(async () => {
  folder = await mkdtemp(path.join(os.tmpdir(), 'overtake-board-'));
  boardServer = await startBoard(folder, process.env.OT_WEB_DIR);
  browser = await launchBrowser();
});
after(async () => {
  await browser.close();
  await boardServer.close();
  await rm(folder, { recursive: true, force: true });
});

describe('the daily leaderboard from the page', () => {
  let recording = '';
  let day = 0;
  let shown = 0;

  it('a daily run driven in the page and submitted from its results is on the board with the score shown',
    async () => {
      const context = await browser.newContext(SIZES.desktop);
      const page = await openGame(context, boardServer.url);
      await driveDailyRun(page);
      shown = Math.floor(Number(await run(page, 'print PlayerTracker.score')));
      assert.ok(shown > 0, `the run scored ${shown}`);
      await run(page, 'expect /GameOverCanvas/SubmitButton.active');
      await run(page, 'tap DailySubmit.SubmitButton');
      await runUntil(page, 'print DailySubmit.answer', 'RANK 1', 60);
      assert.equal(await run(page, 'print pref DAILYRUNDUE'), 'absent');

      recording = await run(page, 'print pref LASTDAILYRUN');
      day = Buffer.from(recording, 'base64').readUInt32LE(DAY_AT);
      const entries = await board(boardServer.url, day);
      assert.deepEqual(entries.map((e) => [e.rank, e.name, Math.floor(e.score)]), [[1, 'PLAYER', shown]]);
      // The page's console waits for the board's answer as the desktop's does.
      assert.equal(await run(page, 'leaderboard'), `1 PLAYER ${shown}`);
      await context.close();
    });

  it('tampered copies of the run are refused, never kept with the claimed score', async () => {
    assert.ok(recording, 'the run of the test before');
    const player = 'tamper-0001';
    const claimed = Buffer.from(recording, 'base64').readFloatLE(SCORE_AT);
    const cases = [
      { name: 'a higher score claimed', recording: withScore(recording, claimed + 1000), score: claimed + 1000 },
      { name: 'the gas let off', recording: withGasFlipped(recording), score: claimed },
    ];
    for (const c of cases) {
      const reply = await postRun(boardServer.url, day, { player, name: 'Mallory', score: c.score,
        recording: c.recording });
      const body = await reply.json();
      if (reply.status === 200) {
        assert.notEqual(body.score, c.score, `${c.name}: kept with the claimed score`);
      } else {
        assert.equal(reply.status, 422, `${c.name}: ${JSON.stringify(body)}`);
        // Refused for what its replay gave, not for a recording that does not read.
        assert.match(body.error, /is not the replayed score|the run does not replay: the race/, c.name);
      }
    }
    const entries = await board(boardServer.url, day);
    assert.ok(entries.every((e) => e.name !== 'Mallory' || Math.floor(e.score) !== Math.floor(claimed + 1000)));
    assert.deepEqual(entries.filter((e) => e.name === 'PLAYER').map((e) => Math.floor(e.score)), [shown]);
  });

  it('a page of another origin reaches the board it was pointed at, and sends the run kept off-line', async () => {
    assert.ok(recording, 'the run of the test before');
    const site = await serveWeb();
    try {
      const context = await browser.newContext(SIZES.desktop);
      const page = await openGame(context, `${site.url}?leaderboard=${boardServer.url}`);
      const ownApi = await page.evaluate(async () => {
        const reply = await fetch('/api/daily/20270101/top');
        return { status: reply.status, body: await reply.json() };
      });
      assert.deepEqual(ownApi, { status: 503, body: { error: 'no leaderboard on this server' } });

      await run(page, `pref set PLAYERNAME string "Bob"`);
      await run(page, `pref set LASTDAILYRUN string "${recording}"`);
      await run(page, 'pref set DAILYRUNDUE int 1');
      const issued = await page.evaluate(() => window.overtake.linesRun);
      await page.waitForFunction((lines) => window.overtake.savedThrough >= lines, issued);
      // Opened again without the address: the save remembers it, and the menu sends the run.
      await page.goto(site.url);
      await waitForFirstFrame(page);
      assert.equal(await run(page, 'print pref LEADERBOARDURL'), boardServer.url);
      await runUntil(page, 'print pref DAILYRUNDUE', 'absent', 60);
      const entries = await board(boardServer.url, day);
      assert.deepEqual(entries.filter((e) => e.name === 'Bob').map((e) => Math.floor(e.score)), [shown]);
      await context.close();
    } finally {
      await site.close();
    }
  });
});
