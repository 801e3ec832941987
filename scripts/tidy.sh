#!/usr/bin/env bash
# clang-tidy over the project's own sources, using the compile commands of the given build.
set -euo pipefail
build=${1:-build/debug}
cd "$(dirname "$0")/.."
# The programs' own sources and the screenshot checks of the end-to-end tests; the other tests,
# the benchmarks, the fuzz target and Qt's generated code are left out.
sources=$(git ls-files '*.cpp' | grep -v -E '^(fuzz|tests|bench)/'; git ls-files 'tests/e2e/checks/*.cpp')
rm -f "$build/tidy.summary"
run-clang-tidy -quiet -p "$build" -j "$(nproc)" $sources >"$build/tidy.log" 2>&1 || {
    grep -E 'warning:|error:' "$build/tidy.log" | sort -u | head -80
    echo "clang-tidy found problems; full log in $build/tidy.log" >&2
    exit 1
}
count=$(wc -w <<<"$sources")
echo "clang-tidy: $count files, clean" | tee "$build/tidy.summary"
