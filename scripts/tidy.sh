#!/usr/bin/env bash
# clang-tidy over the project's own sources, using the compile commands of the given build.
set -euo pipefail
build=${1:-build/debug}
cd "$(dirname "$0")/.."
# The program's own sources; tests, benchmarks, the fuzz target and Qt's generated code are
# left out.
sources=$(git ls-files '*.cpp' | grep -v -E '^(fuzz|tests|bench)/')
run-clang-tidy -quiet -p "$build" -j "$(nproc)" $sources >"$build/tidy.log" 2>&1 || {
    grep -E 'warning:|error:' "$build/tidy.log" | sort -u | head -50
    echo "clang-tidy found problems; full log in $build/tidy.log" >&2
    exit 1
}
echo "clang-tidy: clean"
