#!/usr/bin/env bash
# Builds the Debian package in a Release build folder of its own and checks it: its name, its
# files, the stripped program, the dependencies dpkg-shlibdeps worked out, the licence and
# changelog, lintian, and the desktop and AppStream validators.
# Usage: package_check.sh <source folder> <package build folder> <version>
set -uo pipefail
source_dir=$1
build=$2
version=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

source "$(dirname "$0")/checks.sh"

if ! deb=$("$source_dir/tools/package" "$build" 2>"$scratch/build.log"); then
    tail -n 40 "$scratch/build.log"
    check "tools/package builds the package" false
    finish
fi
arch=$(dpkg --print-architecture)
check "the package is quendle_${version}_${arch}.deb" test "$(basename "$deb")" = "quendle_${version}_${arch}.deb"

# --- the files -----------------------------------------------------------------------------
dpkg-deb -x "$deb" "$scratch/root"
(cd "$scratch/root" && find . -not -type d | sed 's|^\.||' | sort) >"$scratch/files"
sort >"$scratch/expected" <<'LIST'
/usr/bin/quendle
/usr/lib/quendle/modules/libquantiles.so
/usr/lib/quendle/modules/libtkprint.so
/usr/lib/quendle/modules/libreaders.so
/usr/lib/quendle/modules/libtranslations.so
/usr/share/applications/quendle.desktop
/usr/share/doc/quendle/changelog.gz
/usr/share/doc/quendle/copyright
/usr/share/icons/hicolor/16x16/apps/quendle.png
/usr/share/icons/hicolor/256x256/apps/quendle.png
/usr/share/icons/hicolor/32x32/apps/quendle.png
/usr/share/icons/hicolor/48x48/apps/quendle.png
/usr/share/icons/hicolor/scalable/apps/quendle.svg
/usr/share/man/de/man1/quendle.1.gz
/usr/share/man/es/man1/quendle.1.gz
/usr/share/man/fr/man1/quendle.1.gz
/usr/share/man/man1/quendle.1.gz
/usr/share/man/pt_BR/man1/quendle.1.gz
/usr/share/man/zh_CN/man1/quendle.1.gz
/usr/share/metainfo/org.example.quendle.metainfo.xml
/usr/share/quendle/Quendle1.tiff
/usr/share/quendle/SBtitle.tif
/usr/share/quendle/hat128.png
/usr/share/quendle/quendle-16.png
/usr/share/quendle/quendle-256.png
/usr/share/quendle/quendle-32.png
/usr/share/quendle/quendle-48.png
/usr/share/quendle/r.tif
LIST
echo "files in the package:"
sed 's/^/    /' "$scratch/files"
check "the package holds exactly the program, its modules (printing, tables, quantiles, translations), its pictures and its desktop, manual and doc files" \
    diff -u "$scratch/expected" "$scratch/files"
root=$scratch/root
check "the program is stripped (no symbol table)" \
    bash -c "! readelf -S '$root/usr/bin/quendle' | grep -q '\.symtab'"
check "the program answers --version" \
    test "$("$root/usr/bin/quendle" --version 2>&1)" = "Quendle $version"
for size in 16 32 48 256; do
    check "the ${size}-pixel icon is ${size} x ${size}" \
        test "$(identify -format '%w %h' "$root/usr/share/icons/hicolor/${size}x${size}/apps/quendle.png")" = "$size $size"
done
check "the scalable icon is an SVG picture" \
    grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/quendle.svg"

# --- the control fields ----------------------------------------------------------------------
dpkg-deb -f "$deb" >"$scratch/control"
echo "control fields:"
sed 's/^/    /' "$scratch/control"
depends=$(dpkg-deb -f "$deb" Depends)
check "Version is $version" test "$(dpkg-deb -f "$deb" Version)" = "$version"
check "Architecture is $arch" test "$(dpkg-deb -f "$deb" Architecture)" = "$arch"
check "Maintainer names no person" \
    test "$(dpkg-deb -f "$deb" Maintainer)" = "Quendle developers <dev@quendle.invalid>"
check "Depends names qt6-image-formats-plugins (the TIFF reader)" \
    grep -qE '(^|, )qt6-image-formats-plugins(,|$)' <<<"$depends"
check "Recommends Qt's Wayland platform, its translations and a font with Chinese glyphs" \
    test "$(dpkg-deb -f "$deb" Recommends)" = "qt6-wayland, qt6-translations-l10n, fonts-noto-cjk | fonts-wqy-microhei"
