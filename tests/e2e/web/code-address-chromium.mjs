// The addresses of a deal from a code and of its check, and the page's controls for them, on a
// phone (touch) in headless Chromium:
//   node tests/e2e/web/code-address-chromium.mjs --site build/web
// "#code=…" opens the code box with the code filled in; with "&name=…" the box is skipped and
// the next deal is the code's first. The check line goes out through the phone's share sheet
// (a stand-in that records what it is given, since headless Chromium on Linux has none), and
// "#pruefen=…" shows its verdict at once, also when it is given to the page that is open.
import { startChromium } from './lib/browsers.mjs';
import { DealOne, Line, Verdict } from './lib/code-deal.mjs';
import { eventually, expectEqual, pageSays, run, siteAndOptions } from './lib/run.mjs';
import {
  DrawButton, OpenBox, boxNoticeOfBonus, expectBoxes, expectNoBox, inputBox, inputBoxClosed, key,
  openAddress, openPage, pileCanvas, press, readPiles, readValues,
} from './lib/player.mjs';

const { site } = siteAndOptions();
const screen = { width: 390, height: 844, dpr: 3, touch: true };

// The phone's share sheet: it records each text it is given, and sends it or, when the page
// says so, is closed without sending.
function shareSheet() {
  window.sharedTexts = [];
  navigator.canShare = () => true;
  navigator.share = ({ text }) => {
    if (localStorage.getItem('closeShareSheet')) {
      return Promise.reject(new DOMException('closed', 'AbortError'));
    }
    window.sharedTexts.push(text);
    return Promise.resolve();
  };
}

async function said({ page }) {
  await pageSays(page, () => document.getElementById('app-said').textContent !== '');
  return page.$eval('#app-said', (element) => element.textContent);
}

await run('code-address-chromium', site, (served) => startChromium(screen, served.origin),
  async (context, step) => {
    const { page, served } = context;
    await page.evaluateOnNewDocument(shareSheet);
    await step('without a code there is no check line to send', async () => {
      await openPage(context, served.url);
      await press(context, '#app-send');
      expectEqual(await said(context), 'Eine Prüfzeile gibt es nur für einen Zug mit Code.',
                  'what the page says');
      await expectNoBox(context);
    });
    await step('a code\'s address opens the box with the code filled in', async () => {
      await openAddress(context, `${served.url}#code=Eberesche`);
      const box = await inputBox(context);
      expectEqual(box.title, 'Zug mit Code', 'the title');
      expectEqual(box.fields.map((field) => field.value), ['Eberesche', ''], 'the fields');
      await press(context, `#${box.id}-cancel`);
      await inputBoxClosed(context, box);
    });
    await step('a code\'s address that the box would refuse opens the box to say why', async () => {
      await openAddress(context, `${served.url}#code=${encodeURIComponent('Eber·esche')}&name=Grauwolf`);
      const box = await inputBox(context);
      expectEqual(box.fields.map((field) => field.value), ['Eber·esche', 'Grauwolf'], 'the fields');
      await press(context, `#${box.id}-ok`);
      await pageSays(page, (id) => !document.getElementById(id).querySelector('[role="alert"]').hidden,
                     { timeout: 5000 }, box.id);
      await press(context, `#${box.id}-cancel`);
      await inputBoxClosed(context, box);
      await key(context, 'Space');
      await expectBoxes(context, [{ text: boxNoticeOfBonus(2) }]);
      expectEqual(await page.title(), 'Quendelhof', 'the title of a deal from the clock');
    });
    await step('with the name too the box is skipped and the deal is the code\'s first',
      async () => {
        await openAddress(context, `${served.url}#code=Eberesche&name=${encodeURIComponent('Grauwolf')}`);
        await expectNoBox(context);
        await press(context, DrawButton);
        await expectBoxes(context, [{ text: boxNoticeOfBonus(2) }]);
        const piles = await readPiles(context);
        expectEqual(piles.map((pile) => pile.cards.map((card) => card.value)), DealOne, 'the piles');
        expectEqual(await page.title(), 'Quendelhof – Eberesche, Grauwolf, Zug 1', 'the title');
      });
    await step('"Prüfzeile senden" before the last card says what is missing', async () => {
      await press(context, '#app-send');
      await expectBoxes(context, [{ text: 'Die Prüfzeile ist fertig, sobald die 2 und die 1 liegen.' }]);
    });
    await step('"Prüfzeile senden" hands the line to the share sheet', async () => {
      await press(context, pileCanvas(3));
      await expectBoxes(context, [{ text: boxNoticeOfBonus(1) }]);
      await press(context, pileCanvas(5));
      await eventually(async () =>
        expectEqual(await readValues(context), [9, 12, 14, 14, 15, 16], 'the values'));
      await press(context, '#app-send');
      await expectBoxes(context, [{ text: `Die Prüfzeile ist geteilt.\n${Line}` }]);
      expectEqual(await page.evaluate(() => window.sharedTexts), [Line], 'what was shared');
    });
    await step('a share sheet closed without sending is no news', async () => {
      await page.evaluate(() => localStorage.setItem('closeShareSheet', '1'));
      await press(context, '#app-send');
      await expectNoBox(context);
      await page.evaluate(() => localStorage.removeItem('closeShareSheet'));
    });
    await step('"Zug prüfen" opens the check box', async () => {
      await press(context, '#app-check');
      const box = await inputBox(context);
      expectEqual(box.title, 'Zug prüfen', 'the title');
      await press(context, `#${box.id}-cancel`);
      await inputBoxClosed(context, box);
    });
    await step('a check address shows the verdict and the table at once', async () => {
      await openAddress(context, `${served.url}#pruefen=${encodeURIComponent(Line)}`);
      await expectBoxes(context, [{ text: Verdict }]);
      expectEqual(await readValues(context), [9, 12, 14, 14, 15, 16], 'the values');
      expectEqual(await page.title(), 'Quendelhof – Eberesche, Grauwolf, Zug 1', 'the title');
    });
    await step('a check address given to the open page is read anew', async () => {
      await openAddress(context, served.url);
      const wrong = Line.replace('Werte 9,', 'Werte 8,');
      await page.evaluate((hash) => { location.hash = hash; }, `pruefen=${encodeURIComponent(wrong)}`);
      await page.waitForSelector(OpenBox, { timeout: 15000 });
      const [box] = await expectBoxes(context, [{ text: /^Die Prüfzeile stimmt nicht\.\n/ }]);
      expectEqual(box.title, 'Quendelhof', 'the box title');
      await key(context, 'Space');
      await expectBoxes(context, [{ text: boxNoticeOfBonus(2) }]);
      expectEqual(await page.title(), 'Quendelhof', 'the title of a deal from the clock');
    });
  });
