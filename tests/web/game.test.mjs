// The browser build played in Debian's Chromium: the road from the loader to an item taken,
// pausing and saving when hidden, Continue after a reload, the back key and the back gesture,
// links, the network, the offline copy and a local storage that fails.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  launch, labelOf, newContext, openGame, setHidden, startServer, tap, toLevel1, toPlayPage, touch, until,
} from './page.mjs';

let browser, server, url;
before(async () => {
  ({ server, url } = await startServer());
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.close();
});

const record = (page) => page.evaluate(() => localStorage.getItem('vellmora/Vellmora_01'));

describe('a game in the page', () => {
  test('plays to an item taken, saves when hidden and offers Continue after a reload', async () => {
    const context = await newContext(browser, { hasTouch: true });
    const page = await openGame(context, url);
    await toPlayPage(page);
    assert.equal((await page.evaluate(() => window.vellmora.sound())).played, 0, 'no sound before the first tap');
    await toLevel1(page);
    const sound = await page.evaluate(() => window.vellmora.sound());
    assert.equal(sound.state, 'running', 'the first tap unlocks sound');
    assert.ok(sound.played >= 2, 'the play and next buttons clicked');
    await tap(page, 'Play_level');
    await until(page, 'room 1', () => window.vellmora.label('MainGameMc1') === 'a1');
    // A close-up of the writing box in room 3, its item taken with a finger.
    await tap(page, 'RightBtn');
    await until(page, 'room 2', () => window.vellmora.label('MainGameMc1') === 'a2' && window.vellmora.inputOn());
    await tap(page, 'RightBtn');
    await until(page, 'room 3', () => window.vellmora.label('MainGameMc1') === 'a3' && window.vellmora.inputOn());
    await touch(page, 'm18');
    await until(page, 'the close-up open', () => window.vellmora.label('m18') === 'a2');
    await tap(page, 'obj1_0');
    await until(page, 'item 1 taken', () => window.vellmora.taken(1) === 1);

    assert.equal(await record(page), null, 'nothing is saved before the page is hidden');
    await setHidden(page, true);
    const saved = JSON.parse(await record(page));
    assert.ok(Object.keys(saved).length > 0, 'the level is saved as it is hidden');
    await setHidden(page, false);
    await page.waitForTimeout(300);
    assert.equal(await labelOf(page, 'MainGameMc1'), 'a3', 'play goes on where it was');

    await page.reload();
    await page.evaluate(() => window.vellmoraReady);
    await toPlayPage(page);
    await toLevel1(page);
    await until(page, 'Continue offered', () => window.vellmora.frame('LOADBTN') === 2);
    await tap(page, 'LOADBTN');
    await until(page, 'back in room 3', () => window.vellmora.label('MainGameMc1') === 'a3');
    assert.equal(await page.evaluate(() => window.vellmora.taken(1)), 1, 'the item is still held');
    await context.close();
  });

  test('the back key and the back gesture bring up the exit dialog, and Yes closes the game', async () => {
    const context = await newContext(browser);
    const page = await openGame(context, url + '?ads=none');
    await toPlayPage(page);
    const dialogUp = () => window.vellmora.bounds('ext_level') && window.vellmora.bounds('ext_level').y > -400;
    await page.keyboard.press('Escape');
    await until(page, 'exit dialog after Escape', dialogUp);
    await tap(page, 'exNo');
    await until(page, 'dialog gone', () => !(window.vellmora.bounds('ext_level').y > -400));
    await page.keyboard.press('Backspace');
    await until(page, 'exit dialog after Backspace', dialogUp);
    await tap(page, 'exNo');
    await until(page, 'dialog gone', () => !(window.vellmora.bounds('ext_level').y > -400));
    // The phone's back gesture is a step back in the page's history.
    await page.evaluate(() => history.back());
    await until(page, 'exit dialog after going back', dialogUp);
    assert.ok(page.url().startsWith(url), 'the page stays');
    await tap(page, 'exYes');
    await until(page, 'the closing screen', () => !document.getElementById('vm-closed').hidden);
    await context.close();
  });

  test('the privacy and hint links open the shipped pages in a new tab', async () => {
    const context = await newContext(browser);
    const page = await openGame(context, url + '?ads=none');
    await toPlayPage(page);
    const opened = async (path) => {
      const [tab] = await Promise.all([context.waitForEvent('page'), tap(page, path)]);
      await tab.waitForLoadState();
      const where = { path: new URL(tab.url()).pathname, title: await tab.title() };
      await tab.close();
      return where;
    };
    await tap(page, 'play_btn');
    await until(page, 'instructions', () => window.vellmora.label('root') === 'a3');
    const privacy = await opened('PrivacyClip');
    assert.equal(privacy.path, '/pages/privacy.html');
    assert.match(privacy.title, /privacy policy/i);
    await tap(page, 'next_btns');
    await until(page, 'level select', () => window.vellmora.label('root') === 'a4');
    await tap(page, 'L1');
    await until(page, 'level 1 play page', () => window.vellmora.frame('Loadpan_mc') === 1 && window.vellmora.inputOn());
    await tap(page, 'Play_level');
    await until(page, 'room 1', () => window.vellmora.label('MainGameMc1') === 'a1' && window.vellmora.inputOn());
    const hint = await opened('HINT_BTN');
    assert.equal(hint.path, '/pages/walkthrough-level-1.html');
    assert.match(hint.title, /walkthrough of level 1/i);
    await context.close();
  });

  test('going offline in a level brings up the connection pop-up; online again takes it down', async () => {
    const context = await newContext(browser);
    const page = await openGame(context, url + '?ads=none');
    await toPlayPage(page);
    await toLevel1(page);
    await tap(page, 'Play_level');
    await until(page, 'room 1', () => window.vellmora.label('MainGameMc1') === 'a1');
    await context.setOffline(true);
    await until(page, 'the pop-up', () => window.vellmora.visible('popUp'));
    await context.setOffline(false);
    await until(page, 'the pop-up gone', () => !window.vellmora.visible('popUp'));
    await context.close();
  });

  test('a second visit plays with the network off', async () => {
    const context = await newContext(browser);
    const page = await openGame(context, url + '?ads=none');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await until(page, 'the worker in charge', () => navigator.serviceWorker.controller !== null);
    await context.setOffline(true);
    await page.reload();
    await page.evaluate(() => window.vellmoraReady);
    await toPlayPage(page);
    await context.close();
  });
});

