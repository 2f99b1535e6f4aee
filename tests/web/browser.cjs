// The served page in Debian's chromium, driven through playwright-core: a
// server of its own on a free port, a phone-shaped touch page, taps at the
// game's design points, and what the page's hooks read off the game.
'use strict';

const { spawn } = require('node:child_process');
const path = require('node:path');
const { chromium } = require('playwright-core');

const DESIGN = { width: 640, height: 1136 };
// Design points of the instruction card's play button and of a first play's guide.
const CARD_PLAY = [315, 397];
const LEVEL_GUIDE = [320, 568];
const PHONE = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

function startServer(site) {
  const server = spawn('python3', [path.join(__dirname, '../../hosts/web/serve.py'), site, '--port', '0'], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`the server stopped (${code})`)));
    server.stdout.on('data', (chunk) => {
      const url = /on (http:\S+)/.exec(chunk.toString());
      if (url) resolve({ url: url[1], stop: () => server.kill() });
    });
  });
}

async function launch() {
  return chromium.launch({
    executablePath: process.env.QUILLOP_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu'],
  });
}

// One page of the game and the ways to drive it.
class GamePage {
  constructor(page, url) {
    this.page = page;
    this.url = url;
    this.errors = [];
    page.on('pageerror', (error) => this.errors.push(error.message));
    page.on('console', (message) => {
      if (process.env.QUILLOP_WEB_VERBOSE) console.log(`page: ${message.text()}`);
    });
  }

  async open(query = '') {
    await this.page.goto(this.url + query);
    await this.firstFrame();
  }

  async firstFrame() {
    await this.page.waitForFunction(() => window.quillopFirstFrameMs !== undefined, null, { timeout: 120000 });
  }

  scene() {
    return this.page.evaluate(() => UTF8ToString(Module._quillop_web_scene()));
  }

  async texts() {
    const all = await this.page.evaluate(() => UTF8ToString(Module._quillop_web_texts()));
    return all.split('\n').filter((line) => line.length > 0);
  }

  steps() {
    return this.page.evaluate(() => Module._quillop_web_steps());
  }

  rotation(texture) {
    return this.page.evaluate((name) => {
      const text = allocateUTF8(name);
      const degrees = Module._quillop_web_rotation(text);
      _free(text);
      return degrees;
    }, texture);
  }

  async waitForScene(name, timeoutMs = 30000) {
    const until = Date.now() + timeoutMs;
    let now = '';
    while (Date.now() < until) {
      now = await this.scene();
      if (now === name) return;
      await this.page.waitForTimeout(100);
    }
    throw new Error(`expected the scene ${name}, still ${now} after ${timeoutMs} ms`);
  }

  // Page coordinates of a design point: the screen shows the middle of the
  // design space, scaled to cover the canvas (no border).
  async pagePoint(x, y) {
    const box = await this.page.locator('#canvas').boundingBox();
    const scale = Math.max(box.width / DESIGN.width, box.height / DESIGN.height);
    return {
      x: box.x + box.width / 2 + (x - DESIGN.width / 2) * scale,
      y: box.y + box.height / 2 - (y - DESIGN.height / 2) * scale,
    };
  }

  // From the instruction card into the mini-game, past the guide of a
  // first play.
  async playFromCard(level) {
    await this.waitForScene('ReadyLayer2', 15000);
    await this.page.waitForTimeout(500);
    await this.tap(...CARD_PLAY);
    await this.waitForScene(`LevelLayer${level}`);
    await this.page.waitForTimeout(1000);
    await this.tap(...LEVEL_GUIDE);
  }

  async tap(x, y) {
    const at = await this.pagePoint(x, y);
    await this.page.touchscreen.tap(at.x, at.y);
  }

  async click(x, y) {
    const at = await this.pagePoint(x, y);
    await this.page.mouse.click(at.x, at.y);
  }

  // The phone's sensor: gravity in g on the game's axes, sent as the
  // browser reports it (the push against gravity, in m/s²).
  tilt(x, y, z) {
    return this.page.evaluate(
      ([gx, gy, gz]) => {
        const g = 9.80665;
        const event = new DeviceMotionEvent('devicemotion', {
          accelerationIncludingGravity: { x: -gx * g, y: -gy * g, z: -gz * g },
          interval: 16,
        });
        window.dispatchEvent(event);
      },
      [x, y, z]
    );
  }

  // The page as a hidden or shown tab would see it.
  setHidden(hidden) {
    return this.page.evaluate((isHidden) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => isHidden });
      Object.defineProperty(document, 'visibilityState', {
        configurable: true,
        get: () => (isHidden ? 'hidden' : 'visible'),
      });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  // The saved settings as the game wrote them, keys and values decoded.
  savedSettings() {
    return this.page.evaluate(
      () =>
        new Promise((resolve, reject) => {
          const open = indexedDB.open('quillop');
          open.onerror = () => reject(open.error);
          open.onsuccess = () => {
            const table = open.result.transaction('settings').objectStore('settings');
            const keys = table.getAllKeys();
            const values = table.getAll();
            values.onsuccess = () => {
              const decode = (text) => {
                try {
                  return new TextDecoder().decode(Uint8Array.from(atob(text), (c) => c.charCodeAt(0)));
                } catch (error) {
                  return text;
                }
              };
              const out = {};
              keys.result.forEach((key, i) => (out[decode(key)] = decode(values.result[i])));
              open.result.close();
              resolve(out);
            };
          };
        })
    );
  }
}

// Runs `use(browser, url)` against the page folder served on a free port,
// and closes both afterwards.
async function withServedPage(site, use) {
  const server = await startServer(site);
  const browser = await launch();
  try {
    await use(browser, server.url);
  } finally {
    await browser.close();
    server.stop();
  }
}

module.exports = { withServedPage, GamePage, PHONE };
