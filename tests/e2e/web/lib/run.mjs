// One end-to-end run: the site served from a copy, a browser on it, the steps in order with
// their times, and its end. A page error or an error on the page's console that the run does
// not expect at that moment fails it, as does a step that throws or the time running out.
import { parseArgs } from 'node:util';

import { serveCopyOf } from './site.mjs';

class PageWatch {
  constructor(page) {
    this.problems = [];
    this.allowances = [];
    page.on('pageerror', (error) => this.problems.push(`page error: ${error.message ?? error}`));
    page.on('error', (error) => this.problems.push(`the page crashed: ${error.message ?? error}`));
    page.on('console', (message) => {
      if (message.type() !== 'error') return;
      const seen = { text: message.text(), url: message.location()?.url ?? '' };
      if (!this.allowances.some((allowed) => allowed(seen))) {
        this.problems.push(`console error: ${seen.text} (${seen.url})`);
      }
    });
  }

  // Lets console errors that match through until the returned function is called.
  allow(matches) {
    this.allowances.push(matches);
    return () => {
      this.allowances = this.allowances.filter((each) => each !== matches);
    };
  }

  check() {
    if (this.problems.length > 0) throw new Error(this.problems.join('\n'));
  }
}

export function siteAndOptions(options = {}) {
  const { values } = parseArgs({ options: { site: { type: 'string' }, ...options } });
  if (!values.site) {
    console.error(`usage: ${process.argv[1]} --site build/web`);
    process.exit(2);
  }
  return values;
}

// body(context, step) plays the run; step(title, action) runs one part of it.
// start(site) starts the browser for the served site: { page, close, ... }. serve: the static
// server's options (serveCopyOf).
export async function run(title, site, start, body, { timeoutSeconds = 150, serve = {} } = {}) {
  const began = Date.now();
  const timer = setTimeout(() => {
    console.error(`${title}: not done within ${timeoutSeconds} s`);
    process.exit(1);
  }, timeoutSeconds * 1000);
  let served;
  let browser;
  let code = 0;
  try {
    served = await serveCopyOf(site, serve);
    browser = await start(served);
    const watch = new PageWatch(browser.page);
    const step = async (name, action) => {
      const from = Date.now();
      const result = await action();
      watch.check();
      console.log(`  ok  ${name} (${Date.now() - from} ms)`);
      return result;
    };
    await body({ ...browser, served, watch }, step);
    watch.check();
    console.log(`${title}: passed in ${((Date.now() - began) / 1000).toFixed(1)} s`);
  } catch (error) {
    console.error(`${title}: FAILED: ${error.stack ?? error}`);
    code = 1;
  } finally {
    clearTimeout(timer);
    await browser?.close();
    await served?.close();
  }
  process.exit(code);
}

export function expect(condition, message) {
  if (!condition) throw new Error(message);
}

export function expectEqual(actual, expected, what) {
  const a = JSON.stringify(actual);
  const e = JSON.stringify(expected);
  if (a !== e) throw new Error(`${what}: got ${a}, expected ${e}`);
}

// Runs check until it no longer throws, for what the page finishes after the step's last sign
// (the totals and the list that follow an error box); the last failure when time runs out.
export async function eventually(check, timeoutMs = 5000) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    try {
      return await check();
    } catch (error) {
      if (Date.now() > until) throw error;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }
}

// Resolves when check(...args), run in the page, gives a true value: asked again every 50 ms,
// since a page's Content-Security-Policy refuses the code that puppeteer's waitForFunction
// makes in the page, in Firefox ESR 140.
export async function pageSays(page, check, { timeout = 5000 } = {}, ...args) {
  const until = Date.now() + timeout;
  for (;;) {
    const answer = await page.evaluate(check, ...args);
    if (answer) return answer;
    if (Date.now() > until) throw new Error(`the page did not come to ${check} within ${timeout} ms`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}
