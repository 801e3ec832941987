// The browser test runner from outside: what it does with a page's end, its errors and its
// console, the driver's commands at each screen it offers, and its static server.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import http from 'node:http';
import { mkdtempSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { startStaticServer } from '../../../scripts/web/static-server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const runner = path.join(here, '../../../scripts/web/run-in-chromium.mjs');

const folder = mkdtempSync(path.join(os.tmpdir(), 'runner-test-'));
after(() => rmSync(folder, { recursive: true, force: true }));

function pageWith(name, script) {
  const file = path.join(folder, name);
  writeFileSync(file, `<!DOCTYPE html><link rel="icon" href="data:,"><script>${script}</script>`);
  return file;
}

function run(page, ...flags) {
  return new Promise((resolve) => {
    execFile(process.execPath, [runner, '--page', page, ...flags], (error, stdout, stderr) => {
      resolve({ code: error ? error.code : 0, stdout, stderr });
    });
  });
}

describe('the run', () => {
  test("ends with the page's code", async () => {
    const result = await run(pageWith('three.html', 'window.quendelhofExit(3)'));
    assert.equal(result.code, 3, result.stderr);
  });

  test("passes the page's console on line by line", async () => {
    const page = pageWith(
      'console.html',
      "console.log('eins\\nzwei'); console.error('drei'); window.quendelhofExit(0)",
    );
    const result = await run(page);
    assert.equal(result.code, 0, result.stderr);
    assert.equal(result.stdout, 'eins\nzwei\n');
    assert.match(result.stderr, /^drei$/m);
  });

  const failures = [
    [
      'an uncaught exception',
      () => run(pageWith('throws.html', "throw new Error('kaputt')")),
      /page error: kaputt/,
    ],
    [
      'a page that never ends',
      () => run(pageWith('waits.html', ''), '--timeout', '2'),
      /did not end within 2 s/,
    ],
    ['a page that is not there', () => run(path.join(folder, 'missing.html')), /HTTP 404/],
    [
      'an end that is no exit code',
      () => run(pageWith('text.html', "window.quendelhofExit('ok')")),
      /not an exit code/,
    ],
  ];
  for (const [what, start, message] of failures) {
    test(`fails on ${what}`, async () => {
      const result = await start();
      assert.equal(result.code, 1, result.stderr);
      assert.match(result.stderr, message);
    });
  }
});

describe("the driver's commands", () => {
  const page = path.join(here, 'driver-check.html');
  const screens = [
    ['at a pixel ratio of 1', []],
    ['at a pixel ratio of 2', ['--dpr', '2']],
    ["on a phone's touch screen", ['--size', '390x844', '--touch', '--dpr', '3']],
  ];
  for (const [what, flags] of screens) {
    test(what, async () => {
      const result = await run(page, ...flags);
      assert.equal(result.code, 0, result.stdout + result.stderr);
      assert.doesNotMatch(result.stdout, /FAILED/);
    });
  }
});

describe('the static server', async () => {
  const served = mkdtempSync(path.join(folder, 'served-'));
  writeFileSync(path.join(folder, 'outside.txt'), 'not served');
  const server = await startStaticServer(served);
  after(() => server.close());
  const get = (name, headers = {}) => fetch(server.url + name, { headers });
  // The path as sent, which fetch would have cleaned of its dots.
  const statusOfRawPath = (rawPath) =>
    new Promise((resolve, reject) => {
      const { hostname, port } = new URL(server.url);
      http
        .get({ hostname, port, path: rawPath }, (response) => {
          response.resume();
          resolve(response.statusCode);
        })
        .on('error', reject);
    });

  const types = [
    ['index.html', 'text/html; charset=utf-8'],
    ['quendelhof.js', 'text/javascript; charset=utf-8'],
    ['quendelhof.wasm', 'application/wasm'],
    ['manifest.webmanifest', 'application/manifest+json'],
    ['3.bmp', 'image/bmp'],
    ['icon-192.png', 'image/png'],
  ];
  for (const [name, type] of types) {
    test(`serves ${name} as ${type}, to be revalidated`, async () => {
      writeFileSync(path.join(served, name), 'x');
      const response = await get(name);
      assert.equal(response.status, 200);
      assert.equal(response.headers.get('content-type'), type);
      assert.equal(response.headers.get('cache-control'), 'no-cache');
    });
  }

  test('answers an unchanged file with 304, by its tag or by its date', async () => {
    writeFileSync(path.join(served, 'blank.bmp'), 'BM');
    const first = await get('blank.bmp');
    const tag = first.headers.get('etag');
    const date = first.headers.get('last-modified');
    assert.equal((await get('blank.bmp', { 'If-None-Match': tag })).status, 304);
    assert.equal((await get('blank.bmp', { 'If-Modified-Since': date })).status, 304);
  });

  test('serves a file changed within the same second anew, by its tag', async () => {
    const file = path.join(served, '5.bmp');
    writeFileSync(file, 'AA');
    utimesSync(file, 1000, 1000.25);
    const tag = (await get('5.bmp')).headers.get('etag');
    writeFileSync(file, 'BB');
    utimesSync(file, 1000, 1000.5);
    const again = await get('5.bmp', { 'If-None-Match': tag });
    assert.equal(again.status, 200);
    assert.equal(await again.text(), 'BB');
  });

  const refused = [
    ['a missing file', '/nothing.bmp', 404],
    ['a file above its folder', '/../outside.txt', 404],
    ['a file above its folder, its dots encoded', '/%2e%2e/outside.txt', 404],
    ['a file above its folder, its slash encoded', '/..%2Foutside.txt', 404],
    ['a name with a zero byte', '/x%00.bmp', 403],
    ['a name that is no UTF-8', '/%ff.bmp', 403],
  ];
  for (const [what, rawPath, status] of refused) {
    test(`answers ${what} with ${status}`, async () => {
      assert.equal(await statusOfRawPath(rawPath), status);
    });
  }

  test('serves the folder on the loopback address only', () => {
    assert.match(server.url, /^http:\/\/127\.0\.0\.1:\d+\/$/);
  });
});
