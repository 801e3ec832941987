// The page keeps itself, its program and its pictures for use without a network (sw.js), and
// links its web app manifest. Both wait for the window's first frame: the worker's install
// fetches the whole site and the manifest's check fetches and decodes the app's icons, which
// would otherwise compete with the program's start-up.
new PerformanceObserver((marks, observer) => {
  if (marks.getEntriesByName('quendelhof-window-shown').length === 0) return;
  observer.disconnect();
  requestAnimationFrame(() => setTimeout(() => {
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'quendelhof.webmanifest';
    document.head.appendChild(manifest);
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register('sw.js').catch(() => {});
    }
  }));
}).observe({type: 'mark', buffered: true});
