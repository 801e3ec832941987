// A table played as a player plays it, each step checked against what the page shows: the
// boxes, the piles' descriptions, the list of values, the totals drawn on the table, the news.
import { eventually, expect, expectEqual } from './run.mjs';
import {
  DrawButton, TableCanvas, boxNoticeOfBonus, dealNews, expectBoxes, expectNoBox, key, newsDuring,
  pileCanvas, press, readPiles, readValues,
} from './player.mjs';
import { cardPixelsOfPiles, expectTotalsDrawn } from './pixels.mjs';
import { pileRefusing, pileTaking, sortedValues, sumWith } from './table.mjs';

// The first box of a refresh carries its news for a screen reader; news() is called while it is
// open.
function withNews(boxes, news) {
  return boxes.map((box, i) => (i === 0 ? { ...box, news } : box));
}

// how: "press" (a click, or a tap on a touch screen) or a key ("Space", "Enter").
// boxesEachRefresh: the boxes that every refresh brings before its notice (a picture error).
export async function deal(context, how, boxesEachRefresh = []) {
  if (how === 'press') await press(context, DrawButton);
  else await key(context, how);
  const news = async () => dealNews(await readPiles(context));
  await expectBoxes(context, withNews([...boxesEachRefresh, { text: boxNoticeOfBonus(2) }], news));
  const piles = await readPiles(context);
  for (const [i, pile] of piles.entries()) {
    expectEqual(pile.cards.length, 3, `the cards dealt on Stapel ${i + 1}`);
    expect(pile.cards.every((card) => !card.bonus),
           `a bonus card on Stapel ${i + 1} after the deal`);
    const wild = pile.cards.find((card) => card.wild);
    if (wild) {
      const others = pile.cards.filter((card) => !card.wild).map((card) => card.value);
      expectEqual(wild.value, Math.max(...others), `the wild card on Stapel ${i + 1}`);
    }
    const total = pile.cards.reduce((sum, card) => sum + card.value, 0);
    expectEqual(pile.sum, total, `the total of Stapel ${i + 1}`);
  }
  return piles;
}

// The values, the totals on the table and its description all show the piles' totals.
export async function expectTableShows(context, piles) {
  await eventually(async () => {
    expectEqual(await readValues(context), sortedValues(piles), 'the values in the text box');
    await expectTotalsDrawn(context, piles.map((pile) => pile.sum));
  });
  const table = await context.page.$eval(TableCanvas,
                                          (canvas) => canvas.getAttribute('aria-description'));
  expectEqual(table, `Summen: ${piles.map((pile) => pile.sum).join(', ')}.`,
              'the table description');
}

// how: "press", "Digit" (the main row) or "Numpad", on the focused draw button.
async function placeOn(context, pile, how) {
  if (how === 'press') await press(context, pileCanvas(pile));
  else await key(context, `${how}${pile}`);
}

function expectPlaced(before, after, pile, card) {
  after.forEach((now, i) => {
    if (i + 1 !== pile) {
      expectEqual(now.description, before[i].description, `Stapel ${i + 1} after the bonus card`);
    }
  });
  const placed = after[pile - 1];
  expectEqual(placed.cards.at(-1), { value: card, wild: false, bonus: true },
              `the last card on Stapel ${pile}`);
  expectEqual(placed.sum, sumWith(before[pile - 1], card), `the total of Stapel ${pile}`);
}

// Both bonus cards, each on the first pile that takes it: the notice of the 1 after the 2, the
// news after the 1 in the live region (or, where a box comes up, with the first box). ways:
// { two, one } as placeOn takes them.
export async function placeBothBonusCards(context, before, ways, boxesEachRefresh = []) {
  const first = pileTaking(before, 2);
  expect(first > 0, 'no pile takes the 2');
  await placeOn(context, first, ways.two);
  const newsOfTwo = async () =>
    `Die 2 liegt auf Stapel ${first}. Summe ${(await readPiles(context))[first - 1].sum}.`;
  await expectBoxes(context,
                    withNews([...boxesEachRefresh, { text: boxNoticeOfBonus(1) }], newsOfTwo));
  const middle = await readPiles(context);
  expectPlaced(before, middle, first, 2);

  const second = pileTaking(middle, 1);
  expect(second > 0, 'no pile takes the 1');
  const newsOfOne = async () => {
    const after = await readPiles(context);
    return `Die 1 liegt auf Stapel ${second}. Summe ${after[second - 1].sum}. ` +
           `Die Werte sind ${sortedValues(after).join(', ')}.`;
  };
  if (boxesEachRefresh.length === 0) {
    const heard = await newsDuring(context, () => placeOn(context, second, ways.one));
    await expectNoBox(context);
    expectEqual(heard, await newsOfOne(), 'the news after the last card');
  } else {
    await placeOn(context, second, ways.one);
    await expectBoxes(context, withNews(boxesEachRefresh, newsOfOne));
  }
  const after = await readPiles(context);
  expectPlaced(middle, after, second, 1);
  return after;
}

// Deals (by Enter) until a pile would go over the limit with the 2, places it there and checks
// that it is refused, the notice of the 2 comes again and the table stays as it was.
export async function refusedCard(context, how, tries = 150) {
  let piles = await deal(context, 'Enter');
  for (let n = 1; pileRefusing(piles, 2) === 0; ++n) {
    expect(n < tries, `no table in ${tries} deals where the 2 goes over 18`);
    piles = await deal(context, 'Enter');
  }
  const pile = pileRefusing(piles, 2);
  await placeOn(context, pile, how);
  await expectBoxes(context, [
    { text: 'Keine Summe darf 18 übersteigen!' },
    { text: boxNoticeOfBonus(2) },
  ]);
  expectEqual(await readPiles(context), piles, 'the table after the refused card');
  return { piles, pile };
}

export async function expectCardsOnEveryPile(context) {
  const counts = await cardPixelsOfPiles(context);
  counts.forEach((count, i) => expect(count > 0, `Stapel ${i + 1} shows no card`));
}
