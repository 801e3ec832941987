// The page without a network after one visit, in headless Chromium:
//   node tests/e2e/web/offline-chromium.mjs --site build/web
// Once its service worker has taken over, a reload takes the program's files from what the
// worker kept, a new build served is taken at the next reload, and the page opens and plays
// from its kept files on a network that never answers and without a server. The page's Content-Security-Policy is there
// and refuses another origin, and every request the page made went to its own origin.
import { startChromium } from './lib/browsers.mjs';
import { expect, expectEqual, run, siteAndOptions } from './lib/run.mjs';
import { DrawButton, openPage, readPiles } from './lib/player.mjs';
import {
  deal, expectCardsOnEveryPile, expectTableShows, placeBothBonusCards,
} from './lib/play.mjs';

const { site } = siteAndOptions();
const screen = { width: 800, height: 600, dpr: 1, touch: false };

// An icon as the page decodes it: its size and the alpha of its four corners.
function iconAsDecoded(page, src) {
  return page.evaluate(async (src) => {
    const image = new Image();
    image.src = src;
    await image.decode();
    const canvas = document.createElement('canvas');
    [canvas.width, canvas.height] = [image.naturalWidth, image.naturalHeight];
    const drawing = canvas.getContext('2d');
    drawing.drawImage(image, 0, 0);
    const [right, bottom] = [canvas.width - 1, canvas.height - 1];
    const corners = [[0, 0], [right, 0], [0, bottom], [right, bottom]]
      .map(([x, y]) => drawing.getImageData(x, y, 1, 1).data[3]);
    return { size: `${canvas.width}x${canvas.height}`, corners };
  }, src);
}

function recordRequests(session) {
  const requests = [];
  session.on('Network.requestWillBeSent', (event) => requests.push(event.request.url));
  return session.send('Network.enable').then(() => requests);
}

await run('offline-chromium', site, (served) => startChromium(screen, served.origin),
  async (context, step) => {
    const { page, served } = context;
    const requests = await recordRequests(context.session);
    await step('the first visit leaves the page to its service worker', async () => {
      await openPage(context, served.url);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await openPage(context, served.url);
      expect(await page.evaluate(() => Boolean(navigator.serviceWorker.controller)),
             'the reloaded page is not in its service worker\'s hands');
      await deal(context, 'press');
    });
    await step('the page links its manifest, and Chromium finds it installable', async () => {
      const manifest = await context.session.send('Page.getAppManifest');
      expectEqual(new URL(manifest.url).pathname, '/quendelhof.webmanifest', 'the manifest');
      expectEqual(manifest.errors, [], 'the manifest\'s errors');
      const declared = JSON.parse(manifest.data);
      expectEqual([declared.display, declared.theme_color], ['standalone', '#499946'],
                  'how the app opens and its theme colour');
      const { installabilityErrors } = await context.session.send('Page.getInstallabilityErrors');
      expectEqual(installabilityErrors, [], 'what keeps it from being installed');
      const { appId } = await context.session.send('Page.getAppId');
      expectEqual(appId, `${served.origin}/quendelhof`, 'the app\'s id');
      const description = await page.$eval('meta[name="description"]', (meta) => meta.content);
      expect(description !== '', 'the page has no description');
      expectEqual(description, declared.description, 'the page\'s description');

      // A home screen shows these whole, to their corners: none may be see-through there.
      const maskable = declared.icons.filter((icon) => icon.purpose.split(' ').includes('maskable'));
      expect(maskable.length > 0, 'the manifest names no maskable icon');
      const touch = await page.$eval('link[rel="apple-touch-icon"]',
                                     (link) => ({ src: link.href, sizes: link.sizes.value }));
      expectEqual(touch.sizes, '180x180', 'the sizes the page gives for its apple-touch-icon');
      for (const icon of [...declared.icons, touch]) {
        const decoded = await iconAsDecoded(page, new URL(icon.src, manifest.url).href);
        expectEqual(decoded, { size: icon.sizes, corners: [255, 255, 255, 255] },
                    `${icon.src} as decoded: its size and its corners' alpha`);
      }
    });
    await step('a reload takes the program\'s own files from what the worker kept', async () => {
      const asked = [];
      served.options.onRequest = (name) => asked.push(name);
      await openPage(context, served.url);
      served.options.onRequest = undefined;
      const own = ['/', '/index.html', '/quendelhof.js', '/quendelhof.wasm', '/toolkit.css',
                   '/offline.js'];
      expectEqual(asked.filter((name) => own.includes(name)), [],
                  'the program\'s files that the reload asked the server for');
    });
    await step('a new build is taken at the next reload, and the page goes on until then',
      async () => {
        const marked = (name, from, to) =>
          served.write(name, Buffer.from(served.original(name).toString().replace(from, to)));
        marked('sw.js', /const CacheName = '[^']*'/, "const CacheName = 'quendelhof-next'");
        marked('index.html', '</head>', '<meta name="quendelhof-build" content="next">\n</head>');
        await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
        await page.waitForFunction(
          () => caches.keys().then((names) => names.join() === 'quendelhof-next'),
          { timeout: 15000 });
        const newBuild = () => page.$eval('head', (head) =>
          Boolean(head.querySelector('meta[name="quendelhof-build"]')));
        expect(!(await newBuild()), 'the running page changed without a reload');
        await deal(context, 'press');
        await openPage(context, served.url);
        expect(await newBuild(), 'the reloaded page is not the new build');
      });
    await step('on a network that connects and never answers the page opens and plays',
      async () => {
        await served.hang();
        await openPage(context, served.url);
        const piles = await deal(context, 'press');
        await expectCardsOnEveryPile(context);
        expectEqual(await readPiles(context), piles, 'the table');
      });
    await step('without the server the page opens and plays a table', async () => {
      await served.stop();
      const reached = await fetch(served.url).then(() => true, () => false);
      expect(!reached, 'the server still answers');
      await openPage(context, served.url);
      const piles = await deal(context, 'press');
      await expectCardsOnEveryPile(context);
      const after = await placeBothBonusCards(context, piles, { two: 'press', one: 'Digit' });
      await expectTableShows(context, after);
      expectEqual(await readPiles(context), after, 'the table');
      await page.$eval(DrawButton, (button) => button.textContent).then((text) =>
        expectEqual(text, 'Karten ziehen', 'the draw button'));
    });
    await step('without the server an address with a query opens the kept page', async () => {
      await openPage(context, `${served.url}?von=startbildschirm`);
      await deal(context, 'press');
    });
    await step('the Content-Security-Policy refuses another origin', async () => {
      const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]',
                                      (meta) => meta.content);
      for (const rule of ["default-src 'none'", "script-src 'self' 'wasm-unsafe-eval'",
                          "connect-src 'self'"]) {
        expect(policy.includes(rule), `the policy "${policy}" lacks ${rule}`);
      }
      const allowed = context.watch.allow(({ text }) => /Content Security Policy/.test(text));
      const refused = await page.evaluate(() => new Promise((resolve) => {
        document.addEventListener('securitypolicyviolation',
                                  (event) => resolve(event.violatedDirective), { once: true });
        fetch('http://127.0.0.2:9/elsewhere').catch(() => {});
      }));
      allowed();
      expectEqual(refused, 'connect-src', 'the directive that refused another origin');
    });
    await step('every request went to the page\'s own origin', async () => {
      const others = requests.filter((url) => new URL(url).origin !== served.origin);
      expect(requests.length > 20, `only ${requests.length} requests recorded`);
      expectEqual(others, [], 'the requests to other origins');
    });
  });
