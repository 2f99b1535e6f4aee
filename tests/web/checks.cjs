// The web page's checks, one per CTest test: node checks.cjs NAME SITE OUT.
// Each starts its own server and browser, drives the game with real input
// events (touches, mouse clicks, device motion, the page's visibility) and
// fails with the first thing that is not as the game promises.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { withServedPage, GamePage, PHONE } = require('./browser.cjs');

// Design points of what the checks tap.
const WELCOME_OK = [320, 318];
const HOME_PLAY = [320, 100];
const HOME_SHARE = [110, 100];
const STAGE_MODE = [320, 688];
const PARTY_MODE = [320, 498];
const PARTY_FIRST_NAME = [410, 797];
const LIST_GUIDE = [320, 568];
const LIST_LEVEL_1 = [171, 812];
const LEVEL_1_BUTTONS = [
  [107, 75],
  [322, 75],
  [535, 75],
];

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The home screen of a first visit, its welcome put away.
async function homeAfterWelcome(game) {
  await game.waitForScene('IntroLayer');
  assert.ok((await game.texts()).some((text) => text.startsWith('Welcome to Quillop!')), 'a first visit is welcomed');
  await sleep(2500);
  await game.tap(...WELCOME_OK);
  await sleep(500);
}

function coinsOnHome(texts) {
  const coins = texts.filter((text) => /^\d+$/.test(text));
  assert.equal(coins.length, 1, `one number on the home screen: ${texts.join(' | ')}`);
  return Number(coins[0]);
}

// Leans level 4's glass left with `lean(game, x)` (x in g, called about
// every frame while it holds): the glass must turn left, which held level
// it never does (it runs away to the right), so the turn is the game
// answering the lean.
async function leanLevel4(context, url, lean) {
  const game = new GamePage(await context.newPage(), url);
  await game.open('?level=4');
  await game.waitForScene('ReadyLayer1');
  await game.playFromCard(4);
  const glass = 'level_4_cup.png';
  assert.ok(!Number.isNaN(await game.rotation(glass)), 'level 4 shows its glass');
  // Until the glass has turned a few degrees the way of the lean (the game
  // reads the tilt only once play has begun), or 8 s.
  const turned = async (x) => {
    const before = await game.rotation(glass);
    const until = Date.now() + 8000;
    let now = before;
    while ((now - before) * Math.sign(x) < 5 && Date.now() < until) {
      await lean(game, x);
      await sleep(16);
      now = await game.rotation(glass);
    }
    return now - before;
  };
  const left = await turned(-0.5);
  assert.ok(left < 0, `leaned left the glass turns left: ${left}`);
  assert.deepEqual(game.errors, []);
}

