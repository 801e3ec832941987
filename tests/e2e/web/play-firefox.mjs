// The main path of the page in Firefox ESR, headless, driven over WebDriver BiDi:
//   node tests/e2e/web/play-firefox.mjs --site build/web
// A deal, its notice closed, both bonus cards placed (by click and by a digit key), the six
// values read from the text box against the piles and the totals drawn on the table.
import { startFirefox } from './lib/browsers.mjs';
import { run, siteAndOptions } from './lib/run.mjs';
import { openPage } from './lib/player.mjs';
import {
  deal, expectCardsOnEveryPile, expectTableShows, placeBothBonusCards,
} from './lib/play.mjs';

const { site } = siteAndOptions();

await run('play-firefox', site, () => startFirefox(), async (context, step) => {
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
});
