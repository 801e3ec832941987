// What a screen reader gets of the page in Chromium, read from the accessibility tree through
// the DevTools protocol while a table is played:
//   node tests/e2e/web/accessibility-chromium.mjs --site build/web
// The six piles ("Stapel 1".."Stapel 6") as images with their cards and totals as the table
// shows them, "Tisch", the notices as alert dialogs with the news as their description, and
// the news after the last card in the live region.
import { accessibilityTree } from './lib/ax.mjs';
import { startChromium } from './lib/browsers.mjs';
import { expect, expectEqual, run, siteAndOptions } from './lib/run.mjs';
import {
  DrawButton, OpenBox, closeBox, key, newsDuring, nextBox, openPage, press, readPiles,
} from './lib/player.mjs';
import { expectTotalsDrawn } from './lib/pixels.mjs';
import { pileTaking, sortedValues } from './lib/table.mjs';

const { site } = siteAndOptions();
const screen = { width: 800, height: 600, dpr: 1, touch: false };

// The alert dialog that is open: its name, description and the text it holds.
async function openAlert(context) {
  await context.page.waitForSelector(OpenBox, { timeout: 10000 });
  const tree = await accessibilityTree(context);
  const alerts = tree.withRole('alertdialog');
  expectEqual(alerts.length, 1, 'the alert dialogs in the tree');
  const [alert] = alerts;
  // While the box is modal, the page behind it is out of the tree.
  expectEqual(tree.withRole('image').length, 0, 'the pictures in the tree behind the box');
  return { name: alert.name, description: alert.description, text: tree.textOf(alert) };
}

// Its name is its title and its text; what it shows is hidden from a screen reader, which would
// read it again each time (boxes.js), so that it reads no more than its button.
async function expectAlert(context, text, description) {
  const alert = await openAlert(context);
  expectEqual(alert.name, `Quendelhof ${text}`, 'the alert dialog\'s name');
  expectEqual(alert.text, 'OK', 'what the alert dialog holds for a screen reader');
  expectEqual(alert.description, description, `the description of the alert "${text}"`);
  await closeBox(context, await nextBox(context), 'Enter');
}

// The piles and the table in the tree against the table as the page draws it.
async function expectTableInTree(context) {
  const tree = await accessibilityTree(context);
  const images = tree.withRole('image');
  expectEqual(images.map((image) => image.name),
              ['Tisch', 'Stapel 1', 'Stapel 2', 'Stapel 3', 'Stapel 4', 'Stapel 5', 'Stapel 6'],
              'the pictures in the tree');
  const piles = await readPiles(context);
  const described = images.slice(1).map((image) => image.description);
  expectEqual(described, piles.map((pile) => pile.description), 'the piles\' descriptions');
  await expectTotalsDrawn(context, piles.map((pile) => pile.sum));
  expectEqual(images[0].description, `Summen: ${piles.map((pile) => pile.sum).join(', ')}.`,
              'the description of the table');
  const values = tree.nodes.find((node) => node.name === 'Werte');
  expect(values, 'no "Werte" in the tree');
  expectEqual(values.description, sortedValues(piles).join(', '), 'the description of "Werte"');
  return piles;
}

await run('accessibility-chromium', site, (served) => startChromium(screen, served.origin),
  async (context, step) => {
    await step('the page opens', () => openPage(context, context.served.url));
    await step('the draw button tells its keys until the first notice', async () => {
      const tree = await accessibilityTree(context);
      const button = tree.withRole('button').find((node) => node.name === 'Karten ziehen');
      expect(button?.description.startsWith('Leertaste oder Eingabetaste: Karten ziehen.'),
             `the draw button's description is "${button?.description}"`);
    });
    let piles;
    await step('the notice after the deal, with the table as its news', async () => {
      await press(context, DrawButton);
      await context.page.waitForSelector(OpenBox);
      piles = await readPiles(context);
      const news = piles.map((pile, i) => `Stapel ${i + 1} hat ${pile.description}`).join(' ');
      await expectAlert(context, 'Es ist noch eine 2 hinzuzufügen', news);
      piles = await expectTableInTree(context);
      const button = (await accessibilityTree(context)).withRole('button')
        .find((node) => node.name === 'Karten ziehen');
      expectEqual(button?.description, '', 'the draw button\'s description after the notice');
    });
    await step('the notice after the 2', async () => {
      const pile = pileTaking(piles, 2);
      await key(context, `Digit${pile}`);
      await context.page.waitForSelector(OpenBox);
      const sum = (await readPiles(context))[pile - 1].sum;
      await expectAlert(context, 'Es ist noch eine 1 hinzuzufügen',
                        `Die 2 liegt auf Stapel ${pile}. Summe ${sum}.`);
      piles = await expectTableInTree(context);
    });
    await step('the news after the last card in the live region', async () => {
      const pile = pileTaking(piles, 1);
      await newsDuring(context, () => key(context, `Digit${pile}`));
      piles = await expectTableInTree(context);
      const tree = await accessibilityTree(context);
      const regions = tree.withRole('status');
      expectEqual(regions.length, 1, 'the live regions');
      expectEqual(tree.textOf(regions[0]),
                  `Die 1 liegt auf Stapel ${pile}. Summe ${piles[pile - 1].sum}. ` +
                    `Die Werte sind ${sortedValues(piles).join(', ')}.`, 'the live region');
      const live = regions[0].node.properties?.find((property) => property.name === 'live');
      expectEqual(live?.value?.value, 'assertive', 'the live region\'s politeness');
    });
  });
