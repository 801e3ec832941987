// One table played on the page by trusted clicks (the DevTools protocol's mouse), each step timed
// in the page itself: the press of "Karten ziehen" until the notice box is open, the click on the
// pile that takes the 2 until the next notice, the click on the pile that takes the 1 until its
// news is in the live region. Each box is closed by a click on its OK.
//
//   import { watchTable, playTable } from './table-play.mjs';
//   await tab.evaluateOnNewDocument(watchTable);   // before the page loads
//   const steps = await playTable(tab);
//   // { deal: {ms, pressed, pictures, firstAsked, lastAnswered}, two: {...}, one: {...},
//   //   controlled }
//
// ms runs from the click (the trusted click event's time stamp: the mouse's release, when the
// button or the pile acts) to the moment the box is open or the news said; pressed is the time
// from the mouse's press to that click (the bench's own, not the page's); pictures is how many
// picture files the page asked for in between, firstAsked and lastAnswered when the first of
// them was asked for and when the last one's answer had come, in ms from the click.
import path from 'node:path';

const here = path.dirname(new URL(import.meta.url).pathname);
const { pileOf, pileTaking } = await import(path.join(here, '../../tests/e2e/web/lib/table.mjs'));

const DrawButton = '.tk-form button.tk-button:not([hidden])';
const OpenBox = 'dialog.tk-box[open]';
const pileCanvas = (pile) => `.tk-form canvas[aria-label="Stapel ${pile}"]`;

// Runs in the page before its own scripts: notes the time of every trusted press and click, of
// every box that opens and of every news the live region takes.
export function watchTable() {
  const seen = { presses: [], clicks: [], boxes: [], news: [] };
  window.benchTable = seen;
  for (const [type, list] of [['pointerdown', seen.presses], ['click', seen.clicks]]) {
    window.addEventListener(type, (event) => {
      if (event.isTrusted) list.push(event.timeStamp);
    }, true);
  }
  const opened = new WeakSet();
  new MutationObserver(() => {
    const now = performance.now();
    for (const box of document.querySelectorAll('dialog.tk-box[open]')) {
      if (opened.has(box)) continue;
      opened.add(box);
      seen.boxes.push(now);
    }
    const news = document.querySelector('.tk-form .tk-news');
    if (news && news.textContent && news.textContent !== seen.lastNews) {
      seen.news.push(now);
    }
    seen.lastNews = news ? news.textContent : '';
  }).observe(document, {
    subtree: true, childList: true, characterData: true, attributes: true,
    attributeFilter: ['open'],
  });
}

async function click(tab, selector) {
  const element = await tab.waitForSelector(selector, { visible: true, timeout: 30000 });
  const box = await element.boundingBox();
  await element.dispose();
  await tab.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}

const counts = (tab) => tab.evaluate(() => ({
  presses: window.benchTable.presses.length,
  clicks: window.benchTable.clicks.length,
  boxes: window.benchTable.boxes.length,
  news: window.benchTable.news.length,
}));

// Clicks selector and waits until what (boxes or news) has one more entry; the time from the
// click, and the picture files asked for meanwhile.
async function timedClick(tab, selector, what) {
  const before = await counts(tab);
  await click(tab, selector);
  await tab.waitForFunction((list, n) => window.benchTable[list].length > n,
                            { timeout: 60000, polling: 'mutation' }, what, before[what]);
  return tab.evaluate((what, before) => {
    const seen = window.benchTable;
    const clicked = seen.clicks[before.clicks];
    const done = seen[what][before[what]];
    const read = performance.getEntriesByType('resource')
      .filter((entry) => entry.name.endsWith('.bmp') && entry.startTime >= clicked &&
                         entry.startTime <= done);
    return {
      ms: done - clicked,
      pressed: clicked - seen.presses[before.presses],
      pictures: read.length,
      firstAsked: Math.min(...read.map((entry) => entry.startTime)) - clicked,
      lastAnswered: Math.max(...read.map((entry) => entry.responseEnd)) - clicked,
    };
  }, what, before);
}

async function closeBox(tab) {
  const id = await tab.$eval(OpenBox, (dialog) => dialog.id);
  await click(tab, `#${id}-ok`);
  await tab.waitForFunction((id) => !document.getElementById(id), { timeout: 10000 }, id);
}

async function piles(tab) {
  const descriptions = await tab.evaluate(() => [1, 2, 3, 4, 5, 6].map((pile) =>
    document.querySelector(`.tk-form canvas[aria-label="Stapel ${pile}"]`)
      .getAttribute('aria-description')));
  return descriptions.map(pileOf);
}

// The window is ready once its draw button is shown and has the focus.
export async function waitForWindow(tab) {
  await tab.waitForSelector(DrawButton, { visible: true, timeout: 60000 });
  await tab.waitForFunction((selector) => document.activeElement === document.querySelector(selector),
                            { timeout: 10000 }, DrawButton);
}

export async function playTable(tab) {
  await waitForWindow(tab);
  const controlled = await tab.evaluate(() => Boolean(navigator.serviceWorker?.controller));
  const deal = await timedClick(tab, DrawButton, 'boxes');
  await closeBox(tab);
  const pileOfTwo = pileTaking(await piles(tab), 2);
  if (pileOfTwo === 0) throw new Error('no pile takes the 2 on this table');
  const two = await timedClick(tab, pileCanvas(pileOfTwo), 'boxes');
  await closeBox(tab);
  const pileOfOne = pileTaking(await piles(tab), 1);
  if (pileOfOne === 0) throw new Error('no pile takes the 1 on this table');
  const one = await timedClick(tab, pileCanvas(pileOfOne), 'news');
  return { deal, two, one, controlled };
}
