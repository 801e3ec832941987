// The page keeps itself, its program and its pictures for use without a network (sw.js). The
// worker is registered after the window's first frame: its install fetches the whole site,
// which would otherwise compete with the program's start-up.
if ('serviceWorker' in navigator) {
  new PerformanceObserver((marks, observer) => {
    if (marks.getEntriesByName('quendelhof-window-shown').length === 0) return;
    observer.disconnect();
    requestAnimationFrame(() => setTimeout(() => {
      navigator.serviceWorker.register('sw.js').catch(() => {});
    }));
  }).observe({type: 'mark', buffered: true});
}
