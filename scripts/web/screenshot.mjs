// The README's pictures of the page: a real table in headless Chromium, dealt by the button and
// both bonus cards placed by clicks, the whole page shot on a desktop's screen or a phone's.
//
//   node scripts/web/screenshot.mjs SITE OUT.png [desktop|phone]
import { startChromium } from './chromium.mjs';
import { startStaticServer } from './static-server.mjs';

const Screens = {
  desktop: { width: 1280, height: 800, dpr: 1, touch: false },
  // Half the phone's own pixel ratio of 3, which would make a picture too large for a README.
  phone: { width: 390, height: 844, dpr: 2, touch: true },
};
const [site, out, screenName = 'desktop'] = process.argv.slice(2);
if (!site || !out || !Screens[screenName]) {
  console.error('usage: screenshot.mjs SITE OUT.png [desktop|phone]');
  process.exit(2);
}

const server = await startStaticServer(site);
const chromium = await startChromium(Screens[screenName], server.url.replace(/\/$/, ''));
try {
  const { page } = chromium;
  const refused = 'Keine Summe darf 18 übersteigen!';
  // The text of the next notice, closed with Enter; null when the table's news comes instead.
  const nextNotice = async () => {
    const shown = await Promise.race([
      page.waitForSelector('dialog[open] .tk-box-text', { timeout: 10000 }),
      page.waitForFunction(() => /Die Werte sind/.test(document.querySelector('.tk-news').textContent),
                           { timeout: 10000 }).then(() => null),
    ]);
    if (shown === null) return null;
    const text = await shown.evaluate((element) => element.textContent);
    await page.keyboard.press('Enter');
    await page.waitForSelector('dialog[open]', { hidden: true });
    return text;
  };
  const clickPile = async (pile) => {
    const pictures = await page.$$('canvas.tk-canvas');
    for (const picture of pictures) {
      if (await picture.evaluate((canvas, name) => canvas.getAttribute('aria-label') === name,
                                 `Stapel ${pile}`)) {
        await picture.click();
        return;
      }
    }
    throw new Error(`no pile ${pile}`);
  };
  await page.goto(server.url, { waitUntil: 'load' });
  await page.waitForSelector('.tk-form:not([hidden])');
  await page.click('.tk-button');
  await nextNotice();
  // Each bonus card on the first pile that takes it: a refused one brings its notice again.
  for (let pile = 1, left = 2; left > 0 && pile <= 6;) {
    await clickPile(pile);
    const notice = await nextNotice();
    if (notice === refused) {
      await nextNotice();
      ++pile;
    } else {
      --left;
    }
  }
  await page.screenshot({ path: out });
  console.log(`screenshot.mjs: ${out}`);
} finally {
  await chromium.close();
  await server.close();
}
