// Every service worker the browser starts, held at its start until a bench has prepared its
// DevTools protocol session (recording its requests, slowing its network), so that nothing of
// its install escapes:
//
//   import { onEveryServiceWorker } from './worker-sessions.mjs';
//   await onEveryServiceWorker(browser, async (session) => { ... });
//
// Other targets (pages, frames) are let go at once.
export async function onEveryServiceWorker(browser, prepare) {
  const browserSession = await browser.target().createCDPSession();
  const connection = browserSession.connection();
  browserSession.on('Target.attachedToTarget', async (event) => {
    const session = connection.session(event.sessionId);
    if (event.targetInfo.type === 'service_worker') {
      await prepare(session).catch(() => {});
    }
    await session.send('Runtime.runIfWaitingForDebugger').catch(() => {});
  });
  await browserSession.send('Target.setAutoAttach', {
    autoAttach: true, waitForDebuggerOnStart: true, flatten: true,
  });
  return browserSession;
}
