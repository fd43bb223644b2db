#!/usr/bin/env bash
# Without a display, or with one named that is not there, the program (and the run command,
# when none is set) says so in one line and stops with a non-zero status instead of hanging or
# aborting.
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
    # 124 is the timeout; 128 and above a signal, such as an abort.
    if [ "$status" -ne 0 ] && [ "$status" -ne 124 ] && [ "$status" -lt 128 ] \
        && [ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] \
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

# An X display number that no server answers, and a Wayland socket that does not exist.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
runtime_dir=$(mktemp -d)
trap 'rm -rf "$runtime_dir"' EXIT
expect_one_line "DISPLAY naming no server" env DISPLAY=":$display" "$program"
expect_one_line "WAYLAND_DISPLAY naming no socket" \
    env WAYLAND_DISPLAY=nosuch XDG_RUNTIME_DIR="$runtime_dir" "$program"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
