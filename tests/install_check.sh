#!/usr/bin/env bash
# Installs into a scratch prefix and starts the installed program, which must find its
# pictures beside it and keep running until it is stopped, and read item scores without a
# display; the desktop, manual and doc files are installed beside it, and the desktop entry
# offers the program, as GLib reads it, for each kind of file of item scores.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
source "$(dirname "$0")/checks.sh"
check "bin/quendle is installed and executable" test -x "$prefix/bin/quendle"
check "lib/quendle/modules/libtkprint.so, loaded on the first print, is installed" \
    test -f "$prefix/lib/quendle/modules/libtkprint.so"
check "lib/quendle/modules/libtranslations.so, loaded for a language other than English, is installed" \
    test -f "$prefix/lib/quendle/modules/libtranslations.so"
check "the installed program speaks German from it" \
    bash -c "LC_ALL=de_DE.UTF-8 '$prefix/bin/quendle' --help | grep -q '^Aufruf: quendle'"
for picture in hat128.png r.tif Quendle1.tiff SBtitle.tif quendle-16.png quendle-256.png; do
    check "share/quendle/$picture is installed" test -f "$prefix/share/quendle/$picture"
done
for file in applications/quendle.desktop icons/hicolor/48x48/apps/quendle.png \
    icons/hicolor/scalable/apps/quendle.svg metainfo/org.example.quendle.metainfo.xml \
    man/man1/quendle.1.gz doc/quendle/copyright doc/quendle/changelog.gz; do
    check "share/$file is installed" test -f "$prefix/share/$file"
done
set +e
(cd / && QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/quendle" 2>"$prefix/stderr.txt")
status=$?
set -e
check "the installed program runs until it is stopped (status $status)" test "$status" -eq 124
if [ "$status" -ne 124 ]; then cat "$prefix/stderr.txt"; fi

# Item scores of every kind the program reads: the tests' one table in each format.
data=$(cd "$(dirname "$0")/data" && pwd)
samples=()
for kind in csv tsv sav xlsx ods; do
    check "the tests' data hold scores.$kind" test -f "$data/scores.$kind"
    [ ! -f "$data/scores.$kind" ] || samples+=("$data/scores.$kind")
done
for sample in "${samples[@]}"; do
    set +e
    (cd / && env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/quendle" --data "$sample" --json \
        >"$prefix/report.json" 2>"$prefix/stderr.txt")
    status=$?
    set -e
    check "the installed program reads $(basename "$sample") without a display (status $status)" \
        python3 -c 'import json, sys; json.load(open(sys.argv[1]))["alpha"]' "$prefix/report.json"
    if [ "$status" -ne 0 ]; then cat "$prefix/stderr.txt"; fi
done

# The desktop entry as GLib reads it: each sample's type as GLib finds it lists the program,
# and opening a sample through the entry hands the program its path. A stand-in records what
# it is given, since GLib finds the program on PATH.
if ! command -v gio >/dev/null || ! command -v update-desktop-database >/dev/null; then
    fail "gio (libglib2.0-bin) or update-desktop-database (desktop-file-utils) missing: tools/deps test installs them"
    finish
fi
desk=$prefix/desktop
mkdir -p "$desk/bin" "$desk/share/applications"
cp "$prefix/share/applications/quendle.desktop" "$desk/share/applications/"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s/opened"\n' "$desk" >"$desk/bin/quendle"
chmod +x "$desk/bin/quendle"
update-desktop-database "$desk/share/applications"
glib() {
    env PATH="$desk/bin:$PATH" XDG_DATA_HOME="$desk/share" XDG_DATA_DIRS=/usr/share \
        XDG_CONFIG_HOME="$desk/config" "$@"
}
for sample in "${samples[@]}"; do
    type=$(gio info -a standard::content-type "$sample" | sed -n 's/.*content-type: //p')
    registered=$(glib gio mime "$type" 2>&1)
    check "the desktop offers Quendle for $(basename "$sample") ($type)" \
        grep -q "quendle.desktop" <<<"$registered"
done
rm -f "$desk/opened"
glib gio launch "$desk/share/applications/quendle.desktop" "${samples[0]}" >/dev/null 2>&1
for _ in $(seq 50); do [ -s "$desk/opened" ] && break; sleep 0.1; done
check "opened through the desktop entry, the program is given the file's path" \
    test "$(cat "$desk/opened" 2>/dev/null)" = "${samples[0]}"
finish
