// A static HTTP server for one folder on 127.0.0.1, as a plain static host serves the page:
// every answer is revalidated (Cache-Control: no-cache), so that a file changed or removed while
// the page runs is seen at its next request, and an unchanged one costs a 304. A second folder
// may lie over the first: a name there is served from it.
import { createReadStream, promises as fs } from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const contentTypes = new Map([
  ['.html', 'text/html; charset=utf-8'],
  ['.js', 'text/javascript; charset=utf-8'],
  ['.mjs', 'text/javascript; charset=utf-8'],
  ['.css', 'text/css; charset=utf-8'],
  ['.json', 'application/json'],
  ['.webmanifest', 'application/manifest+json'],
  ['.wasm', 'application/wasm'],
  ['.bmp', 'image/bmp'],
  ['.png', 'image/png'],
  ['.svg', 'image/svg+xml'],
  ['.ico', 'image/x-icon'],
  ['.txt', 'text/plain; charset=utf-8'],
]);

export function contentTypeOf(file) {
  return contentTypes.get(path.extname(file).toLowerCase()) ?? 'application/octet-stream';
}

// Nanoseconds and inode, so that a file rewritten within the same second gets a new tag.
function entityTag(stat) {
  return `"${stat.ino.toString(36)}-${stat.size.toString(36)}-${stat.mtimeNs.toString(36)}"`;
}

// If-None-Match decides where it is sent; If-Modified-Since (whole seconds) only without it.
function notModified(request, tag, modified) {
  const match = request.headers['if-none-match'];
  if (match !== undefined) {
    return match.split(',').some((t) => t.trim().replace(/^W\//, '') === tag);
  }
  const since = Date.parse(request.headers['if-modified-since'] ?? '');
  return !Number.isNaN(since) && Math.floor(modified.getTime() / 1000) * 1000 <= since;
}

// The file under folder that a relative name (with slashes) names, or null for a name that
// leaves the folder.
export function fileUnder(folder, name) {
  if (name.includes('\0')) {
    return null;
  }
  const file = path.resolve(folder, '.' + path.posix.normalize('/' + name));
  const inside = file === folder || file.startsWith(folder + path.sep);
  return inside ? file : null;
}

// The request's path as a name under the served folders, or null where it is no path.
function nameOf(url) {
  try {
    return decodeURIComponent(new URL(url, 'http://host').pathname);
  } catch {
    return null;
  }
}

async function statOf(file) {
  try {
    let stat = await fs.stat(file, { bigint: true });
    if (stat.isDirectory()) {
      file = path.join(file, 'index.html');
      stat = await fs.stat(file, { bigint: true });
    }
    return stat.isFile() ? { file, stat } : null;
  } catch {
    return null;
  }
}

// The overlay's file where it has one, else the root's.
async function lookUp(folders, name) {
  for (const folder of folders) {
    const file = fileUnder(folder, name);
    if (file === null) {
      return undefined;
    }
    const found = await statOf(file);
    if (found) {
      return found;
    }
  }
  return null;
}

const wait = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// A single-page site's host answers a name it does not have with its start page.
async function answerMissing(folders, response, { missingAsStartPage }) {
  const start = missingAsStartPage ? await lookUp(folders, 'index.html') : null;
  if (!start) {
    response.writeHead(404, { 'Cache-Control': 'no-cache' }).end();
    return;
  }
  response.writeHead(200, { 'Cache-Control': 'no-cache', 'Content-Type': contentTypeOf(start.file) });
  createReadStream(start.file)
    .on('error', () => response.destroy())
    .pipe(response);
}

async function answer(folders, request, response, options) {
  options.onRequest?.(nameOf(request.url) ?? '');
  const delay = options.delay?.(nameOf(request.url) ?? '') ?? 0;
  if (delay > 0) await wait(delay);
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  const name = nameOf(request.url);
  const found = name === null ? undefined : await lookUp(folders, name);
  if (found === undefined) {
    response.writeHead(403).end();
    return;
  }
  if (found === null) {
    await answerMissing(folders, response, options);
    return;
  }
  const { file, stat } = found;
  const tag = entityTag(stat);
  const modified = new Date(Number(stat.mtimeMs));
  const headers = {
    'Cache-Control': 'no-cache',
    ETag: tag,
    'Last-Modified': modified.toUTCString(),
  };
  if (notModified(request, tag, modified)) {
    response.writeHead(304, headers).end();
    return;
  }
  headers['Content-Type'] = contentTypeOf(file);
  headers['Content-Length'] = stat.size.toString();
  headers['X-Content-Type-Options'] = 'nosniff';
  response.writeHead(200, headers);
  if (request.method === 'HEAD') {
    response.end();
    return;
  }
  createReadStream(file)
    .on('error', () => response.destroy())
    .pipe(response);
}

// Serves root, with overlay (if given) over it, on 127.0.0.1 at the port given, or at one the
// system chooses; resolves to { url, close }. Options, as hosts and networks differ:
// missingAsStartPage answers an unknown name with index.html (status 200, as a host of
// single-page sites does); delay(name) gives the milliseconds to wait before each answer;
// onRequest(name) hears of each request.
export async function startStaticServer(root, overlay, wantedPort = 0, options = {}) {
  const folders = [overlay, root].filter(Boolean).map((folder) => path.resolve(folder));
  const server = http.createServer((request, response) => {
    answer(folders, request, response, options).catch(() => response.destroy());
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(wantedPort, '127.0.0.1', resolve);
  });
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    close: () =>
      new Promise((resolve) => {
        server.closeAllConnections?.();
        server.close(() => resolve());
      }),
  };
}
