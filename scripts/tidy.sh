#!/usr/bin/env bash
# clang-tidy over the project's own sources, using the compile commands of the given build.
set -euo pipefail
build=${1:-build/debug}
cd "$(dirname "$0")/.."
sources=$(git ls-files 'engine/*.cpp' 'toolkit/*.cpp' 'window/*.cpp' 'pictures/*.cpp' '*.cpp' \
    | grep -v -E '^(fuzz|tests|bench)/' | sort -u)
# Qt's moc output and test code are not ours to lint here.
run-clang-tidy -quiet -p "$build" -j "$(nproc)" $sources >"$build/tidy.log" 2>&1 || {
    grep -E 'warning:|error:' "$build/tidy.log" | sort -u | head -50
    echo "clang-tidy found problems; full log in $build/tidy.log" >&2
    exit 1
}
echo "clang-tidy: clean"
