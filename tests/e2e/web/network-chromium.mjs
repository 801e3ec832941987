// The page on a network as phones have it, in headless Chromium:
//   node tests/e2e/web/network-chromium.mjs --site build/web
// With a delay on every picture, one refresh asks for each card picture once and for all of
// them at once; a host that answers a missing file with its start page (as hosts of single-page
// sites do) gives the missing file's error.
import { startChromium } from './lib/browsers.mjs';
import { expect, expectEqual, run, siteAndOptions } from './lib/run.mjs';
import { openPage, readPiles } from './lib/player.mjs';
import { deal, expectTableShows, placeBothBonusCards } from './lib/play.mjs';
import { Failing } from './lib/picture-errors.mjs';

const { site } = siteAndOptions();
const screen = { width: 800, height: 600, dpr: 1, touch: false };
const CardPictures = ['0.bmp', '1.bmp', '2.bmp', '3.bmp', '4.bmp', '5.bmp', '6.bmp', '7.bmp'];
const Delay = 150;
const serve = { delay: (name) => (name.endsWith('.bmp') ? Delay : 0) };

// The pictures' requests while action() runs: each name, when it was sent and when its answer
// came (the protocol's clock, in seconds).
async function pictureRequests(session, action) {
  const requests = new Map();
  const sent = ({ requestId, request, timestamp }) => {
    if (request.url.endsWith('.bmp')) {
      requests.set(requestId, { name: new URL(request.url).pathname.slice(1), sent: timestamp });
    }
  };
  const answered = ({ requestId, timestamp }) => {
    const request = requests.get(requestId);
    if (request) request.answered = timestamp;
  };
  session.on('Network.requestWillBeSent', sent);
  session.on('Network.responseReceived', answered);
  try {
    await action();
  } finally {
    session.off('Network.requestWillBeSent', sent);
    session.off('Network.responseReceived', answered);
  }
  return [...requests.values()];
}

function expectAskedTogether(requests, what) {
  const names = requests.map((request) => request.name).sort();
  expectEqual(names, [...new Set(names)], `the pictures asked for twice in ${what}`);
  expect(names.every((name) => CardPictures.includes(name)), `${what} asked for ${names}`);
  const lastSent = Math.max(...requests.map((request) => request.sent));
  const firstAnswer = Math.min(...requests.map((request) => request.answered));
  expect(lastSent < firstAnswer,
         `in ${what} a picture was asked for ${((lastSent - firstAnswer) * 1000).toFixed(0)} ms ` +
         'after the first answer came');
}

await run('network-chromium', site, (served) => startChromium(screen, served.origin),
  async (context, step) => {
    const { session, served } = context;
    await session.send('Network.enable');
    await step('the page opens', () => openPage(context, served.url));
    let piles;
    await step('a deal asks for each card picture once, all at once', async () => {
      const requests = await pictureRequests(session, async () => {
        piles = await deal(context, 'press');
      });
      expect(requests.length > 0 && requests.length <= CardPictures.length,
             `the deal asked ${requests.length} times`);
      expectAskedTogether(requests, 'the deal');
    });
    await step('so does each bonus card', async () => {
      const requests = await pictureRequests(session, async () => {
        piles = await placeBothBonusCards(context, piles, { two: 'press', one: 'press' });
      });
      expect(requests.length <= 2 * CardPictures.length,
             `the two bonus cards asked ${requests.length} times`);
      const [two, one] = [requests.slice(0, requests.length / 2), requests.slice(requests.length / 2)];
      expectAskedTogether(two, 'the refresh of the 2');
      expectAskedTogether(one, 'the refresh of the 1');
      await expectTableShows(context, piles);
    });
    await step('a host that answers a missing picture with its start page', async () => {
      served.options.missingAsStartPage = true;
      const missing = Failing.removed('3.bmp');
      missing.change(served);
      const dealt = await deal(context, 'press', [{ text: missing.error, error: true }]);
      served.restore(missing.file);
      expectEqual(dealt, await readPiles(context), 'the table');
    });
  }, { serve });
