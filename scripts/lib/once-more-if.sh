#!/usr/bin/env bash
# Runs a command, and once more if it failed with a known outside cause, named by a pattern its
# output shows: a race in another program that the test cannot settle. Any other failure, and a
# second one, stands.
#
#   once-more-if.sh PATTERN WHY -- COMMAND [ARG...]
set -uo pipefail
pattern=$1 why=$2
shift 2
[ "${1:-}" = -- ] && shift
output=$(mktemp)
trap 'rm -f "$output"' EXIT
"$@" 2>&1 | tee "$output"
status=${PIPESTATUS[0]}
if ((status != 0 && status != 77)) && grep -q -- "$pattern" "$output"; then
    echo "once-more-if.sh: the run failed, $why; once more"
    "$@"
    status=$?
fi
exit "$status"
