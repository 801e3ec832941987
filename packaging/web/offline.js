// The page keeps itself, its program and its pictures for use without a network (sw.js).
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
