// The page's input as a player gives it on a phone and at a desk, in headless Chromium:
//   node tests/e2e/web/input-chromium.mjs --site build/web
// Taps made while the program waits for its pictures do not act after the notice that follows;
// Space held down deals once; a plain click (what a screen reader's activation sends) places a
// bonus card; keys reach the window after a click on the page around it; F1 and F2 never reach
// the browser, while a notice is open too.
import { startChromium } from './lib/browsers.mjs';
import { expectEqual, run, siteAndOptions } from './lib/run.mjs';
import {
  DrawButton, boxNoticeOfBonus, closeBox, expectBoxes, expectNoBox, key, nextBox, openPage,
  pileCanvas, press, readPiles,
} from './lib/player.mjs';
import { deal } from './lib/play.mjs';
import { pileTaking } from './lib/table.mjs';

const { site } = siteAndOptions();
const screen = { width: 390, height: 844, dpr: 3, touch: true };
// Long enough that a second tap comes while the first one's refresh still waits.
const SlowPictures = 400;
const serve = { delay: () => 0 };
const slowly = (slow) => {
  serve.delay = (name) => (slow && name.endsWith('.bmp') ? SlowPictures : 0);
};

// A refresh that a held tap started would bring its box only after its slow pictures.
async function noLateBox(context) {
  await new Promise((resolve) => setTimeout(resolve, 3 * SlowPictures));
  await expectNoBox(context);
}

async function tapTwice(context, selector) {
  await press(context, selector);
  await new Promise((resolve) => setTimeout(resolve, 60));
  await press(context, selector);
}

async function spaceHeldDown({ session }, repeats) {
  const space = { key: ' ', code: 'Space', windowsVirtualKeyCode: 32, nativeVirtualKeyCode: 32 };
  await session.send('Input.dispatchKeyEvent', { type: 'keyDown', ...space, text: ' ' });
  for (let i = 0; i < repeats; ++i) {
    await session.send('Input.dispatchKeyEvent',
                       { type: 'keyDown', ...space, text: ' ', autoRepeat: true });
  }
  await session.send('Input.dispatchKeyEvent', { type: 'keyUp', ...space });
}

// Whether the browser was kept from its own meaning of the key: a listener on the document,
// which sees it after the page's own ones in the capturing phase.
async function keyKeptFromBrowser(context, name) {
  await context.page.evaluate(() => {
    window.keptKeys = [];
    document.addEventListener('keydown', (event) => {
      window.keptKeys.push([event.key, event.defaultPrevented]);
    }, { capture: true, once: true });
  });
  await key(context, name);
  return context.page.evaluate(() => window.keptKeys);
}

await run('input-chromium', site, (served) => startChromium(screen, served.origin),
  async (context, step) => {
    const { page, served } = context;
    await step('the page opens', () => openPage(context, served.url));
    await step('a double tap on the draw button deals one table', async () => {
      slowly(true);
      await tapTwice(context, DrawButton);
      await expectBoxes(context, [{ text: boxNoticeOfBonus(2) }]);
      await noLateBox(context);
      slowly(false);
    });
    await step('a tap on a second pile while the first one\'s refresh waits places nothing',
      async () => {
        const before = await readPiles(context);
        const first = pileTaking(before, 2);
        const other = first === 6 ? 5 : first + 1;
        slowly(true);
        await press(context, pileCanvas(first));
        await new Promise((resolve) => setTimeout(resolve, 60));
        await press(context, pileCanvas(other));
        await expectBoxes(context, [{ text: boxNoticeOfBonus(1) }]);
        await noLateBox(context);
        slowly(false);
        const after = await readPiles(context);
        expectEqual(after[first - 1].cards.length, 4, `the cards on Stapel ${first}`);
        expectEqual(after[other - 1], before[other - 1], `Stapel ${other}`);
      });
    await step('Space held down deals once', async () => {
      await spaceHeldDown(context, 5);
      await expectBoxes(context, [{ text: boxNoticeOfBonus(2) }]);
    });
    await step('a plain click on a pile places the bonus card', async () => {
      const before = await readPiles(context);
      const pile = pileTaking(before, 2);
      await page.$eval(pileCanvas(pile), (canvas) => canvas.click());
      await expectBoxes(context, [{ text: boxNoticeOfBonus(1) }]);
      expectEqual((await readPiles(context))[pile - 1].cards.at(-1),
                  { value: 2, wild: false, bonus: true }, `the last card on Stapel ${pile}`);
    });
    await step('keys reach the window after a tap on the page around it', async () => {
      const { width, height } = page.viewport();
      await page.touchscreen.tap(width - 2, height - 2);
      await key(context, 'Space');
      await expectBoxes(context, [{ text: boxNoticeOfBonus(2) }]);
      await page.evaluate(() => document.activeElement.blur());
      await key(context, 'F2');
      await expectBoxes(context, [{ text: /^HILFE\n/ }]);
    });
    await step('F1 and F2 are kept from the browser, while a notice is open too', async () => {
      expectEqual(await keyKeptFromBrowser(context, 'F1'), [['F1', true]], 'F1 on the window');
      const about = await nextBox(context);
      expectEqual(await keyKeptFromBrowser(context, 'F1'), [['F1', true]], 'F1 in the notice');
      expectEqual(await keyKeptFromBrowser(context, 'F2'), [['F2', true]], 'F2 in the notice');
      await closeBox(context, about, 'Enter');
      await expectNoBox(context);
      await deal(context, 'press');
    });
  }, { serve });
