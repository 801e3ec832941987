// The page in headless Chromium, played as a player plays it on one screen:
//   node tests/e2e/web/play-chromium.mjs --site build/web --screen dpr1|dpr2|phone
// Deals by click and by keys, every notice read and closed, both bonus cards placed by click
// (a tap on the phone) and by digit keys, a card refused over 18, F1 and F2, Tab, the values
// copied through the clipboard and checked against the piles and the totals drawn on the
// table, and the picture errors made by changing the served folder while the page runs.
import { startChromium } from './lib/browsers.mjs';
import { expect, expectEqual, run, siteAndOptions } from './lib/run.mjs';
import {
  DrawButton, ValuesBox, expectBoxes, expectFocusOn, key, openPage, pileCanvas, readPiles,
} from './lib/player.mjs';
import { deal, expectTableShows, placeBothBonusCards, refusedCard } from './lib/play.mjs';
import { expectPictureEnlarged } from './lib/pixels.mjs';
import { pictureErrors } from './lib/picture-errors.mjs';

const Screens = {
  dpr1: { width: 800, height: 600, dpr: 1, touch: false, two: 'press', one: 'Digit' },
  dpr2: { width: 800, height: 600, dpr: 2, touch: false, two: 'Numpad', one: 'press' },
  phone: { width: 390, height: 844, dpr: 3, touch: true, two: 'press', one: 'Numpad' },
};

const { site, screen: screenName } = siteAndOptions({
  screen: { type: 'string', default: 'dpr1' },
});
const screen = Screens[screenName];
if (!screen) {
  console.error(`--screen is one of ${Object.keys(Screens).join(', ')}`);
  process.exit(2);
}

// The window fills the room the page has, in its proportions; returns the device pixels a
// pixel of its own takes.
async function expectWindowFits(context) {
  const box = await (await context.page.$('.tk-form')).boundingBox();
  expect(box.x >= 0 && box.y >= 0 && box.x + box.width <= screen.width + 0.5 &&
           box.y + box.height <= screen.height + 0.5,
         `the window ${JSON.stringify(box)} leaves the ${screen.width} x ${screen.height} screen`);
  if (screen.width < 529) {
    expect(Math.abs(box.width - screen.width) <= 1,
           `the window is ${box.width} px wide on a ${screen.width} px screen`);
  }
  expect(Math.abs(box.width / box.height - 529 / 233) < 0.01,
         `the window's proportions are ${box.width} x ${box.height}`);
  return screen.dpr * box.width / 529;
}

async function copiedValues(context) {
  await context.page.evaluate(() => navigator.clipboard.writeText(''));
  await key(context, 'Tab');
  await expectFocusOn(context, ValuesBox, 'after Tab');
  await key(context, 'Control+KeyA');
  await key(context, 'Control+KeyC');
  const text = await context.page.evaluate(() => navigator.clipboard.readText());
  await key(context, 'Shift+Tab');
  await expectFocusOn(context, DrawButton, 'after Shift+Tab');
  return text.split(/\s+/).filter(Boolean).map(Number);
}

await run(`play-chromium ${screenName}`, site, (served) => startChromium(screen, served.origin),
  async (context, step) => {
    let ratio;
    await step('the page opens', async () => {
      await openPage(context, context.served.url);
      ratio = await expectWindowFits(context);
    });
    await step('a deal by click and one by Space', async () => {
      await deal(context, 'press');
      await expectFocusOn(context, DrawButton, 'after the deal');
      await deal(context, 'Space');
      await expectPictureEnlarged(context, pileCanvas(1), ratio);
    });
    await step('a 2 that takes a pile over 18 is refused', () => refusedCard(context, screen.two));
    let piles;
    await step('both bonus cards', async () => {
      piles = await placeBothBonusCards(context, await readPiles(context), screen);
      await expectTableShows(context, piles);
    });
    await step('the values copied from the text box', async () => {
      const values = await copiedValues(context);
      expectEqual(values, piles.map((pile) => pile.sum).sort((a, b) => a - b), 'the copied values');
    });
    await step('F1 and F2', async () => {
      await key(context, 'F1');
      await expectBoxes(context, [{ text: /^ABOUT\nQuendelhof\n/ }]);
      await key(context, 'F2');
      await expectBoxes(context, [{ text: /^HILFE\nEigentlich/ }]);
      await key(context, 'Tab');
      await key(context, 'F1');
      await expectBoxes(context, [{ text: /^ABOUT\nQuendelhof\n/ }], ValuesBox);
      await key(context, 'Shift+Tab');
    });
    await pictureErrors(context, step, screen);
  });
