// The browsers a run plays the page in, each with a fresh profile: Debian's Chromium as the
// browser tests start it, and Firefox ESR over WebDriver BiDi.
import { loadPuppeteer, startChromium as chromiumOn } from '../../../../scripts/web/chromium.mjs';

// screen: { width, height, dpr, touch }; origin: the page's, which may use the clipboard.
export async function startChromium(screen, origin) {
  return { ...(await chromiumOn(screen, origin)), touch: screen.touch };
}

// Headless by --headless; puppeteer makes the fresh profile itself and needs no geckodriver.
// The window's size comes from the command line: puppeteer's setViewport asks WebDriver BiDi for
// a screen orientation too, which the ESR 140 that Debian 12 ships before its updates refuses.
export async function startFirefox(executablePath = '/usr/bin/firefox-esr') {
  const browser = await (await loadPuppeteer()).launch({
    browser: 'firefox',
    executablePath,
    headless: true,
    args: ['--headless', '--window-size=800,600'],
    extraPrefsFirefox: { 'intl.accept_languages': 'de' },
  });
  const close = () => browser.close().catch(() => browser.process()?.kill('SIGKILL'));
  try {
    const page = (await browser.pages())[0] ?? (await browser.newPage());
    return { browser, page, session: null, touch: false, close };
  } catch (error) {
    await close();
    throw error;
  }
}
