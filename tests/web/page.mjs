// What the browser tests share: the site served on 127.0.0.1, Debian's Chromium through
// playwright-core, and play by real pointer events on the page's canvas.
import { chromium } from 'playwright-core';
import { resolve } from 'node:path';
import { serve } from '../../scripts/serve.mjs';

export const site = resolve(process.env.VM_SITE || 'build/web/site');
const executablePath = process.env.VM_CHROMIUM || '/usr/bin/chromium';

// Chromium's sandbox cannot start as root; anyone else keeps it.
export async function launch() {
  const root = typeof process.getuid === 'function' && process.getuid() === 0;
  return chromium.launch({ executablePath, headless: true, args: root ? ['--no-sandbox'] : [] });
}

export async function startServer() {
  return serve(site, 0);
}

// A page at the stage's own size (one CSS pixel per stage unit at a pixel ratio of 1), its
// console kept in `page.lines`.
export async function openGame(context, url) {
  const page = await context.newPage();
  page.lines = [];
  page.on('console', (m) => page.lines.push(m.text()));
  page.on('pageerror', (e) => page.lines.push('page error: ' + e.message));
  await page.goto(url);
  await page.evaluate(() => window.vellmoraReady);
  return page;
}

export const newContext = (browser, options = {}) =>
  browser.newContext({ viewport: { width: 800, height: 480 }, deviceScaleFactor: 1, ...options });

// The page point of a stage point, through the canvas's place on the page.
export async function pagePoint(page, x, y) {
  const r = await page.evaluate(() => {
    const b = document.getElementById('vm-canvas').getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  return { x: r.left + (x * r.width) / 800, y: r.top + (y * r.height) / 480 };
}

export async function centreOf(page, path) {
  const b = await page.evaluate((p) => window.vellmora.bounds(p), path);
  if (!b) throw new Error('no clip at ' + path);
  return { x: b.x + b.w / 2, y: b.y + b.h / 2 };
}

// Waits (real time) until fn, evaluated in the page with arg, is true.
export async function until(page, what, fn, arg, ms = 10000) {
  try {
    await page.waitForFunction(fn, arg, { timeout: ms, polling: 50 });
  } catch (e) {
    throw new Error(`${what}: not within ${ms} ms\n` + page.lines.slice(-20).join('\n'));
  }
}

// A tap with the mouse at the centre of a clip, once it can be seen.
export async function tap(page, path) {
  await until(page, path + ' shown', (p) => window.vellmora.visible(p), path);
  const c = await centreOf(page, path);
  const p = await pagePoint(page, c.x, c.y);
  await page.mouse.click(p.x, p.y);
}

// A tap with a finger: touch events, turned by the browser into pointer events.
export async function touch(page, path) {
  await until(page, path + ' shown', (p) => window.vellmora.visible(p), path);
  const c = await centreOf(page, path);
  const p = await pagePoint(page, c.x, c.y);
  await page.touchscreen.tap(p.x, p.y);
}

export const labelOf = (page, path) => page.evaluate((p) => window.vellmora.label(p), path);

// Headless Chromium is never hidden, so the page is told it is, through the very event and
// state a tab switch or a locked phone gives it.
export async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// From a fresh start to the play page: the loader's test interstitial (if one shows) is closed
// by a tap on its close button.
export async function toPlayPage(page) {
  const deadline = Date.now() + 15000;
  while (Date.now() < deadline) {
    const state = await page.evaluate(() => ({
      root: window.vellmora.label('root'),
      ad: window.vellmora.visible('close'),
      play: window.vellmora.visible('play_btn'),
    }));
    if (state.ad) await tap(page, 'close');
    else if (state.root === 'a2' && state.play) return;
    await page.waitForTimeout(50);
  }
  throw new Error('the play page did not come\n' + page.lines.slice(-20).join('\n'));
}

// From the play page into level 1's play page, the game-screen loader done.
export async function toLevel1(page) {
  await tap(page, 'play_btn');
  await until(page, 'instructions', () => window.vellmora.label('root') === 'a3');
  await tap(page, 'next_btns');
  await until(page, 'level select', () => window.vellmora.label('root') === 'a4');
  await tap(page, 'L1');
  await until(page, 'level 1 play page', () => window.vellmora.label('root') === 'a5' &&
    window.vellmora.frame('Loadpan_mc') === 1 && window.vellmora.inputOn());
}
