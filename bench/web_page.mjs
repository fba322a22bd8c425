// The browser build's figures in headless Chromium on this machine (a measurement, not a test):
//   node bench/web_page.mjs [SITE]     (SITE defaults to build/web/site; build it with
//                                        scripts/build-web.sh and npm ci first)
// prints the time per display frame (logic and drawing) in level 1's rooms over 30 seconds, as
// median and 99th percentile, at the stage's size and at twice it (a phone's pixel ratio): once
// standing in room 1, once turning from wall to wall every second (each turn redraws the whole
// canvas); the page's wasm and script gzipped; and the time from navigation to the first frame.
import { readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { join } from 'node:path';
import { launch, newContext, openGame, site, startServer, tap, toLevel1, toPlayPage, until } from '../tests/web/page.mjs';

const seconds = Number(process.env.VM_SECONDS || 30);
const quantile = (sorted, q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
const kb = (n) => (n / 1024).toFixed(0) + ' KiB';

const { server, url } = await startServer();
const browser = await launch();
try {
  const sizes = ['vellmora.wasm', 'vellmora.js'].map((f) => gzipSync(readFileSync(join(site, f)), { level: 9 }).length);
  console.log(`gzipped: wasm ${kb(sizes[0])}, script ${kb(sizes[1])}, together ${kb(sizes[0] + sizes[1])}`);

  // Navigation to the first frame, a cold page each time (no offline copy yet).
  const firsts = [];
  for (let i = 0; i < 5; ++i) {
    const context = await newContext(browser);
    const page = await context.newPage();
    await page.goto(url + '?ads=none');
    await page.waitForFunction(() => performance.getEntriesByName('vellmora-first-frame').length > 0);
    firsts.push(await page.evaluate(() => performance.getEntriesByName('vellmora-first-frame')[0].startTime));
    await context.close();
  }
  firsts.sort((a, b) => a - b);
  console.log(`navigation to first frame: median ${quantile(firsts, 0.5).toFixed(0)} ms (of ${firsts.map((t) => t.toFixed(0)).join(', ')})`);

  for (const scale of [1, 2]) {
    for (const turning of [false, true]) {
      const context = await newContext(browser, { deviceScaleFactor: scale });
      const page = await openGame(context, url + '?ads=none');
      await toPlayPage(page);
      await toLevel1(page);
      await tap(page, 'Play_level');
      await until(page, 'room 1', () => window.vellmora.label('MainGameMc1') === 'a1' && window.vellmora.inputOn());
      const from = await page.evaluate(() => window.vellmora.frameTimes().length);
      const end = Date.now() + seconds * 1000;
      let right = true;
      while (Date.now() < end) {
        if (turning) {
          const room = await page.evaluate(() => window.vellmora.label('MainGameMc1'));
          if (room === 'a1') right = true;
          if (room === 'a4') right = false;
          await tap(page, right ? 'RightBtn' : 'LeftBtn');
        }
        await page.waitForTimeout(Math.min(1000, Math.max(0, end - Date.now())));
      }
      const times = (await page.evaluate(() => window.vellmora.frameTimes())).slice(from).sort((a, b) => a - b);
      const size = await page.evaluate(() => [document.getElementById('vm-canvas').width, document.getElementById('vm-canvas').height]);
      console.log(`${turning ? 'turning walls' : 'room 1'} at ${size[0]}x${size[1]}: ${times.length} frames in ${seconds} s, ` +
        `median ${quantile(times, 0.5).toFixed(2)} ms, 99th percentile ${quantile(times, 0.99).toFixed(2)} ms`);
      await context.close();
    }
  }
} finally {
  await browser.close();
  server.close();
}
