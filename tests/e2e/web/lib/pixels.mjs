// The pictures as the page shows them, read from their canvases, which hold the program's
// pixels one for one, and from the screen: the totals written on the
// table picture compared with the same text rendered by this page in the window font (the
// backend makes its text unsmoothed the same way: a pixel is ink where the rendered text is at
// least half opaque), and whether a pile shows cards or only the green table.
import { readFileSync } from 'node:fs';

import { expect, expectEqual } from './run.mjs';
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
          const isInk = !green(((layout.totalTop + row) * table.width + left + column) * 4);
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
  return page.evaluate((selectors, green, top) =>
    selectors.map((selector) => {
      const canvas = document.querySelector(selector);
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

// A picture as the screen shows it, against the program's pixels in its canvas: every device
// pixel of the screen inside the canvas, each read at its middle. Enlarged nearest-neighbour, a
// device pixel shows the picture's pixel beneath its middle at `ratio` device pixels a pixel;
// where a pixel's edge falls between device pixels it may show the neighbour's instead. Returns
// how many device pixels were read, how many show their own pixel, and how many show a colour
// that neither it nor a neighbour has (smoothing, or the picture at another scale).
async function pictureOnScreen({ page }, selector, ratio) {
  const { area, pixels } = await page.$eval(selector, (canvas) =>
    ({ area: canvas.getBoundingClientRect().toJSON(), pixels: canvas.width }));
  // Whole CSS pixels, four of the picture's pixels inside the canvas: clear of its edges and of
  // the focus ring of the button above it.
  const inset = Math.ceil(4 * area.width / pixels);
  const clip = {
    x: Math.ceil(area.x) + inset, y: Math.ceil(area.y) + inset,
    width: Math.floor(area.width) - 2 * inset - 1, height: Math.floor(area.height) - 2 * inset - 1,
  };
  const data = await page.screenshot({ clip, encoding: 'base64' });
  return page.evaluate(async (canvasSelector, png, clipped, canvasArea, pixelsPerPixel) => {
    const canvas = document.querySelector(canvasSelector);
    const own = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
    const shot = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const reader = new OffscreenCanvas(shot.width, shot.height).getContext('2d');
    reader.drawImage(shot, 0, 0);
    const seen = reader.getImageData(0, 0, shot.width, shot.height).data;
    const devicePerCss = shot.width / clipped.width;
    const ownColour = (x, y) => {
      if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return -1;
      const at = (y * canvas.width + x) * 4;
      return own[at + 3] === 0 ? -1 : (own[at] << 16) | (own[at + 1] << 8) | own[at + 2];
    };
    const left = (clipped.x - canvasArea.x) * devicePerCss;
    const top = (clipped.y - canvasArea.y) * devicePerCss;
    let exact = 0;
    let foreign = 0;
    for (let y = 0; y < shot.height; ++y) {
      for (let x = 0; x < shot.width; ++x) {
        const at = (y * shot.width + x) * 4;
        const colour = (seen[at] << 16) | (seen[at + 1] << 8) | seen[at + 2];
        const column = Math.floor((left + x + 0.5) / pixelsPerPixel);
        const row = Math.floor((top + y + 0.5) / pixelsPerPixel);
        if (ownColour(column, row) === colour) {
          ++exact;
          continue;
        }
        let near = false;
        for (let dy = -1; dy <= 1 && !near; ++dy) {
          for (let dx = -1; dx <= 1 && !near; ++dx) near = ownColour(column + dx, row + dy) === colour;
        }
        if (!near) ++foreign;
      }
    }
    return { read: shot.width * shot.height, exact, foreign };
  }, selector, data, clip, area, ratio);
}

// The picture shows the program's pixels enlarged nearest-neighbour at `ratio` device pixels
// a pixel: nothing in between, and at a whole ratio every device pixel its own pixel's colour.
export async function expectPictureEnlarged(context, selector, ratio) {
  const shown = await pictureOnScreen(context, selector, ratio);
  expect(shown.read > 0, `nothing of ${selector} is on the screen`);
  expect(shown.foreign === 0,
         `${shown.foreign} of ${shown.read} device pixels of ${selector} show a colour its ` +
           `pixels do not have there, at ${ratio} device pixels a pixel`);
  if (Math.abs(ratio - Math.round(ratio)) < 1e-6) {
    expectEqual(shown.exact, shown.read, `the device pixels of ${selector} that show their own pixel`);
  }
}
