#!/usr/bin/env bash
# Installs the Debian package that package_check built with apt-get, as a person would,
# checks the installed program and its manual page, runs it under its own X server (splash,
# calculator with its pictures, quit through the menu), purges it and checks that nothing
# of it is left. The machine's packages are put back as they were, on failure too.
# Needs root or passwordless sudo; skips (status 77) otherwise.
# Usage: package_install_check.sh <package build folder> <source folder> <output folder> <version>
set -uo pipefail
build=$1
source_dir=$2
output=$3
version=$4
skip=77

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif sudo -n true 2>/dev/null; then
    sudo=(sudo -n)
else
    echo "skipped: installing a package needs root or sudo without a password"
    exit "$skip"
fi
apt_get() {
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o Dpkg::Use-Pty=0 "$@"
}
status_of() {
    dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null
}
case "$(status_of quendle)" in
"" | not-installed) ;;
*)
    echo "skipped: quendle is installed on this machine already, and the test would not leave it so"
    exit "$skip"
    ;;
esac

source "$(dirname "$0")/checks.sh"

scratch=$(mktemp -d)
packages() {
    dpkg-query -W -f='${db:Status-Status} ${Package}:${Architecture}\n' \
        | awk '$1 != "not-installed" {print $2}' | sort
}
cached_debs() {
    find /var/cache/apt/archives -maxdepth 1 -name '*.deb' 2>/dev/null | sort
}
packages >"$scratch/packages-before"
cached_debs >"$scratch/cache-before"

# Purges quendle and whatever came with it, and drops the package files apt downloaded for
# them. Runs once: at the end, or on the way out after a failure or a signal.
restored=no
restore() {
    [ "$restored" = no ] || return 0
    restored=yes
    if [ "$(status_of quendle)" != not-installed ] && [ -n "$(status_of quendle)" ]; then
        apt_get purge quendle >"$scratch/restore.log" 2>&1
    fi
    local added
    added=$(packages | comm -13 "$scratch/packages-before" -)
    if [ -n "$added" ]; then
        echo "removing what the installation brought along: $(echo $added)"
        # shellcheck disable=SC2086 # one package a word
        apt_get purge $added >>"$scratch/restore.log" 2>&1
    fi
    cached_debs | comm -13 "$scratch/cache-before" - | while read -r file; do
        "${sudo[@]}" rm -f "$file"
    done
}
on_exit() {
    restore
    rm -rf "$scratch"
}
trap on_exit EXIT
trap 'echo "stopped by a signal"; exit 1' INT TERM HUP

shopt -s nullglob
debs=("$build"/quendle_*.deb)
if [ ${#debs[@]} -ne 1 ]; then
    fail "$build holds ${#debs[@]} packages, not one (package_check builds it)"
    finish
fi
deb=$(readlink -f "${debs[0]}")

# Which of the package's paths the machine has before: the shared folders (/usr/share and
# the like) stay after a purge, everything else must go.
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|; s|/$||' | grep -v '^$' | sort -u \
    >"$scratch/paths"
while read -r path; do
    [ -e "$path" ] && echo "$path"
done <"$scratch/paths" >"$scratch/existing-before"

# --- install ---------------------------------------------------------------------------------
echo "apt-get install $deb"
if ! apt_get install "$deb" >"$scratch/install.log" 2>&1; then
    # Package lists that are old or missing: fetch them once and try again.
    apt_get update >>"$scratch/install.log" 2>&1
    apt_get install "$deb" >>"$scratch/install.log" 2>&1
fi
sed 's/^/    /' "$scratch/install.log" | tail -n 25
check "apt-get installs the package" test "$(status_of quendle)" = installed
check "apt-get installs the recommended qt6-wayland" test "$(status_of qt6-wayland)" = installed
dpkg -L quendle 2>/dev/null | grep -v '^/\.$' | sort >"$scratch/listed"
check "dpkg -L lists the package's files" test -s "$scratch/listed"
missing=$(while read -r path; do [ -e "$path" ] || echo "$path"; done <"$scratch/listed")
check "every path dpkg -L lists is on the disk" test -z "$missing"
[ -z "$missing" ] || echo "missing: $missing"

check "quendle --version prints 'Quendle $version' without a display" \
    test "$(env -u DISPLAY -u WAYLAND_DISPLAY quendle --version 2>&1)" = "Quendle $version"
check "man finds the manual page" test "$(man -w quendle 2>/dev/null)" = /usr/share/man/man1/quendle.1.gz
check "man quendle shows it" \
    bash -c "MANWIDTH=80 man -P cat quendle 2>/dev/null | grep -q 'quendle - estimate test reliability'"

# --- run it --------------------------------------------------------------------------------------
if [ "$(status_of quendle)" = installed ]; then
    /usr/bin/python3 "$source_dir/tests/e2e/e2e_installed.py" /usr/bin/quendle "$output"
    check "the installed program starts, shows its pictures and quits through the menu" \
        test $? -eq 0
fi

# --- purge ---------------------------------------------------------------------------------------
echo "apt-get purge quendle"
apt_get purge quendle >"$scratch/purge.log" 2>&1
sed 's/^/    /' "$scratch/purge.log" | tail -n 8
check "apt-get purges the package" test "$(status_of quendle)" != installed
left=$(while read -r path; do
    [ -e "$path" ] && ! grep -qxF "$path" "$scratch/existing-before" && echo "$path"
done <"$scratch/listed")
check "no path dpkg -L listed is left behind (but folders that were there before)" test -z "$left"
[ -z "$left" ] || echo "left behind: $left"
files_left=$(while read -r path; do
    [ -e "$path" ] && [ ! -d "$path" ] && echo "$path"
done <"$scratch/listed")
check "none of the package's files is left" test -z "$files_left"

restore
check "the machine's packages are as they were before the test" \
    diff <(packages) "$scratch/packages-before"

finish
