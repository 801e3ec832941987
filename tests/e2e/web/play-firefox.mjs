// The main path of the page in Firefox ESR, headless, driven over WebDriver BiDi:
//   node tests/e2e/web/play-firefox.mjs --site build/web [--firefox /usr/bin/firefox-esr]
// A deal, its notice closed, both bonus cards placed (by click and by a digit key), the six
// values read from the text box against the piles and the totals drawn on the table; the page's
// own controls: the about and help boxes, and the values copied; a deal from a code's address
// and its check line typed into "Zug prüfen".
import { startFirefox } from './lib/browsers.mjs';
import { eventually, expectEqual, pageSays, run, siteAndOptions } from './lib/run.mjs';
import { DealOne, Line, Verdict } from './lib/code-deal.mjs';
import {
  boxNoticeOfBonus, expectBoxes, expectFocusOn, DrawButton, inputBox, inputBoxClosed, key,
  openAddress, openPage, pileCanvas, press, readPiles, readValues,
} from './lib/player.mjs';
import {
  deal, expectCardsOnEveryPile, expectTableShows, placeBothBonusCards,
} from './lib/play.mjs';

const { site, firefox } = siteAndOptions({ firefox: { type: 'string' } });

await run('play-firefox', site, () => startFirefox(firefox), async (context, step) => {
  await step('the page opens', () => openPage(context, context.served.url));
  let piles;
  await step('a deal', async () => {
    piles = await deal(context, 'press');
    await expectCardsOnEveryPile(context);
    await expectTableShows(context, piles);
  });
  await step('both bonus cards', async () => {
    const after = await placeBothBonusCards(context, piles, { two: 'press', one: 'Digit' });
    await expectTableShows(context, after);
  });
  await step('the page\'s controls', async () => {
    await press(context, '#app-about');
    await expectBoxes(context, [{ text: /^ABOUT\nQuendelhof\n/ }]);
    await press(context, '#app-help');
    await expectBoxes(context, [{ text: /^HILFE\nEigentlich/ }]);
    await press(context, '#app-copy');
    await pageSays(context.page, () => document.getElementById('app-said').textContent);
    expectEqual(await context.page.$eval('#app-said', (said) => said.textContent),
                'Die Werte sind kopiert.', 'what the page says after the copy');
    await expectFocusOn(context, DrawButton, 'after the page\'s controls');
  });
  await step('a deal from a code\'s address', async () => {
    const { page, served } = context;
    await openAddress(context, `${served.url}#code=Eberesche&name=Grauwolf`);
    await press(context, DrawButton);
    await expectBoxes(context, [{ text: boxNoticeOfBonus(2) }]);
    const dealt = await readPiles(context);
    expectEqual(dealt.map((pile) => pile.cards.map((card) => card.value)), DealOne, 'the piles');
    expectEqual(await page.title(), 'Quendelhof – Eberesche, Grauwolf, Zug 1', 'the title');
    await press(context, pileCanvas(3));
    await expectBoxes(context, [{ text: boxNoticeOfBonus(1) }]);
    await press(context, pileCanvas(5));
    await eventually(async () =>
      expectEqual(await readValues(context), [9, 12, 14, 14, 15, 16], 'the values'));
  });
  await step('its check line typed into "Zug prüfen"', async () => {
    await press(context, '#app-check');
    const box = await inputBox(context);
    expectEqual(box.title, 'Zug prüfen', 'the title');
    await context.page.keyboard.type(Line);
    await key(context, 'Enter');
    await inputBoxClosed(context, box);
    await expectBoxes(context, [{ text: Verdict }]);
  });
});
