// The page as one screen of the app on phones, tablets and desktops, in headless Chromium:
//   node tests/e2e/web/layout-chromium.mjs --site build/web
// The window fills the room the page has and keeps its proportions: on a phone held upright
// its full width with the page's controls beneath it, held sideways nearly its full height with
// them beside it, on a desktop by whole device pixels; page zoom grows it. A notice stands over
// the window, inside the screen, its lines unwrapped. The page's controls open the about and
// help boxes and copy the values, by tap.
import { startChromium } from './lib/browsers.mjs';
import { expect, expectEqual, pageSays, run, siteAndOptions } from './lib/run.mjs';
import {
  DrawButton, ValuesBox, closeBox, expectBoxes, expectFocusOn, key, nextBox, openPage, pileCanvas,
  press, readValues,
} from './lib/player.mjs';
import { deal } from './lib/play.mjs';
import { expectPictureEnlarged } from './lib/pixels.mjs';

const { site } = siteAndOptions();
const Window = { width: 529, height: 233 };
const Controls = ['#app-about', '#app-help', '#app-copy', '#app-code', '#app-check', '#app-send'];

// scale: the window's CSS pixels per pixel of its own, or where it depends on the room, the
// least share of the room's width or height it must fill.
const Screens = [
  { name: 'a phone held upright', width: 390, height: 844, dpr: 3, touch: true, fullWidth: true,
    controls: 'beneath' },
  { name: 'a phone held sideways', width: 844, height: 390, dpr: 3, touch: true,
    heightShare: 0.8, controls: 'beside' },
  { name: 'a desktop of 1280 x 800', width: 1280, height: 800, dpr: 1, touch: false, scale: 2,
    controls: 'beneath' },
  { name: 'a desktop of 1920 x 1080', width: 1920, height: 1080, dpr: 1, touch: false, scale: 3,
    controls: 'beneath' },
  // Page zoom at 300 % on the 1280 x 800 desktop: a third of its CSS pixels, three device
  // pixels each.
  { name: 'the desktop zoomed to 300 %', width: 427, height: 267, dpr: 3, touch: false,
    deviceWidthOver: 2 * Window.width, controls: 'beneath' },
];

async function boxOf(page, selector) {
  const box = await (await page.$(selector)).boundingBox();
  expect(box, `${selector} is not on the screen`);
  return box;
}

const inside = (box, screen) => box.x >= -0.5 && box.y >= -0.5 &&
  box.x + box.width <= screen.width + 0.5 && box.y + box.height <= screen.height + 0.5;

async function expectLayout(context, screen) {
  const { page } = context;
  const form = await boxOf(page, '.tk-form');
  expect(inside(form, screen), `the window ${JSON.stringify(form)} leaves the screen`);
  expect(Math.abs(form.width / form.height - Window.width / Window.height) < 0.01,
         `the window's proportions are ${form.width} x ${form.height}`);
  const scale = form.width / Window.width;
  if (screen.scale) expectEqual(scale, screen.scale, 'the window\'s scale');
  if (screen.fullWidth) {
    expect(Math.abs(form.width - screen.width) <= 1,
           `the window is ${form.width} px wide on a ${screen.width} px screen`);
  }
  if (screen.heightShare) {
    expect(form.height >= screen.heightShare * screen.height,
           `the window is ${form.height} px high on a ${screen.height} px screen`);
  }
  if (screen.deviceWidthOver) {
    expect(form.width * screen.dpr > screen.deviceWidthOver,
           `the zoomed window is ${form.width * screen.dpr} device pixels wide`);
  }
  for (const selector of Controls) {
    const control = await boxOf(page, selector);
    expect(inside(control, screen), `${selector} leaves the screen`);
    if (screen.touch) {
      expect(control.width >= 44 && control.height >= 44,
             `${selector} is ${control.width} x ${control.height}`);
    }
    const where = screen.controls === 'beneath' ? control.y >= form.y + form.height - 0.5
                                                : control.x >= form.x + form.width - 0.5;
    expect(where, `${selector} is not ${screen.controls} the window`);
  }
  const scrolls = await page.evaluate(() => ({
    room: document.scrollingElement.scrollHeight - window.innerHeight,
    at: window.scrollY,
  }));
  expectEqual(scrolls, { room: 0, at: 0 }, 'the page\'s scrolling');
  // The cards as the program drew them, nearest-neighbour at the window's scale.
  await deal(context, 'Space');
  await expectPictureEnlarged(context, pileCanvas(1), scale * screen.dpr);
}

