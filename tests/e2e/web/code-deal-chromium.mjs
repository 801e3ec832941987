// A deal the game master can check, played on the page that make web writes, in headless
// Chromium, by keys:
//   node tests/e2e/web/code-deal-chromium.mjs --site build/web
// F3 takes a code and a name (a refused code keeps the box open and says why), the deal is the
// code's table and the page's title names it, F5 copies the check line once both bonus cards
// lie, and F4 checks that line and gives the verdict.
import { startChromium } from './lib/browsers.mjs';
import { DealOne, Line, Verdict } from './lib/code-deal.mjs';
import { eventually, expect, expectEqual, pageSays, run, siteAndOptions } from './lib/run.mjs';
import {
  DrawButton, InputBox, boxNoticeOfBonus, expectBoxes, expectFocusOn, inputBox, inputBoxClosed,
  key, openPage, pileCanvas, press, readPiles, readValues,
} from './lib/player.mjs';

const { site } = siteAndOptions();
const screen = { width: 1280, height: 800, dpr: 1, touch: false };

await run('code-deal-chromium', site, (served) => startChromium(screen, served.origin),
  async (context, step) => {
    const { page } = context;
    await step('the page opens', () => openPage(context, context.served.url));
    await step('a code with a middle dot is refused in the box', async () => {
      await key(context, 'F3');
      const box = await inputBox(context);
      expectEqual(box.title, 'Zug mit Code', 'the title');
      expectEqual(box.fields.map((field) => field.label), ['Code', 'Name'], 'the labels');
      expectEqual(box.buttons, ['OK', 'Abbrechen'], 'the buttons');
      expect(box.fields[0].focused, 'the code field has no focus');
      await page.keyboard.type('Eber·esche');
      await key(context, 'Tab');
      await page.keyboard.type('Grauwolf');
      await key(context, 'Enter');
      await pageSays(page, (selector) =>
        !document.querySelector(selector).querySelector('[role="alert"]').hidden,
      { timeout: 5000 }, InputBox);
      const refused = await inputBox(context);
      expect(refused.refusal.startsWith('Der Code darf keinen Mittelpunkt (·) enthalten'),
             `the refusal: "${refused.refusal}"`);
      expect(refused.fields[0].focused, 'the code field has no focus after the refusal');
      await key(context, 'Escape');
      await inputBoxClosed(context, refused);
      await expectFocusOn(context, DrawButton, 'after Abbrechen');
    });
    await step('the page\'s control "Zug mit Code" opens the box too', async () => {
      await press(context, '#app-code');
      const box = await inputBox(context);
      expectEqual(box.title, 'Zug mit Code', 'the title');
      await key(context, 'Escape');
      await inputBoxClosed(context, box);
      await expectFocusOn(context, DrawButton, 'after Abbrechen');
    });
    await step('the code and the name by keys', async () => {
      await key(context, 'F3');
      const box = await inputBox(context);
      await page.keyboard.type('Eberesche');
      await key(context, 'Tab');
      await page.keyboard.type('Grauwolf');
      await key(context, 'Enter');
      await inputBoxClosed(context, box);
      expectEqual(await page.title(), 'Quendelhof', 'the title before the deal');
    });
    await step('the deal is the code\'s first table', async () => {
      await key(context, 'Space');
      await expectBoxes(context, [{ text: boxNoticeOfBonus(2) }]);
      const piles = await readPiles(context);
      expectEqual(piles.map((pile) => pile.cards.map((card) => card.value)), DealOne, 'the piles');
      expectEqual(await page.title(), 'Quendelhof – Eberesche, Grauwolf, Zug 1', 'the title');
    });
    await step('both bonus cards, then F5 copies the check line', async () => {
      await press(context, pileCanvas(3));
      await expectBoxes(context, [{ text: boxNoticeOfBonus(1) }]);
      await press(context, pileCanvas(5));
      // No notice follows the last card: the refresh is done when the values show it.
      await eventually(async () =>
        expectEqual(await readValues(context), [9, 12, 14, 14, 15, 16], 'the values'));
      await page.evaluate(() => navigator.clipboard.writeText(''));
      await key(context, 'F5');
      await expectBoxes(context, [{ text: `Die Prüfzeile ist kopiert.\n${Line}` }]);
      expectEqual(await page.evaluate(() => navigator.clipboard.readText()), Line, 'the clipboard');
    });
    await step('F4 checks the line and shows its table', async () => {
      await key(context, 'Space');
      await expectBoxes(context, [{ text: boxNoticeOfBonus(2) }]);
      expectEqual(await page.title(), 'Quendelhof – Eberesche, Grauwolf, Zug 2', 'the title');
      await key(context, 'F4');
      const box = await inputBox(context);
      expectEqual(box.title, 'Zug prüfen', 'the title');
      expectEqual(box.fields.map((field) => field.label), ['Prüfzeile'], 'the label');
      await page.keyboard.type(Line);
      await key(context, 'Enter');
      await inputBoxClosed(context, box);
      await expectBoxes(context, [{
        text: Verdict,
      }]);
      expectEqual(await readValues(context), [9, 12, 14, 14, 15, 16], 'the values');
      expectEqual(await page.title(), 'Quendelhof – Eberesche, Grauwolf, Zug 1', 'the title');
    });
    await step('the next deal is the code\'s third', async () => {
      await key(context, 'Space');
      await expectBoxes(context, [{ text: boxNoticeOfBonus(2) }]);
      expectEqual(await page.title(), 'Quendelhof – Eberesche, Grauwolf, Zug 3', 'the title');
    });
  });
