# What a test script needs before it can run. In make test, and so in CI, anything missing
# fails the run with a clear message. A developer running a script by hand may set
# QUENDELHOF_ALLOW_SKIP=1 to skip instead (exit 77, which ctest reports as skipped); the skip
# is announced loudly. Sourced by the end-to-end scripts and the fuzz runner.

# require_or_skip WHAT WHY: stops the script because WHAT cannot run for the reason WHY.
require_or_skip() {
    local what=$1 why=$2
    if [ "${QUENDELHOF_ALLOW_SKIP:-}" = 1 ]; then
        printf '\n*** SKIPPED: %s: %s ***\n*** (QUENDELHOF_ALLOW_SKIP=1; make test never skips) ***\n\n' \
            "$what" "$why" >&2
        exit 77
    fi
    printf '%s: %s. scripts/setup.sh installs what is missing; QUENDELHOF_ALLOW_SKIP=1 skips a run by hand.\n' \
        "$what" "$why" >&2
    exit 1
}

# require_tools WHAT TOOL...: every TOOL must be a command on the PATH.
require_tools() {
    local what=$1 tool missing=()
    shift
    for tool in "$@"; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    ((${#missing[@]} == 0)) || require_or_skip "$what" "missing ${missing[*]}"
}