# Every library the program links comes from a package that Depends names with a lowest
# version, as dpkg-shlibdeps writes it.
owner() {
    local library=$1 path dir
    # ldd names the dynamic loader by its path alone ("/lib64/ld-linux-x86-64.so.2 (0x...)").
    path=$(ldd "$root/usr/bin/quendle" | awk -v lib="$library" \
        '$1 == lib {print $3; exit} $1 ~ "/" lib "$" {print $1; exit}')
    [ -n "$path" ] || return
    dir=$(readlink -f "$(dirname "$path")")
    # /lib is /usr/lib on a merged system; dpkg knows each file by one of the two.
    { dpkg -S "$dir/$library" 2>/dev/null || dpkg -S "${dir#/usr}/$library" 2>/dev/null; } \
        | head -n1 | cut -d: -f1
}
libraries=$(readelf -d "$root/usr/bin/quendle" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
check "the program links libraries" test -n "$libraries"
packages=$(for library in $libraries; do
    package=$(owner "$library")
    echo "${package:-no package holds $library}"
done | sort -u)
depends_on() {
    local entry entries
    IFS=, read -ra entries <<<"$depends"
    for entry in "${entries[@]}"; do
        [[ ${entry# } == "$1 (>= "*")" ]] && return 0
    done
    return 1
}
while read -r package; do
    check "Depends names $package (>= ...), whose library the program links" depends_on "$package"
done <<<"$packages"

# --- licence and changelog -------------------------------------------------------------------
copyright=$root/usr/share/doc/quendle/copyright
check "copyright is in the machine-readable format" \
    test "$(head -n1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
check "copyright names the MIT licence" grep -qx 'License: MIT' "$copyright"
sed -n '/^License: MIT$/,$p' "$copyright" | tail -n +2 | sed 's/^ //; s/^\.$//' >"$scratch/licence"
check "copyright carries the LICENSE text" \
    diff <(sed -n '/^Permission/,$p' "$source_dir/LICENSE") "$scratch/licence"
zcat "$root/usr/share/doc/quendle/changelog.gz" >"$scratch/changelog"
check "the changelog's newest entry is version $version" \
    test "$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)" = "$version"
check "the manual page names the program" \
    bash -c "MANWIDTH=80 man -l '$root/usr/share/man/man1/quendle.1.gz' 2>/dev/null | grep -q 'quendle - estimate test reliability'"
# Each language's page, found by man for that language, and the desktop entry and AppStream
# data, each naming reliability in the field's own term.
for pair in de:Reliabilität es:fiabilidad fr:fidélité pt_BR:fidedignidade zh_CN:信度; do
    language=${pair%%:*} term=${pair#*:}
    check "man -L $language finds the $language manual page, its summary with '$term'" \
        bash -c "LC_ALL=C.UTF-8 MANWIDTH=80 MANPATH='$root/usr/share/man' man -L $language quendle 2>/dev/null | sed -n 4,5p | tr -s '\\n ' ' ' | grep -q 'quendle - .*$term'"
    check "the desktop entry's comment in $language says '$term'" \
        grep -q "^Comment\[$language\]=.*$term" "$root/usr/share/applications/quendle.desktop"
    check "the AppStream summary in $language says '$term'" \
        grep -q "<summary xml:lang=\"$language\">.*$term" "$root/usr/share/metainfo/org.example.quendle.metainfo.xml"
done

# --- checkers ----------------------------------------------------------------------------------
echo "lintian:"
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" 2>&1 | tee "$scratch/lintian" | sed 's/^/    /'
check "lintian reports no error and no warning" test "${PIPESTATUS[0]}" -eq 0
check "lintian names no error or warning tag" bash -c "! grep -qE '^[EW]: ' '$scratch/lintian'"

desktop=$root/usr/share/applications/quendle.desktop
output=$(desktop-file-validate "$desktop" 2>&1)
status=$?
echo "desktop-file-validate: ${output:-(nothing to say)}"
check "desktop-file-validate finds no error, warning or hint" test "$status" -eq 0 -a -z "$output"

metainfo=$root/usr/share/metainfo/org.example.quendle.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$scratch/appstream" 2>&1
status=$?
echo "appstreamcli validate --no-net:"
sed 's/^/    /' "$scratch/appstream"
check "appstreamcli validate --no-net passes" test "$status" -eq 0
check "the AppStream data has its id, name, summary, description, launchable, licences, release and rating" \
    python3 - "$metainfo" "$version" <<'PY'
import sys
import xml.etree.ElementTree as ET

root = ET.parse(sys.argv[1]).getroot()
want = {
    "id": "org.example.quendle",
    "name": "Quendle",
    "launchable": "quendle.desktop",
    "metadata_license": "MIT",
    "project_license": "MIT",
}
ok = all((root.findtext(tag) or "").strip() == text for tag, text in want.items())
ok &= bool((root.findtext("summary") or "").strip())
ok &= len(root.findall("description/p")) > 0
release = root.find("releases/release")
ok &= release is not None and release.get("version") == sys.argv[2] and bool(release.get("date"))
ok &= root.find("content_rating") is not None
sys.exit(0 if ok else 1)
PY

finish
