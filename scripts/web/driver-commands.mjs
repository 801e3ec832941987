// The commands that a test page sends through window.quendelhofDriver, carried out with the
// DevTools protocol: its input events are trusted ones, as a person's are.
import { promises as fs } from 'node:fs';
import path from 'node:path';

import { keyEvents } from './key-events.mjs';
import { fileUnder } from './static-server.mjs';

const buttonBits = { left: 1, right: 2, middle: 4 };

function buttonOf(command) {
  const button = command.button ?? 'left';
  if (!(button in buttonBits)) {
    throw new Error(`unknown mouse button "${button}"`);
  }
  return button;
}

function pointOf(where, what) {
  if (!where || !Number.isFinite(where.x) || !Number.isFinite(where.y)) {
    throw new Error(`${what}: needs numeric x and y`);
  }
  return { x: where.x, y: where.y };
}

// The protocol's input goes to the viewport; the commands speak of the page.
async function toViewport(page, point) {
  const scroll = await page.evaluate(() => ({ x: window.scrollX, y: window.scrollY }));
  return { x: point.x - scroll.x, y: point.y - scroll.y };
}

async function pressAndRelease(session, page, button, press, release) {
  const from = await toViewport(page, press);
  const to = await toViewport(page, release);
  const mouse = (type, at, buttons) =>
    session.send('Input.dispatchMouseEvent', { type, ...at, button, buttons, clickCount: 1 });
  await session.send('Input.dispatchMouseEvent', { type: 'mouseMoved', ...from });
  await mouse('mousePressed', from, buttonBits[button]);
  if (to.x !== from.x || to.y !== from.y) {
    await session.send('Input.dispatchMouseEvent', {
      type: 'mouseMoved',
      ...to,
      button,
      buttons: buttonBits[button],
    });
  }
  await mouse('mouseReleased', to, 0);
  return {};
}

function textOf(value) {
  return value?.value ?? '';
}

// An accessibility node as the tests read it: the usual fields, and every property by name.
function simplified(node) {
  const properties = {};
  for (const property of node.properties ?? []) {
    properties[property.name] = property.value?.value ?? null;
  }
  return {
    nodeId: node.nodeId,
    parentId: node.parentId,
    childIds: node.childIds ?? [],
    backendDOMNodeId: node.backendDOMNodeId,
    role: textOf(node.role),
    name: textOf(node.name),
    description: textOf(node.description),
    value: textOf(node.value),
    ignored: node.ignored,
    ignoredReasons: (node.ignoredReasons ?? []).map((reason) => reason.name),
    focusable: properties.focusable === true,
    invisible: (node.ignoredReasons ?? []).some((reason) => reason.name === 'notRendered'),
    properties,
  };
}

async function accessibleNodeOf(session, selector) {
  if (typeof selector !== 'string') {
    throw new Error('ax: needs "selector"');
  }
  const { root } = await session.send('DOM.getDocument', { depth: 0 });
  const { nodeId } = await session.send('DOM.querySelector', { nodeId: root.nodeId, selector });
  if (!nodeId) {
    throw new Error(`ax: no element matches ${selector}`);
  }
  const { nodes } = await session.send('Accessibility.getPartialAXTree', {
    nodeId,
    fetchRelatives: false,
  });
  if (nodes.length === 0) {
    throw new Error(`ax: ${selector} has no accessibility node`);
  }
  return simplified(nodes[0]);
}

// A PNG's size from its header, in device pixels.
function pngSize(base64) {
  const header = Buffer.from(base64.slice(0, 32), 'base64');
  return { width: header.readUInt32BE(16), height: header.readUInt32BE(20) };
}

async function screenshot(session, page, command) {
  const corner = await toViewport(page, pointOf(command, 'screenshot'));
  const { width, height } = command;
  if (!(width > 0 && height > 0)) {
    throw new Error('screenshot: needs a positive width and height');
  }
  const { data } = await session.send('Page.captureScreenshot', {
    format: 'png',
    clip: { ...corner, width, height, scale: 1 },
  });
  return { png: data, ...pngSize(data) };
}

// A file that the page's server serves from the run's own folder, by a name relative to the
// page; a name that climbs out of it is a test's mistake, not a name to clamp.
function servedFile(overlay, command) {
  const name = command.path;
  const relative = typeof name === 'string' && !name.startsWith('/') && !name.split('/').includes('..');
  const file = relative ? fileUnder(overlay, name) : null;
  if (file === null || file === overlay) {
    throw new Error(`${command.op}: "path" must name a file beside the page`);
  }
  return file;
}

async function writeServedFile(overlay, command) {
  const file = servedFile(overlay, command);
  if (typeof command.base64 !== 'string') {
    throw new Error('writeFile: needs "base64"');
  }
  await fs.mkdir(path.dirname(file), { recursive: true });
  await fs.writeFile(file, Buffer.from(command.base64, 'base64'));
  return {};
}

async function removeServedFile(overlay, command) {
  await fs.rm(servedFile(overlay, command), { recursive: true });
  return {};
}

// Returns the handler of one command (parsed from the page's JSON) for the page and its
// protocol session; each resolves to the result object. The files a page writes lie in
// overlay, which its server serves over the page's own folder.
export function driverCommands(page, session, { touch, overlay }) {
  const handlers = {
    click: (c) => {
      const at = pointOf(c, 'click');
      return pressAndRelease(session, page, buttonOf(c), at, at);
    },
    pressRelease: (c) =>
      pressAndRelease(
        session,
        page,
        buttonOf(c),
        pointOf(c.press, 'pressRelease.press'),
        pointOf(c.release, 'pressRelease.release'),
      ),
    tap: async (c) => {
      if (!touch) {
        throw new Error('tap: the run has no touch screen (--touch)');
      }
      const at = await toViewport(page, pointOf(c, 'tap'));
      await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at] });
      await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      return {};
    },
    key: async (c) => {
      for (const event of keyEvents(c)) {
        await session.send('Input.dispatchKeyEvent', event);
      }
      return {};
    },
    type: async (c) => {
      if (typeof c.text !== 'string') {
        throw new Error('type: needs "text"');
      }
      await session.send('Input.insertText', { text: c.text });
      return {};
    },
    clipboard: async () => ({ text: await page.evaluate(() => navigator.clipboard.readText()) }),
    clearClipboard: async () => {
      await page.evaluate(() => navigator.clipboard.writeText(''));
      return {};
    },
    ax: (c) => accessibleNodeOf(session, c.selector),
    axtree: async () => {
      const { nodes } = await session.send('Accessibility.getFullAXTree');
      return { nodes: nodes.map(simplified) };
    },
    screenshot: (c) => screenshot(session, page, c),
    writeFile: (c) => writeServedFile(overlay, c),
    removeFile: (c) => removeServedFile(overlay, c),
  };
  return async (command) => {
    const handler = Object.hasOwn(handlers, command?.op) ? handlers[command.op] : undefined;
    if (!handler) {
      throw new Error(`unknown driver command ${JSON.stringify(command?.op)}`);
    }
    return handler(command);
  };
}
