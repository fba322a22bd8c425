// The same scenario played by the headless scenario runner and by the browser page, on the same
// virtual time, ends on the same pictures: the runner's PNG files and the canvas's bytes.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { decodePng } from './png.mjs';
import { centreOf, launch, newContext, openGame, pagePoint, startServer } from './page.mjs';

const scenario = resolve('tests/web/same_frames.scn');
const sim = resolve(process.env.VM_SIM || 'build/test/vellmora-sim');

let browser, server, url, shots;
before(async () => {
  ({ server, url } = await startServer());
  browser = await launch();
  shots = mkdtempSync(join(tmpdir(), 'vm-frames-'));
});
after(async () => {
  await browser?.close();
  server?.close();
  if (shots) rmSync(shots, { recursive: true, force: true });
});

// The commands of a scenario file, each as its words (the file uses no quotes).
function commands(text) {
  return text.split('\n').map((l) => l.replace(/#.*/, '').trim()).filter(Boolean).map((l) => l.split(/\s+/));
}

// Frames the runner's `until MS` may run at most.
const framesWithin = (ms) => Math.floor((ms * 30) / 1000) + 1;

// What an `until` or `expect` asks, in the page.
function holds(page, words) {
  const [what, ...rest] = words;
  return page.evaluate(([w, r]) => {
    const v = window.vellmora;
    if (w === 'at') return v.label(r[0]) === r[1];
    if (w === 'frame') return v.frame(r[0]) === Number(r[1]);
    if (w === 'visible') return v.visible(r[0]);
    if (w === 'taken') return v.taken(Number(r[0])) === Number(r[1]);
    throw new Error('the page cannot check ' + w);
  }, [what, rest]);
}

async function canvasBytes(page) {
  const b64 = await page.evaluate(() => {
    const c = document.getElementById('vm-canvas');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height);
    let s = '';
    for (let i = 0; i < d.data.length; i += 0x8000) s += String.fromCharCode.apply(null, d.data.subarray(i, i + 0x8000));
    return { w: c.width, h: c.height, data: btoa(s) };
  });
  return { width: b64.w, height: b64.h, rgba: Buffer.from(b64.data, 'base64') };
}

const framesOf = (page, n) => page.evaluate((k) => window.vellmora.frames(k), n);

// A pointer event reaches the game at the start of the next frame, as the runner's do.
async function tapAt(page, x, y) {
  const p = await pagePoint(page, x, y);
  await page.mouse.move(p.x, p.y);
  await page.mouse.down();
  await framesOf(page, 1);
  await page.mouse.up();
  await framesOf(page, 1);
}

async function tapClip(page, path) {
  const c = await centreOf(page, path);
  await tapAt(page, c.x, c.y);
}

test('the scenario runner and the page end on the same pictures', async () => {
  const out = execFileSync(sim, ['--ads', 'none', '--shots', shots, scenario], { encoding: 'utf8' });
  assert.match(out, / 0 failed/, out);

  const context = await newContext(browser);
  const page = await openGame(context, url + '?ads=none&clock=manual');
  const frames = (n) => framesOf(page, n);
  let compared = 0;
  for (const words of commands(readFileSync(scenario, 'utf8'))) {
    const [cmd, ...args] = words;
    if (cmd === 'wait') {
      await page.evaluate((ms) => window.vellmora.advance(ms), Number(args[0]));
    } else if (cmd === 'frames') {
      await frames(Number(args[0]));
    } else if (cmd === 'until') {
      let n = framesWithin(Number(args[0]));
      while (!(await holds(page, args.slice(1))) && n-- > 0) await frames(1);
      assert.ok(await holds(page, args.slice(1)), words.join(' '));
    } else if (cmd === 'expect') {
      assert.ok(await holds(page, args), words.join(' '));
    } else if (cmd === 'tap') {
      await tapClip(page, args[0]);
    } else if (cmd === 'tapxy') {
      await tapAt(page, Number(args[0]), Number(args[1]));
    } else if (cmd === 'screenshot') {
      const want = decodePng(readFileSync(join(shots, args[0])));
      const got = await canvasBytes(page);
      assert.deepEqual([got.width, got.height], [want.width, want.height], args[0]);
      let differ = 0;
      for (let i = 0; i < want.rgba.length; ++i) if (want.rgba[i] !== got.rgba[i]) ++differ;
      assert.equal(differ, 0, `${args[0]}: ${differ} bytes differ`);
      ++compared;
    } else {
      throw new Error('the page cannot play ' + cmd);
    }
  }
  assert.ok(compared > 0, "the scenario takes pictures");
  await context.close();
});

// Only what changed reaches the canvas: nothing while the play page stands still, and in a room,
// where the clock's text alone changes once a second, a few rows once a second.
test('an unchanged frame is not put on the canvas, and a changed one only its changed rows', async () => {
  const context = await newContext(browser);
  const page = await openGame(context, url + '?ads=none&clock=manual');
  const presented = () => page.evaluate(() => window.vellmora.presented());
  const within = async (what, n, fn) => {
    while (!(await page.evaluate(fn)) && n-- > 0) await framesOf(page, 1);
    assert.ok(await page.evaluate(fn), what);
  };
  await within('the play page', 180, () => window.vellmora.label('root') === 'a2' && window.vellmora.visible('play_btn'));
  await framesOf(page, 30);  // its buttons come to rest
  const height = await page.evaluate(() => document.getElementById('vm-canvas').height);
  const shown = await presented();
  assert.ok(shown.frames > 0 && shown.rows >= height, 'the first frames are put on the canvas whole');
  await framesOf(page, 90);
  assert.deepEqual(await presented(), shown, 'three seconds of the play page standing still put nothing on the canvas');

  await tapClip(page, 'play_btn');
  await tapClip(page, 'next_btns');
  await page.evaluate(() => window.vellmora.advance(500));
  await tapClip(page, 'L1');
  await within('level 1 loaded', 120, () => window.vellmora.frame('Loadpan_mc') === 1);
  await tapClip(page, 'Play_level');
  await page.evaluate(() => window.vellmora.advance(2000));
  const entered = await presented();
  await page.evaluate(() => window.vellmora.advance(5000));
  const after = await presented();
  const frames = after.frames - entered.frames, rows = after.rows - entered.rows;
  assert.ok(frames >= 4 && frames <= 6, `the clock changes each second: ${frames} frames put on the canvas in 5 s`);
  assert.ok(rows <= (frames * height) / 8, `each of them a few rows: ${rows} rows in ${frames} frames of ${height}`);
  await context.close();
});
