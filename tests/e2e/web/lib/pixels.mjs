// The pictures as the page shows them, read from their canvases: the totals written on the
// table picture compared with the same text rendered by this page in the window font (the
// backend makes its text unsmoothed the same way: a pixel is ink where the rendered text is at
// least half opaque), and whether a pile shows cards or only the green table.
import { readFileSync } from 'node:fs';

import { expect } from './run.mjs';
import { TableCanvas, pileCanvas } from './player.mjs';

const layoutHeader = new URL('../../../../layout/TableLayout.h', import.meta.url);

// The table geometry from the one place that holds it.
function layoutNumbers() {
  const source = readFileSync(layoutHeader, 'utf8');
  const number = (name) => {
    const found = new RegExp(`\\b${name} = (0x[0-9A-Fa-f]+|\\d+)`).exec(source);
    if (!found) throw new Error(`no ${name} in layout/TableLayout.h`);
    return Number(found[1]);
  };
  const green = number('TableGreen');
  return {
    totalStep: number('TotalStep'),
    totalLeft: number('TotalLeft'),
    totalTop: number('TotalTop'),
    pileHeight: number('PileHeight'),
    slotStep: number('SlotStep'),
    green: [green & 0xff, (green >> 8) & 0xff, (green >> 16) & 0xff],
  };
}

const Layout = layoutNumbers();

// For each pile's total (sums[0] for pile 1): the pixels of its cell on the table canvas that
// differ from "   N   " rendered here, and how many ink pixels that text has.
async function totalCellMismatches({ page }, sums) {
  return page.evaluate((selector, layout, totals) => {
    const table = document.querySelector(selector);
    const across = table.width / parseInt(table.style.width, 10);
    const down = table.height / parseInt(table.style.height, 10);
    const shown = table.getContext('2d').getImageData(0, 0, table.width, table.height).data;
    const form = getComputedStyle(table.closest('.tk-form'));
    const scratch = document.createElement('canvas').getContext('2d', { willReadFrequently: true });
    const green = (at) =>
      shown[at] === layout.green[0] && shown[at + 1] === layout.green[1] &&
      shown[at + 2] === layout.green[2];
    return totals.map((total, i) => {
      const text = `   ${total}   `;
      scratch.font = `${form.fontSize} ${form.fontFamily}`;
      const metrics = scratch.measureText(text);
      const width = Math.ceil(metrics.width);
      const height = Math.ceil(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent);
      scratch.canvas.width = width;
      scratch.canvas.height = height;
      scratch.font = `${form.fontSize} ${form.fontFamily}`;
      scratch.fillStyle = '#000';
      scratch.textBaseline = 'alphabetic';
      scratch.fillText(text, 0, Math.ceil(metrics.fontBoundingBoxAscent));
      const drawn = scratch.getImageData(0, 0, width, height).data;
      const left = layout.totalStep * i + layout.totalLeft;
      let mismatches = 0;
      let ink = 0;
      for (let row = 0; row < height; ++row) {
        for (let column = 0; column < width; ++column) {
          const expectInk = drawn[(row * width + column) * 4 + 3] >= 128;
          ink += expectInk ? 1 : 0;
          const x = Math.floor((left + column + 0.5) * across);
          const y = Math.floor((layout.totalTop + row + 0.5) * down);
          const isInk = !green((y * table.width + x) * 4);
          mismatches += expectInk === isInk ? 0 : 1;
        }
      }
      return { mismatches, ink };
    });
  }, TableCanvas, Layout, sums);
}

// Checks that the table shows the totals and nothing else in their cells, and that the check
// tells them apart from the next number.
export async function expectTotalsDrawn(context, sums) {
  const cells = await totalCellMismatches(context, sums);
  cells.forEach((cell, i) => {
    expect(cell.ink > 0, `the total ${sums[i]} renders without ink here`);
    expect(cell.mismatches === 0,
           `the total of Stapel ${i + 1} on the table is not ${sums[i]}: ` +
             `${cell.mismatches} pixels differ`);
  });
  const others = await totalCellMismatches(context, sums.map((sum) => sum + 1));
  others.forEach((cell, i) => {
    expect(cell.mismatches > 0, `the total cell of Stapel ${i + 1} reads as ${sums[i] + 1} too`);
  });
}

// How many pixels of each pile's canvas are not the table green (the cards drawn on it), from
// the row fromRow (in the window's pixels) down.
export async function cardPixelsOfPiles({ page }, fromRow = 0) {
  return page.evaluate((selectors, green, from) =>
    selectors.map((selector) => {
      const canvas = document.querySelector(selector);
      const top = Math.round(from * (canvas.height / parseInt(canvas.style.height, 10)));
      const context = canvas.getContext('2d');
      const data = context.getImageData(0, top, canvas.width, canvas.height - top).data;
      let count = 0;
      for (let at = 0; at < data.length; at += 4) {
        const isGreen = data[at] === green[0] && data[at + 1] === green[1] &&
                        data[at + 2] === green[2];
        count += isGreen ? 0 : 1;
      }
      return count;
    }), [1, 2, 3, 4, 5, 6].map(pileCanvas), Layout.green, fromRow);
}

// Where the slots of the bonus cards alone reach on a pile: below the third card dealt, which
// ends as far above the pile's foot as the two slots after it start lower.
export const BelowDealtCards = Layout.pileHeight - 2 * Layout.slotStep;

// The device pixels per CSS pixel that a picture is drawn at.
export async function pictureRatio({ page }) {
  return page.$eval(TableCanvas, (table) => table.width / parseInt(table.style.width, 10));
}
