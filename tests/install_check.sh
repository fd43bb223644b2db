#!/usr/bin/env bash
# Installs into a scratch prefix and starts the installed program, which must find its
# pictures beside it and keep running until it is stopped; the desktop, manual and doc files
# are installed beside it.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
source "$(dirname "$0")/checks.sh"
check "bin/quendle is installed and executable" test -x "$prefix/bin/quendle"
check "lib/quendle/modules/libtkprint.so, loaded on the first print, is installed" \
    test -f "$prefix/lib/quendle/modules/libtkprint.so"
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
finish
