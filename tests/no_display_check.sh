#!/usr/bin/env bash
# Without a display, or with one named that is not there, the program (and the run command,
# when none is set) says so in one line and stops with a non-zero status instead of hanging or
# aborting; --version, --help, a mistyped option, a calculation and the reliability of item
# scores (--data) from the command line are answered all the same, and Qt's -platform option
# still chooses a platform that needs none.
# Usage: no_display_check.sh <quendle> <source folder> <version>
set -uo pipefail
program=$1
source_dir=$2
version=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

source "$(dirname "$0")/checks.sh"

# Runs a command with nothing of the caller's environment but PATH and HOME, from the root
# folder (so nothing is found by a path relative to the build); sets $status, $stdout and
# $stderr.
run_bare() {
    (cd / && env -i PATH=/usr/bin:/bin HOME="$HOME" timeout 20 "$@") >"$scratch/out" 2>"$scratch/err"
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

# expect_answer <what> <status> <stdout> <stderr> -- command...: stdout exactly, or, when it
# begins with ^, a grep -E pattern for its first line.
expect_answer() {
    local what=$1 want_status=$2 want_out=$3 want_err=$4
    shift 5
    run_bare "$@"
    if [ "$status" -eq "$want_status" ] && { [ "$stdout" = "$want_out" ] \
        || { [[ $want_out == ^* ]] && printf '%s\n' "$stdout" | head -n1 | grep -qE "$want_out"; }; } \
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
# libwayland says so itself, past Qt, when it has no runtime folder to look in.
expect_one_line "WAYLAND_DISPLAY without XDG_RUNTIME_DIR" env WAYLAND_DISPLAY=nosuch "$program"
expect_one_line "WAYLAND_DISPLAY naming no socket by its path" \
    env WAYLAND_DISPLAY="$scratch/runtime/nosuch" "$program"
expect_one_line "both named, neither there" \
    env DISPLAY=":$display" WAYLAND_DISPLAY=nosuch XDG_RUNTIME_DIR="$scratch/runtime" "$program"
# The cases above only mean something where Qt tries Wayland first: with the plugin that
# Debian's Qt recommends (tools/deps installs it).
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null)
check "the Wayland platform plugin is installed (qt6-wayland)" \
    test -e "$plugins/platforms/libqwayland-generic.so"

hint="Try 'quendle --help' for more information."
expect_answer "--version prints the name and version" 0 "Quendle $version" "" -- "$program" --version
expect_answer "--help prints the usage" 0 '^Usage: quendle \[options\] \[FILE\]$' "" -- "$program" --help
expect_answer "an unknown option is named, with the usage hint" 2 "" \
    "quendle: unknown option '--frobnicate'
$hint" -- "$program" --frobnicate
expect_answer "a second file is refused" 2 "" \
    "quendle: unexpected argument 'b.csv'
$hint" -- "$program" a.csv b.csv
# A file to open is for the windows: without a display, the one line.
expect_one_line "a file to open" "$program" scores.csv

# The reliability of item scores, as a script runs it: the JSON alone on standard output, valid
# for a JSON reader whatever the item names; a message on standard error with status 2.
{
    printf 'id,"say ""yes""",back\\slash,"tab\there",été\n'
    for person in 1 2 3 4 5 6 7 8; do
        printf 'p%s,%s,%s,%s,%s\n' "$person" $((person % 5 + 1)) $(((person * 3) % 5 + 1)) \
            $(((person + 1) % 4 + 1)) $(((person * 7) % 5 + 1))
    done
} >"$scratch/scores.csv"
# json_check <what> <Python reading the JSON on its standard input> command...
json_check() {
    local what=$1 reader=$2
    shift 2
    run_bare "$@"
    if [ "$status" -eq 0 ] && [ -z "$stderr" ] \
        && printf '%s' "$stdout" | python3 -c "$reader" 2>"$scratch/json-error"; then
        pass "$what (status $status)"
    else
        fail "$what (status $status):"
        printf 'standard output:\n%s\nstandard error:\n%s\n' "$stdout" "$stderr"
        cat "$scratch/json-error"
    fi
}
# shellcheck disable=SC2016 # Python, not the shell, reads these
read_names='import json, sys
report = json.load(sys.stdin)
names = [item["name"] for item in report["item_statistics"]]
assert names == ["say \"yes\"", "back\\slash", "tab\there", "été"], names
assert report["left_out"] == [{"name": "id", "reason": "id"}], report["left_out"]
assert report["persons"] == 8 and report["complete"] == 8 and report["items"] == 4, report
assert list(report)[:3] == ["file", "sheet", "notes"], list(report)
assert report["sheet"] is None and report["notes"] == [], report
assert isinstance(report["alpha"], float) and len(report["alpha_ci"]) == 2, report
assert "target" not in report'
json_check "--data --json is valid JSON with the item names whole" "$read_names" \
    env LC_ALL=C.UTF-8 "$program" --data "$scratch/scores.csv" --json
json_check "... under a locale with a decimal comma too" "$read_names" \
    env LC_ALL=de_DE.UTF-8 "$program" --data "$scratch/scores.csv" --json
# shellcheck disable=SC2016
read_target='import json, sys
report = json.load(sys.stdin)
target = report["target"]
assert list(report)[-1] == "target" and target["reliability"] == 0.9, target
assert [item["name"] for item in report["item_statistics"]] == ["été", "back\\slash"], report
assert report["items"] == 2'
json_check "--items, --reverse and --target take item names" "$read_target" \
    env LC_ALL=C.UTF-8 "$program" --data "$scratch/scores.csv" --items "été,back\\slash" \
    --reverse "été" --target .90 --json
expect_answer "an item the file lacks: the message, status 2" 2 "" \
    "quendle: $scratch/scores.csv has no item 'nosuch'" \
    -- "$program" --data "$scratch/scores.csv" --items "été,nosuch" --json
# Every format, read without a display (the modules that read .sav, .xlsx and .ods are
# loaded beside the program): the same numbers as the CSV file.
data=$source_dir/tests/data
# shellcheck disable=SC2016
same_as_csv='import json, sys
csv, other = (json.load(open(path)) for path in sys.argv[1:3])
for key in ("persons", "complete", "items", "left_out"):
    assert csv[key] == other[key], (key, csv[key], other[key])
# A workbook names the sheet read; a text or statistics file none.
workbook = sys.argv[3].endswith((".xlsx", ".ods"))
assert (other["sheet"] is not None) == workbook, other["sheet"]
for a, b in zip([csv["alpha"], *csv["alpha_ci"]], [other["alpha"], *other["alpha_ci"]]):
    assert abs(a - b) < 1e-12, (a, b)'
env -i PATH=/usr/bin:/bin HOME="$HOME" "$program" --data "$data/scores.csv" --json >"$scratch/csv.json"
for name in scores-semicolon.csv scores.tsv scores.sav scores.xlsx scores.ods; do
    run_bare "$program" --data "$data/$name" --json
    printf '%s' "$stdout" >"$scratch/other.json"
    if [ "$status" -eq 0 ] && python3 -c "$same_as_csv" "$scratch/csv.json" "$scratch/other.json" \
        "$name" 2>"$scratch/json-error"; then
        pass "--data $name without a display: the CSV file's numbers"
    else
        fail "--data $name (status $status):"
        printf '%s\n' "$stderr"
        cat "$scratch/json-error"
    fi
done
# A file as people keep it: the columns that are no items left out with why; the codes the
# .sav labels outside the scale, or those declared for the CSV, missing; R psych's alpha.
# shellcheck disable=SC2016
read_people='import json, sys
report = json.load(sys.stdin)
reasons = {column["name"]: column["reason"] for column in report["left_out"]}
assert reasons["ID"] == "id" and reasons["age"] == "range" and reasons["total"] == "total", reasons
assert report["missing_codes"] == [-9, 99], report["missing_codes"]
assert report["complete"] == 24 and report["items"] == 6, report
assert abs(report["alpha"] - 0.6069512195) < 1e-9, report["alpha"]
assert all(abs(item["missing"] - 1 / 30) < 1e-12 for item in report["item_statistics"])'
json_check "--data people.sav: its labelled codes missing, R's alpha" "$read_people" \
    "$program" --data "$data/people.sav" --reverse q4 --json
json_check "--data people.csv --missing -9,99: the same" "$read_people" \
    "$program" --data "$data/people.csv" --missing -9,99 --reverse q4 --json
run_bare "$program" --data "$scratch/nosuch.csv" --json
check "a file that is not there: status 2, a message naming it, nothing on standard output" \
    test "$status" -eq 2 -a -z "$stdout" -a "$(printf '%s\n' "$stderr" | grep -c nosuch.csv)" -ge 1

# A program whose quantile module is missing (here a copy of it in a folder of its own) says
# so and computes nothing, rather than give alpha without its interval.
mkdir -p "$scratch/alone/bin"
cp "$program" "$scratch/alone/bin/quendle"
run_bare "$scratch/alone/bin/quendle" --data "$data/scores.csv" --json
check "without its quantile module: status 2, the reason, nothing on standard output" \
    test "$status" -eq 2 -a -z "$stdout" \
    -a "$(printf '%s\n' "$stderr" | grep -c "the module for alpha's interval could not be loaded")" -ge 1

# The calculation from the command line, as a script runs it: the answer alone on standard
# output, or one of the calculator's messages on standard error with status 2.
instructions="Enter reliability of original test and proportion change to get reliability of \
modified test. Alternatively, enter reliability of original and modified tests to get \
proportion change needed."
while IFS='|' read -r want_status want_out want_err arguments; do
    [ "$want_err" = instructions ] && want_err=$instructions
    # shellcheck disable=SC2086 # the arguments are words
    expect_answer "quendle $arguments" "$want_status" "$want_out" "$want_err" -- "$program" $arguments
done <<'EOF'
0|.5714||--reliability .40 --length 2
0|2.02||--reliability .34 --target .51
0|78||--reliability .70 --target .90 --items 20
0|.5714||-r 0,40 -k 2
0|.2500||-r .40 -k 1/2
0|.6667||-r .40 -k 60/20
0|.5714||-r .40 -k 2 -t .90
0|4||-r .70 -t .90 -n 1
0|11112||-r .90 -t .50 -n 100000
2||Proportional change must range from .01 to 100.|-r .40 -k 150
2||Current reliability must range from .01 to .99.|-r 1 -k 2
2||Modified test reliability must range from .01 to .99.|-r .5 -t 1
2||instructions|-r .40
2||More than 100000 items would be needed.|-r .01 -t .99 -n 20
EOF
for items in 0 100001 2.5; do
    expect_answer "--items $items is refused" 2 "" \
        "quendle: --items takes a whole number from 1 to 100000, not '$items'
$hint" -- "$program" -r .70 -t .90 -n "$items"
done
expect_answer "a value is the whole argument: -k 1e-2 is refused, named" 2 "" \
    "quendle: --length takes a number or a fraction such as 2, .5 or 60/20, not '1e-2'
$hint" -- "$program" -r .40 -k 1e-2
expect_answer "--items without --target is refused" 2 "" "quendle: --items goes with --target only
$hint" -- "$program" -r .70 -n 20

# An answer that cannot be written is no success: one line says why, as other tools say it.
full_error="quendle: write error: No space left on device"
for arguments in "-r .40 -k 2" "--help" "--version" "-r .70 -t .90 -n 20" \
    "--data $scratch/scores.csv --json"; do
    # shellcheck disable=SC2086 # the arguments are words
    env -i PATH=/usr/bin:/bin HOME="$HOME" "$program" $arguments >/dev/full 2>"$scratch/err"
    status=$?
    if [ "$status" -ne 0 ] && [ "$(cat "$scratch/err")" = "$full_error" ]; then
        pass "quendle $arguments into a full disk fails (status $status): $full_error"
    else
        fail "quendle $arguments into a full disk (status $status):"
        cat "$scratch/err"
    fi
done
# Nothing to write: a message on standard error keeps its own status.
env -i PATH=/usr/bin:/bin HOME="$HOME" "$program" -r .40 -k 150 >/dev/full 2>"$scratch/err"
status=$?
check "a refused calculation with a full standard output keeps status 2 and its message" \
    test "$status" -eq 2 -a "$(cat "$scratch/err")" = "Proportional change must range from .01 to 100."

# Qt's own option picks the offscreen platform: the program starts and runs until stopped.
run_bare timeout 3 "$program" -platform offscreen
if [ "$status" -eq 124 ] && ! printf '%s' "$stderr" | grep -qi 'needs a graphical display'; then
    pass "-platform offscreen starts the program without a display"
else
    fail "-platform offscreen (status $status):"
    printf '%s\n' "$stderr"
fi

finish
