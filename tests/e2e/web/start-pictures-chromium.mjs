// The two pictures the program reads at its start (the piles' and the table's), which the page
// asks for while the program still loads, in headless Chromium:
//   node tests/e2e/web/start-pictures-chromium.mjs --site build/web
// Each is asked for once; one that cannot be read is reported in the error box as on the
// desktop, and the window opens after it and plays a table.
import { startChromium } from './lib/browsers.mjs';
import { expect, expectEqual, run, siteAndOptions } from './lib/run.mjs';
import { closeBox, DrawButton, nextBox, openPage } from './lib/player.mjs';
import { Failing } from './lib/picture-errors.mjs';
import { deal, expectTableShows } from './lib/play.mjs';

const { site } = siteAndOptions();
const screen = { width: 800, height: 600, dpr: 1, touch: false };
const StartPictures = ['blank.bmp', 'blank2.bmp'];

const Failures = [
  { what: 'the piles\' picture removed', ...Failing.removed('blank.bmp') },
  { what: 'the table\'s picture cut short', ...Failing.cutShort('blank2.bmp') },
  { what: 'the piles\' picture no bitmap', ...Failing.noBitmap('blank.bmp') },
];

function countRequests(session) {
  const asked = new Map();
  session.on('Network.requestWillBeSent', ({ request }) => {
    const name = new URL(request.url).pathname.slice(1);
    asked.set(name, (asked.get(name) ?? 0) + 1);
  });
  return session.send('Network.enable').then(() => asked);
}

await run('start-pictures-chromium', site, (served) => startChromium(screen, served.origin),
  async (context, step) => {
    const { page, served } = context;
    await step('each start picture is asked for once', async () => {
      const asked = await countRequests(context.session);
      await openPage(context, served.url);
      expectEqual(StartPictures.map((name) => asked.get(name) ?? 0), [1, 1],
                  `the requests of ${StartPictures.join(' and ')}`);
    });
    for (const failure of Failures) {
      await step(`${failure.what} (${failure.file})`, async () => {
        const allowed = failure.logs ? context.watch.allow(failure.logs) : () => {};
        failure.change(served);
        await page.goto(served.url, { waitUntil: 'domcontentloaded' });
        const box = await nextBox(context);
        expectEqual([box.text, box.error], [failure.error, true], 'the box at the start');
        await closeBox(context, box, 'Enter');
        await page.waitForSelector(DrawButton, { visible: true, timeout: 15000 });
        served.restore(failure.file);
        allowed();
        const piles = await deal(context, 'press');
        await expectTableShows(context, piles);
        expect(piles.length === 6, 'the deal did not give six piles');
      });
    }
  });
