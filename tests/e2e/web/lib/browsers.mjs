// The browsers a run plays the page in, each with a fresh profile: Debian's Chromium as the
// browser tests start it, and Firefox ESR over WebDriver BiDi.
import { loadPuppeteer, startChromium as chromiumOn } from '../../../../scripts/web/chromium.mjs';

// screen: { width, height, dpr, touch }; origin: the page's, which may use the clipboard.
export async function startChromium(screen, origin) {
  return { ...(await chromiumOn(screen, origin)), touch: screen.touch };
}

// Headless by --headless; puppeteer makes the fresh profile itself and needs no geckodriver.
export async function startFirefox() {
  const browser = await (await loadPuppeteer()).launch({
    browser: 'firefox',
    executablePath: '/usr/bin/firefox-esr',
    headless: true,
    args: ['--headless'],
    extraPrefsFirefox: { 'intl.accept_languages': 'de' },
  });
  const close = () => browser.close().catch(() => browser.process()?.kill('SIGKILL'));
  try {
    const page = (await browser.pages())[0] ?? (await browser.newPage());
    await page.setViewport({ width: 800, height: 600 });
    return { browser, page, session: null, touch: false, close };
  } catch (error) {
    await close();
    throw error;
  }
}
