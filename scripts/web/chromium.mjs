// Debian's headless Chromium for the browser tests, started by puppeteer-core from this
// folder's node_modules with a fresh profile, on one screen, its page focused and allowed the
// clipboard.
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const chromium = '/usr/bin/chromium';

export async function loadPuppeteer() {
  try {
    return (await import('puppeteer-core')).default;
  } catch {
    throw new Error('no puppeteer-core in scripts/web/node_modules (scripts/setup.sh installs it)');
  }
}

// No first-run pages, no traffic of the browser's own, German as the page's language.
// Chromium's sandbox refuses to start as root. Puppeteer adds --headless=new.
function chromiumFlags(profile) {
  const flags = [
    '--disable-gpu',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-quic',
    `--user-data-dir=${profile}`,
    '--lang=de',
  ];
  if (process.getuid?.() === 0) {
    flags.push('--no-sandbox');
  }
  return flags;
}

// screen: { width, height, dpr, touch }; origin: the served page's, which may use the
// clipboard. Resolves to { browser, page, session (the page's DevTools protocol session),
// close }.
export async function startChromium(screen, origin) {
  const puppeteer = await loadPuppeteer();
  const profile = mkdtempSync(path.join(os.tmpdir(), 'quendelhof-chromium-'));
  let browser;
  const close = async () => {
    await browser?.close().catch(() => browser.process()?.kill('SIGKILL'));
    rmSync(profile, { recursive: true, force: true });
  };
  try {
    browser = await puppeteer.launch({
      executablePath: chromium,
      headless: true,
      args: chromiumFlags(profile),
      defaultViewport: null,
    });
    const [page] = await browser.pages();
    await page.setViewport({
      width: screen.width,
      height: screen.height,
      deviceScaleFactor: screen.dpr,
      hasTouch: screen.touch,
      isMobile: screen.touch,
    });
    const browserSession = await browser.target().createCDPSession();
    await browserSession.send('Browser.grantPermissions', {
      origin,
      permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'],
    });
    const session = await page.createCDPSession();
    // The clipboard answers a focused page only.
    await session.send('Emulation.setFocusEmulationEnabled', { enabled: true });
    return { browser, page, session, close };
  } catch (error) {
    await close();
    throw error;
  }
}