// A change between a touch screen and a mouse reloads the page: the program starts anew.
async function useScreen(context, screen) {
  await context.page.setViewport({ width: screen.width, height: screen.height,
                                   deviceScaleFactor: screen.dpr, hasTouch: screen.touch,
                                   isMobile: screen.touch });
  await context.page.waitForSelector(DrawButton, { visible: true, timeout: 15000 });
  await pageSays(context.page, (selector) => document.activeElement === document.querySelector(selector) &&
    new Promise((resolve) => requestAnimationFrame(() => resolve(true))), {}, DrawButton);
}

// What the help box shows on a small phone held sideways: inside the screen, over the window's
// middle, the title and OK to be seen, the text's lines unwrapped.
async function expectHelpFits(context) {
  await key(context, 'F2');
  const box = await nextBox(context);
  const shown = await context.page.evaluate((id) => {
    const dialog = document.getElementById(id);
    const rect = (element) => element.getBoundingClientRect().toJSON();
    const text = document.getElementById(`${id}-text`);
    const body = text.parentElement;
    return {
      dialog: rect(dialog),
      title: rect(document.getElementById(`${id}-title`)),
      ok: rect(document.getElementById(`${id}-ok`)),
      form: rect(document.querySelector('.tk-form')),
      cut: body.scrollWidth > body.clientWidth,
      lines: text.textContent.split('\n').length,
      lineHeight: parseFloat(getComputedStyle(text).lineHeight) ||
        1.2 * parseFloat(getComputedStyle(text).fontSize),
      textHeight: text.getBoundingClientRect().height,
      dimmed: getComputedStyle(dialog, '::backdrop').backgroundColor,
    };
  }, box.id);
  const screen = context.page.viewport();
  for (const part of ['dialog', 'title', 'ok']) {
    expect(inside(shown[part], screen), `the box's ${part} ${JSON.stringify(shown[part])} leaves the screen`);
  }
  expect(!shown.cut, 'the help text is cut at its right');
  expect(shown.textHeight <= shown.lines * shown.lineHeight * 1.1,
         `the help text's ${shown.lines} lines take ${shown.textHeight} px: some wrap`);
  expect(shown.dimmed !== 'rgba(0, 0, 0, 0)', 'the window behind the box is not dimmed');
  const middle = (r) => ({ x: r.x + r.width / 2, y: r.y + r.height / 2 });
  const off = Math.abs(middle(shown.dialog).x - middle(shown.form).x);
  expect(off <= 1, `the box stands ${off} px off the window's middle`);
  await closeBox(context, box, 'Enter');
}

await run('layout-chromium', site, (served) => startChromium(Screens[0], served.origin),
  async (context, step) => {
    const { page, served } = context;
    await step('the page opens', () => openPage(context, served.url));
    for (const screen of Screens) {
      await step(`the window on ${screen.name}`, async () => {
        await useScreen(context, screen);
        await expectLayout({ ...context, touch: screen.touch }, screen);
      });
    }
    await step('the help box on a small phone held sideways', async () => {
      await useScreen(context, { width: 568, height: 320, dpr: 2, touch: true });
      await expectHelpFits(context);
    });
    const phone = { ...context, touch: true };
    await step('the page\'s controls open the about and help boxes by tap', async () => {
      await useScreen(context, Screens[0]);
      await press(phone, '#app-about');
      await expectBoxes(phone, [{ text: /^ABOUT\nQuendelhof\n/ }]);
      await press(phone, '#app-help');
      await expectBoxes(phone, [{ text: /^HILFE\nEigentlich/ }]);
      await key(context, 'Space');
      await deal(phone, 'Enter');
    });
    await step('the values are copied with one tap, and the page says so', async () => {
      await page.evaluate(() => navigator.clipboard.writeText(''));
      await press(phone, '#app-copy');
      await pageSays(page, () => document.getElementById('app-said').textContent !== '');
      const said = await page.$eval('#app-said', (element) =>
        [element.textContent, element.getAttribute('role')]);
      expectEqual(said, ['Die Werte sind kopiert.', 'status'], 'what the page says');
      const copied = await page.evaluate(() => navigator.clipboard.readText());
      expectEqual(copied.split(/\s+/).filter(Boolean).map(Number), await readValues(context),
                  'the copied values');
      await expectFocusOn(context, DrawButton, 'after the copy');
    });
    await step('a tap in the values box brings up no screen keyboard; it shows the focus', async () => {
      await press(phone, ValuesBox);
      await expectFocusOn(context, ValuesBox, 'after a tap in the values box');
      const look = await page.$eval(ValuesBox, (box) =>
        [box.inputMode, getComputedStyle(box).outlineStyle]);
      expectEqual(look, ['none', 'auto'], 'the values box\'s keyboard and focus ring');
    });
  });
