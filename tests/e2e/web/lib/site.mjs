// A copy of the page's site in a folder of the run's own, served on 127.0.0.1 by the browser
// tests' static server, so that a run can change the served pictures while the page runs.
import { cpSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';

import { startStaticServer } from '../../../../scripts/web/static-server.mjs';

// options: the static server's (a host's ways, a network's delay); a run may change them while
// it runs (served.options).
export async function serveCopyOf(site, options = {}) {
  const index = path.join(site, 'index.html');
  if (!statSync(index, { throwIfNoEntry: false })?.isFile()) {
    throw new Error(`${site} holds no index.html (make web writes the site)`);
  }
  const folder = mkdtempSync(path.join(os.tmpdir(), 'quendelhof-site-'));
  cpSync(site, folder, { recursive: true });
  const served = { ...options };
  let server = await startStaticServer(folder, undefined, 0, served);
  const file = (name) => path.join(folder, name);
  const originals = new Map();
  const keep = (name) => {
    if (!originals.has(name)) originals.set(name, readFileSync(file(name)));
  };
  return {
    url: server.url,
    origin: new URL(server.url).origin,
    options: served,
    original: (name) => originals.get(name) ?? readFileSync(file(name)),
    remove: (name) => {
      keep(name);
      rmSync(file(name));
    },
    write: (name, bytes) => {
      keep(name);
      writeFileSync(file(name), bytes);
    },
    restore: (name) => {
      writeFileSync(file(name), originals.get(name));
      originals.delete(name);
    },
    stop: async () => {
      await server?.close();
      server = null;
    },
    // The server goes, and in its place something takes every connection and never answers,
    // as a network that connects and then stalls.
    hang: async () => {
      const { port } = new URL(server.url);
      await server.close();
      const sockets = new Set();
      const silent = net.createServer((socket) => sockets.add(socket));
      await new Promise((resolve) => silent.listen(Number(port), '127.0.0.1', resolve));
      server = {
        close: () => new Promise((resolve) => {
          for (const socket of sockets) socket.destroy();
          silent.close(() => resolve());
        }),
      };
    },
    close: async () => {
      await server?.close();
      server = null;
      rmSync(folder, { recursive: true, force: true });
    },
  };
}
