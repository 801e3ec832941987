// Where a page's main thread spent the time from the start of its navigation to its first frame,
// read from a Chromium trace of the load (first-frame.mjs --trace). The first frame is the mark
// the page's watcher sets (bench-first-frame).

// What the trace must record: the scheduler's tasks, the renderer's own phases, the marks and
// WebAssembly's compilation of each function on its first call.
export const traceCategories = [
  'devtools.timeline',
  'disabled-by-default-devtools.timeline',
  'blink.user_timing',
  'v8.wasm',
  'disabled-by-default-v8.wasm.detailed',
];

// Milliseconds covered by the events' intervals, each moment once: phases nest (a paint within
// a paint, a layout within a task), and the union counts nested time once.
function coveredMs(events) {
  const spans = events.map((e) => [e.ts, e.ts + e.dur]).sort((a, b) => a[0] - b[0]);
  let covered = 0;
  let reached = -Infinity;
  for (const [start, end] of spans) {
    if (end > reached) {
      covered += end - Math.max(start, reached);
      reached = end;
    }
  }
  return covered / 1000;
}

// { busy, wasmFirstCalls, wasmCompileLazy, styleAndLayout, paintAndCommit } in milliseconds
// (wasmFirstCalls a count), on the thread that set the mark, between the navigation and it.
export function mainThreadTo(events) {
  const frame = events.find((e) => e.name === 'bench-first-frame');
  if (!frame) throw new Error('the trace holds no first-frame mark');
  const onThread = events.filter((e) => e.pid === frame.pid && e.tid === frame.tid);
  const navigation = onThread.filter((e) => e.name === 'navigationStart' && e.ts <= frame.ts &&
                                            e.args?.data?.documentLoaderURL?.startsWith('http'));
  const start = Math.max(...navigation.map((e) => e.ts));
  const within = onThread.filter((e) => e.ph === 'X' && e.ts >= start && e.ts + e.dur <= frame.ts);
  const named = (...names) => within.filter((e) => names.includes(e.name));
  const compiled = named('wasm.CompileLazy');
  return {
    busy: coveredMs(named('RunTask')),
    wasmFirstCalls: compiled.length,
    wasmCompileLazy: coveredMs(compiled),
    styleAndLayout: coveredMs(named('UpdateLayoutTree', 'Layout')),
    paintAndCommit: coveredMs(named('PrePaint', 'Paint', 'Layerize', 'Commit')),
  };
}
