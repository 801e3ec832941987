#!/usr/bin/env bash
# Builds the bitmap reader's fuzz target with clang (libFuzzer, ASan, UBSan) into build/fuzz/
# and runs it for the given number of seconds, seeded with the BMP Suite files.
# Usage: fuzz/fuzz.sh [seconds]    (default 60). Without clang++ it fails, unless a developer
# running it by hand sets QUENDELHOF_ALLOW_SKIP=1 (scripts/lib/require.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
out=build/fuzz

source scripts/lib/require.sh
require_tools fuzz clang++

mkdir -p "$out/corpus" "$out/findings"
rm -f "$out/last-run.log"
touch "$out/run-started" # findings newer than this are this run's
clang++ -std=c++20 -g -O1 -fno-omit-frame-pointer \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I toolkit/bmp toolkit/bmp/*.cpp fuzz/BmpFuzzer.cpp -o "$out/bmp_fuzzer.new.$$"
# Replaced, not overwritten, so that a fuzzer still running from here keeps its binary.
mv -f "$out/bmp_fuzzer.new.$$" "$out/bmp_fuzzer"

# The corpus in build/fuzz/corpus grows from run to run; the suite files seed it. A finding
# is kept in build/fuzz/findings/ and fails the run.
log="$out/last-run.log"
echo "fuzz: running bmp_fuzzer for ${seconds} s, log in $log"
if ! "$out/bmp_fuzzer" "$out/corpus" tests/data/bmpsuite/{g,q,b,x} \
    -dict=fuzz/bmp.dict -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$out/findings/" -print_final_stats=1 >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: bmp_fuzzer found a problem, see $out/findings/" >&2
    exit 1
fi
grep -E '^(Done|stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb))' "$log"
