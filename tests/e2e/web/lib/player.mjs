// What a player does on the page and what they see there, through the browser's trusted input
// (puppeteer's mouse, touch screen and keyboard: the DevTools protocol's or WebDriver BiDi's
// input events). Works in Chromium and in Firefox.
import { keyEvents } from '../../../../scripts/web/key-events.mjs';
import { expect, expectEqual, pageSays } from './run.mjs';
import { pileOf } from './table.mjs';

export const DrawButton = '.tk-form button.tk-button:not([hidden])';
export const ValuesBox = '.tk-form textarea.tk-textarea';
const News = '.tk-form .tk-news';
export const OpenBox = 'dialog.tk-box[open]';
export const InputBox = 'dialog.tk-input-box[open]';
export const pileCanvas = (p) => `.tk-form canvas[aria-label="Stapel ${p}"]`;
export const TableCanvas = '.tk-form canvas[aria-label="Tisch"]';

export async function openPage({ page }, url) {
  const response = await page.goto(url, { waitUntil: 'load' });
  expect(response === null || response.ok() || response.status() === 304,
         `${url}: HTTP ${response?.status()}`);
  // The program shows its window once it has read its pictures, and gives the draw button the
  // focus, as the desktop does.
  await page.waitForSelector(DrawButton, { visible: true, timeout: 15000 });
  await pageSays(
    page, (selector) => document.activeElement === document.querySelector(selector),
    { timeout: 5000 },
    DrawButton,
  );
}

// Opens an address afresh, as a tap on a link does.
export async function openAddress({ page }, url) {
  await page.goto('about:blank');
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForSelector(DrawButton, { visible: true, timeout: 15000 });
}

