#!/usr/bin/env bash
# Without a display, or with one named that is not there, the program (and the run command,
# when none is set) says so in one line and stops with a non-zero status instead of hanging or
# aborting; --version, --help and a mistyped option are answered all the same, and Qt's
# -platform option still chooses a platform that needs none.
# Usage: no_display_check.sh <quendle> <source folder> <version>
set -uo pipefail
program=$1
source_dir=$2
version=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

source "$(dirname "$0")/checks.sh"

# Runs a command with nothing of the caller's environment but PATH and HOME; sets $status,
# $stdout and $stderr.
run_bare() {
    env -i PATH=/usr/bin:/bin HOME="$HOME" timeout 20 "$@" >"$scratch/out" 2>"$scratch/err"
    status=$?
    stdout=$(cat "$scratch/out")
    stderr=$(cat "$scratch/err")
}

expect_one_line() {
    local what=$1
    shift
    run_bare "$@"
    # 124 is the timeout; 128 and above a signal, such as an abort.
    if [ "$status" -ne 0 ] && [ "$status" -ne 124 ] && [ "$status" -lt 128 ] \
        && [ "$(printf '%s\n' "$stderr" | wc -l)" -eq 1 ] \
        && printf '%s' "$stderr" | grep -qi 'display'; then
        pass "$what (status $status): $stderr"
    else
        fail "$what (status $status):"
        printf '%s\n' "$stderr"
    fi
}

# expect_answer <what> <status> <stdout, exactly or as a grep -E pattern> <stderr> -- command...
expect_answer() {
    local what=$1 want_status=$2 want_out=$3 want_err=$4
    shift 5
    run_bare "$@"
    if [ "$status" -eq "$want_status" ] && { [ "$stdout" = "$want_out" ] \
        || { [ -n "$want_out" ] && printf '%s\n' "$stdout" | head -n1 | grep -qE "$want_out"; }; } \
        && [ "$stderr" = "$want_err" ]; then
        pass "$what (status $status)"
    else
        fail "$what (status $status, wanted $want_status):"
        printf 'standard output:\n%s\nstandard error:\n%s\n' "$stdout" "$stderr"
    fi
}

expect_one_line "the program" "$program"
expect_one_line "the run command" bash "$source_dir/tools/run"

# An X display number that no server answers, and a Wayland socket that does not exist.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
mkdir -m 700 "$scratch/runtime"
expect_one_line "DISPLAY naming no server" env DISPLAY=":$display" "$program"
expect_one_line "WAYLAND_DISPLAY naming no socket" \
    env WAYLAND_DISPLAY=nosuch XDG_RUNTIME_DIR="$scratch/runtime" "$program"

hint="Try 'quendle --help' for more information."
expect_answer "--version prints the name and version" 0 "Quendle $version" "" -- "$program" --version
expect_answer "--help prints the usage" 0 '^Usage: quendle \[options\]$' "" -- "$program" --help
expect_answer "an unknown option is named, with the usage hint" 2 "" \
    "quendle: unknown option '--frobnicate'
$hint" -- "$program" --frobnicate
expect_answer "an argument that is no option is refused" 2 "" \
    "quendle: unexpected argument 'scores.txt'
$hint" -- "$program" scores.txt

# Qt's own option picks the offscreen platform: the program starts and runs until stopped.
run_bare timeout 3 "$program" -platform offscreen
if [ "$status" -eq 124 ] && ! printf '%s' "$stderr" | grep -qi 'needs a graphical display'; then
    pass "-platform offscreen starts the program without a display"
else
    fail "-platform offscreen (status $status):"
    printf '%s\n' "$stderr"
fi

finish