const checks = {
  // Home, mode select, the level list and level 1 played to the tally with
  // touches and a mouse click; after a reload the coins, the first-visit
  // state and the level's result are still there.
  async play_and_reload(context, url) {
    const game = new GamePage(await context.newPage(), url);
    await game.open();
    await homeAfterWelcome(game);
    await game.click(...HOME_PLAY);
    await game.waitForScene('ModeLayer');
    await sleep(500);
    await game.tap(...STAGE_MODE);
    await game.waitForScene('MenuLayer');
    await sleep(1000);
    await game.tap(...LIST_GUIDE);
    await sleep(500);
    await game.tap(...LIST_LEVEL_1);
    await game.waitForScene('ReadyLayer1');
    await game.playFromCard(1);
    const until = Date.now() + 40000;
    for (let i = 0; (await game.scene()) === 'LevelLayer1' && Date.now() < until; ++i) {
      await game.tap(...LEVEL_1_BUTTONS[i % 3]);
    }
    await game.waitForScene('CalcScoreLayer', 5000);
    const saved = await game.savedSettings();
    const score = Number(saved.level_1_score);
    assert.ok(score > 0, `level 1 saved a score that hit something: ${JSON.stringify(saved)}`);
    assert.notEqual(saved.level_1_rank, undefined, 'level 1 saved its grade');
    const coins = Number(saved.coin_count);

    await game.page.reload();
    await game.firstFrame();
    await game.waitForScene('IntroLayer');
    await sleep(1000);
    const texts = await game.texts();
    assert.ok(!texts.some((text) => text.startsWith('Welcome to Quillop!')), 'a second visit is not welcomed again');
    assert.equal(coinsOnHome(texts), coins, 'the home screen shows the saved coins');
    const after = await game.savedSettings();
    // As many hits as a slow machine's taps land: what was saved is what stays.
    assert.equal(after.level_1_score, String(score));
    assert.equal(after.level_1_rank, saved.level_1_rank);
    assert.equal(after.level_3_state, saved.level_3_state, 'the next level stays as open as it was');
    assert.deepEqual(game.errors, []);
  },

  // Level 4 turns the glass with the device's motion sensor.
  async tilt_motion(context, url) {
    await leanLevel4(context, url, (game, x) => game.tilt(x, 0, -Math.sqrt(1 - x * x)));
  },

  // Without a sensor the arrow keys tilt instead (held, they lean the
  // device further and further: short presses keep the lean small).
  async tilt_keys(context, url) {
    await leanLevel4(context, url, async (game, x) => {
      const key = x < 0 ? 'ArrowLeft' : 'ArrowRight';
      await game.page.keyboard.down(key);
      await sleep(100);
      await game.page.keyboard.up(key);
    });
  },

  // Sound waits for the first touch. A hidden page is the game in the
  // background: its clock stops and its sound is suspended; shown again,
  // both go on.
  async background(context, url) {
    const game = new GamePage(await context.newPage(), url);
    await game.open();
    const sound = () => game.page.evaluate(() => Module.SDL2.audioContext.state);
    // Headless chromium lets sound start unasked; a phone's browser holds it
    // back until a gesture, as this does.
    await game.page.evaluate(() => Module.SDL2.audioContext.suspend());
    await sleep(200);
    await game.tap(...WELCOME_OK);
    await sleep(500);
    assert.equal(await sound(), 'running', 'the first touch starts the sound');
    await game.setHidden(true);
    await sleep(200);
    const hiddenAt = await game.steps();
    await sleep(1500);
    assert.equal(await game.steps(), hiddenAt, 'no step runs while the page is hidden');
    assert.equal(await sound(), 'suspended');
    await game.setHidden(false);
    await sleep(1000);
    assert.ok((await game.steps()) > hiddenAt, 'shown again, the clock goes on');
    assert.equal(await sound(), 'running');
    assert.deepEqual(game.errors, []);
  },

  // The home screen (its welcome put away) and level 13 as the page draws
  // them, for a person to look at; a blank canvas gives a nearly empty picture.
  async screenshots(context, url, out) {
    const game = new GamePage(await context.newPage(), url);
    await game.open();
    await homeAfterWelcome(game);
    await sleep(1000);
    const home = await game.page.screenshot({ path: path.join(out, 'home.png') });
    await game.open('?level=13');
    await game.waitForScene('ReadyLayer1');
    await game.playFromCard(13);
    await sleep(3000);
    const level = await game.page.screenshot({ path: path.join(out, 'level_13.png') });
    for (const picture of [home, level]) assert.ok(picture.length > 50000, `a drawn screen: ${picture.length} bytes`);
    assert.notDeepEqual(home, level);
    assert.deepEqual(game.errors, []);
  },

  // The game speaks the first of the browser's languages it knows.
  async languages(browser, url) {
    const cases = [
      { locale: 'zh-CN', script: /[\u4e00-\u9fff]/ },
      { locale: 'ko-KR', script: /[\uac00-\ud7af]/ },
      { locale: 'ja-JP', script: /[\u3040-\u30ff]/ },
      { locale: 'fr-FR', script: /^Welcome to Quillop!/ },
    ];
    for (const { locale, script } of cases) {
      const context = await browser.newContext({ ...PHONE, locale });
      const game = new GamePage(await context.newPage(), url);
      await game.open();
      await game.waitForScene('IntroLayer');
      const texts = await game.texts();
      assert.ok(texts.some((text) => script.test(text)), `${locale}: ${texts.join(' | ')}`);
      assert.deepEqual(game.errors, []);
      await context.close();
    }
  },

  // Over a slow line the loading bar fills as the data arrives, and the
  // home screen follows it.
  async loading(context, url) {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false,
      latency: 20,
      downloadThroughput: 16e6,
      uploadThroughput: 1e6,
    });
    const game = new GamePage(page, url);
    const navigation = page.goto(url);
    await page.waitForSelector('#loading-fill');
    const filled = [];
    for (;;) {
      const width = await page.evaluate(() => {
        const fill = document.getElementById('loading-fill');
        return fill ? fill.style.width : null;
      });
      if (width === null) break;
      if (width) filled.push(parseFloat(width));
      await sleep(100);
    }
    await navigation;
    await game.waitForScene('IntroLayer');
    assert.ok(filled.length >= 5, `the bar showed while loading: ${filled}`);
    assert.deepEqual(filled, [...filled].sort((a, b) => a - b), 'the bar only grows');
    assert.ok(filled[0] < 50 && filled[filled.length - 1] > 90, `from the start to the end: ${filled}`);
    assert.deepEqual(game.errors, []);
  },

  // Saved data the game cannot read as its own is a fresh start, with the
  // rows that still read kept and a notice on the page.
  async damaged_store(context, url) {
    const game = new GamePage(await context.newPage(), url);
    await game.page.goto(`${url}store.js`);
    await game.page.evaluate(
      () =>
        new Promise((resolve, reject) => {
          const open = indexedDB.open('quillop', 1);
          open.onupgradeneeded = () => {
            const table = open.result.createObjectStore('settings');
            table.put(btoa('coin_count'), 7);
            table.put({ not: 'text' }, btoa('level_1_score'));
            table.put(btoa('25'), btoa('coin_count'));
            table.put(btoa('1'), btoa('first_launch'));
          };
          open.onsuccess = () => {
            open.result.close();
            resolve();
          };
          open.onerror = () => reject(open.error);
        })
    );
    await game.open();
    await game.waitForScene('IntroLayer');
    assert.match(await game.page.locator('#notice').innerText(), /could not be read/);
    const saved = await game.savedSettings();
    assert.equal(saved.coin_count, '25', 'a row that still reads is kept');
    assert.equal(saved.level_1_score, undefined, 'a row that does not read is gone');
    assert.deepEqual(game.errors, []);
  },

  // A browser that keeps no saved data (IndexedDB off) still plays, from a
  // fresh start, and the game says its progress cannot be saved.
  async no_store(context, url) {
    await context.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
    const game = new GamePage(await context.newPage(), url);
    await game.open();
    await game.waitForScene('IntroLayer');
    const texts = await game.texts();
    assert.ok(texts.some((text) => text.startsWith('Welcome to Quillop!')), 'a fresh start');
    assert.ok(texts.some((text) => text.startsWith('Your progress cannot be saved')), texts.join(' | '));
    assert.deepEqual(game.errors, []);
  },

  // A party player's name is typed on the computer's keyboard: characters,
  // Backspace and Enter reach the game.
  async typed_name(context, url) {
    const game = new GamePage(await context.newPage(), url);
    await game.open();
    await homeAfterWelcome(game);
    await game.tap(...HOME_PLAY);
    await game.waitForScene('ModeLayer');
    await sleep(500);
    await game.tap(...PARTY_MODE);
    await game.waitForScene('PartySetupLayer');
    await sleep(500);
    await game.tap(...PARTY_FIRST_NAME);
    await sleep(300);
    await game.page.keyboard.type('Zoex');
    await game.page.keyboard.press('Backspace');
    await game.page.keyboard.press('Enter');
    await sleep(300);
    const texts = await game.texts();
    assert.ok(texts.includes('Zoe'), texts.join(' | '));
    assert.deepEqual(game.errors, []);
  },

  // Sharing from the home screen hands over "share.jpg": to the share
  // sheet where the browser has one, here as a download.
  async share(context, url) {
    const game = new GamePage(await context.newPage(), url);
    await game.open();
    await game.tap(...WELCOME_OK);
    await sleep(1000);
    const download = game.page.waitForEvent('download', { timeout: 10000 });
    await game.tap(...HOME_SHARE);
    const file = await download;
    assert.equal(file.suggestedFilename(), 'share.jpg');
    const bytes = fs.readFileSync(await file.path());
    assert.deepEqual([...bytes.subarray(0, 3)], [0xff, 0xd8, 0xff], 'a JPEG picture');
    assert.deepEqual(game.errors, []);
  },
};

async function main() {
  const [name, site, out] = process.argv.slice(2);
  if (!checks[name] || !site || !out) {
    console.error(`usage: node checks.cjs {${Object.keys(checks).join('|')}} SITE_DIR OUT_DIR`);
    process.exit(2);
  }
  fs.mkdirSync(out, { recursive: true });
  await withServedPage(site, async (browser, url) => {
    // The language check makes a context per language itself.
    const target = name === 'languages' ? browser : await browser.newContext({ ...PHONE, acceptDownloads: true });
    await checks[name](target, url, out);
  });
  console.log(`${name}: passed`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
