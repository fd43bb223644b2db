#!/usr/bin/env bash
# Without a display, the program and the run command each say so in one line and stop with a
# non-zero status instead of hanging or aborting.
set -uo pipefail
program=$1
source_dir=$2
passed=0
failed=0
expect_one_line() {
    local what=$1
    shift
    local output status
    output=$(env -i PATH=/usr/bin:/bin HOME="$HOME" timeout 20 "$@" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne 0 ] && [ "$status" -ne 124 ] && [ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] \
        && printf '%s' "$output" | grep -qi 'display'; then
        echo "ok: $what (status $status): $output"
        passed=$((passed + 1))
    else
        echo "FAILED: $what (status $status):"
        printf '%s\n' "$output"
        failed=$((failed + 1))
    fi
}
expect_one_line "the program" "$program"
expect_one_line "the run command" bash "$source_dir/tools/run"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
