// The main path of the page in Firefox ESR, headless, driven over WebDriver BiDi:
//   node tests/e2e/web/play-firefox.mjs --site build/web [--firefox /usr/bin/firefox-esr]
// A deal, its notice closed, both bonus cards placed (by click and by a digit key), the six
// values read from the text box against the piles and the totals drawn on the table; the page's
// own controls: the about and help boxes, and the values copied.
import { startFirefox } from './lib/browsers.mjs';
import { expectEqual, pageSays, run, siteAndOptions } from './lib/run.mjs';
import { expectBoxes, expectFocusOn, DrawButton, openPage, press } from './lib/player.mjs';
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
});
