// The web page's figures in headless chromium: milliseconds from navigation
// to the first frame of the home screen (median of RUNS fresh browser
// profiles), and level 13 played by its bot: the page's work per frame
// (step and draw) and the time between frames shown.
// Usage: node page.cjs SITE_DIR RUNS
'use strict';

const path = require('node:path');
const { withServedPage, GamePage, PHONE } = require(path.join(__dirname, '../../tests/web/browser.cjs'));

const FRAMES = 600;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) * p)];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function main() {
  const [site, runs] = [process.argv[2], Number(process.argv[3] || 5)];
  await withServedPage(site, async (browser, url) => {
    const firstFrames = [];
    for (let i = 0; i < runs; ++i) {
      const context = await browser.newContext(PHONE);
      const game = new GamePage(await context.newPage(), url);
      await game.open();
      firstFrames.push(await game.page.evaluate(() => window.quillopFirstFrameMs));
      await context.close();
    }
    console.log(`first home-screen frame after navigation: ${median(firstFrames).toFixed(0)} ms (median of ${runs})`);

    const context = await browser.newContext(PHONE);
    const game = new GamePage(await context.newPage(), url);
    await game.open('?level=13');
    await game.playFromCard(13);
    await sleep(500);
    if (!(await game.page.evaluate(() => Module._quillop_web_bot(1)))) throw new Error('level 13 is not in play');
    const sampled = await game.page.evaluate(
      (frames) =>
        new Promise((resolve) => {
          const work = [];
          const shown = [];
          let last = 0;
          const sample = (time) => {
            if (last > 0) {
              shown.push(time - last);
              work.push(Module._quillop_web_frame_ms());
            }
            last = time;
            if (shown.length < frames) requestAnimationFrame(sample);
            else resolve({ work, shown });
          };
          requestAnimationFrame(sample);
        }),
      FRAMES
    );
    const { work, shown } = sampled;
    console.log(
      `level 13 (bot playing), ${FRAMES} frames: work per frame median ${median(work).toFixed(2)} ms, ` +
        `95th percentile ${percentile(work, 0.95).toFixed(2)} ms; between frames median ${median(shown).toFixed(2)} ms`
    );
    await context.close();
  });
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