async function centreOf(page, selector) {
  const element = await page.waitForSelector(selector, { visible: true, timeout: 10000 });
  const box = await element.boundingBox();
  await element.dispose();
  expect(box, `${selector} is not on the screen`);
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// A click with the mouse, or on a touch screen a tap.
export async function press(context, selector) {
  const { x, y } = await centreOf(context.page, selector);
  if (context.touch) await context.page.touchscreen.tap(x, y);
  else await context.page.mouse.click(x, y);
}

// A keypad digit with NumLock on, through the DevTools protocol: puppeteer's keyboard presses
// the keypad as with NumLock off ("Numpad3" is PageDown).
async function pressKeypadDigit(session, digit) {
  const press = { key: digit, code: `Numpad${digit}`, keyCode: 96 + Number(digit) };
  for (const event of keyEvents(press)) {
    await session.send('Input.dispatchKeyEvent', event);
  }
}

// keys: puppeteer's key names ("Space", "Digit3", "Numpad3", "F1"); "Shift+Tab" holds Shift.
export async function key({ page, session }, keys) {
  const parts = keys.split('+');
  const last = parts.pop();
  const keypad = /^Numpad(\d)$/.exec(last);
  if (keypad && parts.length === 0) {
    if (!session) throw new Error(`${keys}: the keypad needs the DevTools protocol`);
    await pressKeypadDigit(session, keypad[1]);
    return;
  }
  for (const held of parts) await page.keyboard.down(held);
  await page.keyboard.press(last);
  for (const held of parts.reverse()) await page.keyboard.up(held);
}

export async function expectFocusOn({ page }, selector, when) {
  const focused = await page.evaluate(
    (s) => document.activeElement === document.querySelector(s), selector);
  expect(focused, `the focus is not on ${selector} ${when}`);
}

// The message box on the page: its title, its text as shown, the news it carries for a screen
// reader, whether it shows the error sign.
export async function nextBox({ page }) {
  await page.waitForSelector(OpenBox, { timeout: 10000 });
  return page.evaluate((selector) => {
    const dialog = document.querySelector(selector);
    const part = (name) => document.getElementById(`${dialog.id}-${name}`);
    return {
      id: dialog.id,
      role: dialog.getAttribute('role'),
      title: part('title')?.textContent,
      text: part('text')?.innerText,
      news: part('news')?.textContent ?? '',
      describedBy: dialog.getAttribute('aria-describedby'),
      error: Boolean(dialog.querySelector('.tk-box-error')),
    };
  }, OpenBox);
}

// Closes the box by Enter, Escape or a click (a tap) on its OK.
export async function closeBox(context, box, how) {
  if (how === 'click') await press(context, `#${box.id}-ok`);
  else await key(context, how);
  await pageSays(context.page, (id) => !document.getElementById(id), { timeout: 10000 }, box.id);
}

const CloseWays = ['Enter', 'Escape', 'click'];
let closings = 0;

// Reads the boxes that come up one after another, checks each against what is expected
// ({ text, error, news }), closes it (by Enter, Escape and a click in turn) and checks that the
// focus goes back to where it was (when one box follows another, the next box has it). Then no
// other box may follow.
export async function expectBoxes(context, expected, focus = DrawButton) {
  const seen = [];
  for (const want of expected) {
    const box = await nextBox(context);
    seen.push(box);
    expectEqual(box.title, 'Quendelhof', 'the box title');
    expectEqual(box.role, 'alertdialog', 'the box role');
    if (want.text instanceof RegExp) {
      expect(want.text.test(box.text), `box text "${box.text}" does not match ${want.text}`);
    } else {
      expectEqual(box.text, want.text, 'the box text');
    }
    expectEqual(box.error, Boolean(want.error), `the error sign of "${box.text}"`);
    if (want.news !== undefined) {
      const news = typeof want.news === 'function' ? await want.news() : want.news;
      expectEqual(box.news, news, `the news of "${box.text}"`);
    }
    if (box.news) expectEqual(box.describedBy, `${box.id}-news`, 'the box description');
    await closeBox(context, box, CloseWays[closings++ % CloseWays.length]);
  }
  await expectNoBox(context);
  if (seen.length > 0) await expectFocusOn(context, focus, `after the box "${seen.at(-1).text}"`);
  return seen;
}

// What follows the last box of a refresh is the totals, the list and the news: no fetch, no
// waiting, so a short pause is enough for a box to have come.
export async function expectNoBox({ page }) {
  await new Promise((resolve) => setTimeout(resolve, 150));
  const open = await page.$eval('body', (body) =>
    [...body.querySelectorAll('dialog.tk-box')].map((d) => d.innerText));
  expectEqual(open, [], 'the boxes open');
}

export async function readPiles({ page }) {
  const descriptions = await page.evaluate(() =>
    [1, 2, 3, 4, 5, 6].map((p) =>
      document.querySelector(`.tk-form canvas[aria-label="Stapel ${p}"]`)
        ?.getAttribute('aria-description')));
  return descriptions.map((description, i) => {
    expect(description, `Stapel ${i + 1} has no description`);
    return pileOf(description);
  });
}

export async function readValues({ page }) {
  const text = await page.$eval(ValuesBox, (box) => box.value);
  return text.split(/\s+/).filter(Boolean).map(Number);
}

// The texts the live region takes while action() runs, as a screen reader hears them: the
// region says the same news again by emptying itself first. Resolves to the first text.
export async function newsDuring({ page }, action) {
  await page.$eval(News, (region) => {
    region.heard = [];
    region.listening ??= new MutationObserver(() => {
      if (region.textContent) region.heard.push(region.textContent);
    });
    region.listening.observe(region, { childList: true, characterData: true, subtree: true });
  });
  await action();
  await pageSays(page, (selector) => document.querySelector(selector).heard.length > 0,
                 { timeout: 10000 }, News);
  return page.$eval(News, (region) => region.heard[0]);
}

// The input box that is open: its title, its fields' labels and values, its refusal.
export async function inputBox({ page }) {
  await page.waitForSelector(InputBox, { timeout: 10000 });
  return page.evaluate((selector) => {
    const dialog = document.querySelector(selector);
    const refusal = dialog.querySelector('[role="alert"]');
    return {
      id: dialog.id,
      title: dialog.querySelector('.tk-box-title').textContent,
      fields: [...dialog.querySelectorAll('input')].map((input) => ({
        label: input.labels[0].textContent, value: input.value,
        focused: document.activeElement === input,
      })),
      refusal: refusal.hidden ? '' : refusal.textContent,
      buttons: [...dialog.querySelectorAll('button')].map((button) => button.textContent),
    };
  }, InputBox);
}

export async function inputBoxClosed({ page }, box) {
  await pageSays(page, (id) => !document.getElementById(id), { timeout: 10000 }, box.id);
}

export function boxNoticeOfBonus(card) {
  return `Es ist noch eine ${card} hinzuzufügen`;
}

export function dealNews(piles) {
  return piles.map((pile, i) => `Stapel ${i + 1} hat ${pile.description}`).join(' ');
}
