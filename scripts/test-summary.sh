#!/usr/bin/env bash
# The last line of make test: what ran, added up from the runs' own records (the ctest results
# of the builds, the clang-tidy summary, the fuzz run's log). A record that is missing fails.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
    echo "test summary: $*" >&2
    exit 1
}

# ctest_totals BUILD: "N passed, N failed, N skipped" from the build's JUnit results.
ctest_totals() {
    local results=build/$1/ctest-results.xml
    [ -f "$results" ] || fail "no ctest results in $results"
    local suite tests failures skipped
    # The suite's attributes stand on lines of their own before its first ">".
    suite=$(sed -n '/<testsuite/,/>/p' "$results" | tr '\n\t' '  ')
    attr() { sed -n "s/.* $1=\"\\([0-9]*\\)\".*/\\1/p" <<<"$suite"; }
    tests=$(attr tests) failures=$(attr failures) skipped=$(attr skipped)
    echo "$((tests - failures - skipped)) passed, $failures failed, $skipped skipped"
}

debug=$(ctest_totals debug)
web=$(ctest_totals web-tests)
windows=$(ctest_totals windows)
sanitize=$(ctest_totals sanitize)
[ -f build/debug/tidy.summary ] || fail "no clang-tidy summary in build/debug/tidy.summary"
tidy=$(sed 's/^clang-tidy: //' build/debug/tidy.summary)
log=build/fuzz/last-run.log
[ -f "$log" ] || fail "no fuzz log in $log"
executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
[[ $executions =~ ^[0-9]+$ ]] || fail "no count of executed inputs in $log"
findings=0
if [ -d build/fuzz/findings ]; then
    findings=$(find build/fuzz/findings -type f -newer build/fuzz/run-started | wc -l)
fi

echo "make test: debug ${debug}; web ${web}; windows ${windows}; sanitize ${sanitize}; clang-tidy ${tidy}; fuzz ${executions} inputs, ${findings} findings"
