// The picture files changed in the served folder while the page runs: each refresh reads them
// anew, reports a file it cannot read in an error box and goes on; an empty file draws nothing.
// Put back, the file shows its cards again at the next deal.
import { expect } from './run.mjs';
import { deal, expectCardsOnEveryPile, expectTableShows, placeBothBonusCards } from './play.mjs';
import { BelowDealtCards, cardPixelsOfPiles } from './pixels.mjs';
import { firstRead } from './table.mjs';

// The ways a served picture file fails, each with the box it brings.
export const Failing = {
  removed: (file) => ({
    file,
    change: (served) => served.remove(file),
    error: `Datei ${file} kann nicht geöffnet werden.`,
    // The browser logs the failed request itself.
    logs: ({ text, url }) => url.endsWith(`/${file}`) && /status of 404/.test(text),
  }),
  noBitmap: (file) => ({
    file,
    change: (served) => served.write(file, Buffer.from('Das ist kein Bild.\n')),
    error: 'Bitmap ist ungültig.',
  }),
  cutShort: (file) => ({
    file,
    change: (served) => {
      const whole = served.original(file);
      served.write(file, whole.subarray(0, whole.length >> 1));
    },
    error: 'Stream-Lesefehler.',
  }),
};

const Cases = [
  { what: 'a card picture removed', ...Failing.removed('3.bmp') },
  { what: 'a card picture that is no bitmap', ...Failing.noBitmap('5.bmp') },
  { what: 'a card picture cut short', ...Failing.cutShort('6.bmp') },
  {
    what: 'an empty picture of the empty slot',
    file: '0.bmp',
    change: (served) => served.write('0.bmp', Buffer.alloc(0)),
    error: null,
  },
];

// Drawing stops at the file that fails: the piles before it show their cards, the ones after
// it only the table.
async function expectDrawnUpTo(context, piles, file) {
  const failed = firstRead(piles, file);
  expect(failed, `no ${file} on the table`);
  const counts = await cardPixelsOfPiles(context);
  counts.forEach((count, i) => {
    const p = i + 1;
    const shows = p < failed.pile || (p === failed.pile && failed.slot > 1);
    expect((count > 0) === shows,
           `Stapel ${p} ${shows ? 'shows no card' : 'shows cards'} with ${file} failing at ` +
             `Stapel ${failed.pile}, slot ${failed.slot}`);
  });
}

// The cards are drawn, and where only the empty slots lie, nothing is.
async function expectEmptySlotsDrawNothing(context) {
  await expectCardsOnEveryPile(context);
  const below = await cardPixelsOfPiles(context, BelowDealtCards);
  below.forEach((count, i) =>
    expect(count === 0, `Stapel ${i + 1} shows ${count} pixels under its cards`));
}

export async function pictureErrors(context, step, ways) {
  for (const each of Cases) {
    await step(`${each.what} (${each.file})`, async () => {
      const allowed = each.logs ? context.watch.allow(each.logs) : () => {};
      each.change(context.served);
      const boxes = each.error ? [{ text: each.error, error: true }] : [];
      const piles = await deal(context, 'Space', boxes);
      if (each.error) await expectDrawnUpTo(context, piles, each.file);
      else await expectEmptySlotsDrawNothing(context);
      await expectTableShows(context, piles);
      const after = await placeBothBonusCards(context, piles, ways, boxes);
      await expectTableShows(context, after);
      context.served.restore(each.file);
      allowed();
      await deal(context, 'Space');
      await expectCardsOnEveryPile(context);
    });
  }
}