describe('local storage that fails', () => {
  test('a damaged record is moved aside and the level starts afresh', async () => {
    const context = await newContext(browser);
    await context.addInitScript(() => {
      if (!sessionStorage.getItem('planted')) {
        localStorage.setItem('vellmora/Vellmora_01', '{"GME_FRAME": 3, "broken');
        sessionStorage.setItem('planted', '1');
      }
    });
    const page = await openGame(context, url + '?ads=none');
    await toPlayPage(page);
    await toLevel1(page);
    assert.equal(await page.evaluate(() => window.vellmora.frame('LOADBTN')), 1, 'no Continue from a damaged record');
    assert.ok(page.lines.some((l) => l.startsWith('store Vellmora_01: unreadable record moved aside to Vellmora_01.json.bad-1: ')),
      page.lines.join('\n'));
    assert.equal(await page.evaluate(() => localStorage.getItem('vellmora/Vellmora_01.json.bad-1')), '{"GME_FRAME": 3, "broken');
    await context.close();
  });

  for (const [what, script, line] of [
    ['full', () => { Storage.prototype.setItem = function () { throw new DOMException('full', 'QuotaExceededError'); }; },
      'store Vellmora_01: record not written, local storage refused the record: QuotaExceededError: full'],
    ['missing', () => { Object.defineProperty(window, 'localStorage', { get: () => { throw new DOMException('denied', 'SecurityError'); } }); },
      'store Vellmora_01: record not written, local storage is not available: SecurityError: denied'],
  ]) {
    test(`a local storage that is ${what}: the save fails with a log line and play goes on`, async () => {
      const context = await newContext(browser);
      await context.addInitScript(script);
      const page = await openGame(context, url + '?ads=none');
      await toPlayPage(page);
      await toLevel1(page);
      await tap(page, 'Play_level');
      await until(page, 'room 1', () => window.vellmora.label('MainGameMc1') === 'a1');
      await setHidden(page, true);
      await setHidden(page, false);
      assert.ok(page.lines.some((l) => l.startsWith(line)), page.lines.join('\n'));
      await tap(page, 'RightBtn');
      await until(page, 'room 2', () => window.vellmora.label('MainGameMc1') === 'a2');
      assert.ok(!page.lines.some((l) => l.startsWith('page error')), page.lines.join('\n'));
      await context.close();
    });
  }
});
