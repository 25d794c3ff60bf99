#!/usr/bin/env bash
# Checks of the installed program: check.sh desktop|metainfo|mime|package SOURCE_DIR BUILD_DIR
# A check whose tool is missing reports SKIPPED and exits 77, which ctest shows as skipped.
set -euo pipefail
mode=$1 source=$2 build=$3
here=$(cd "$(dirname "$0")" && pwd)
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null 2>&1 || skip "$1 not found (install the Debian package $2)"; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Every file in the list exists below $1 and is not empty.
expect_files() {
  while read -r file; do
    [ -s "$1/$file" ] || fail "$file is not installed"
  done < "$here/installed-files.txt"
}

case "$mode" in
  desktop)
    need desktop-file-validate desktop-file-utils
    desktop-file-validate "$source/data/com.quarnel.Lintabo.desktop"
    ;;
  metainfo)
    need appstreamcli appstream
    appstreamcli validate --no-net "$source/data/com.quarnel.Lintabo.metainfo.xml"
    ;;
  mime)
    need xdg-mime xdg-utils
    need mimetype libfile-mimeinfo-perl
    need update-mime-database shared-mime-info
    cmake --install "$build" --prefix "$tmp/prefix" > "$tmp/install.log"
    expect_files "$tmp/prefix"
    update-mime-database "$tmp/prefix/share/mime"
    cp "$source/examples/integer.ltb" "$tmp/task.ltb"
    cp "$source/examples/integer.ltb" "$tmp/task-without-extension"
    # Only the temporary prefix knows the type; xdg-mime asks its generic back end, shared-mime-info.
    export XDG_DATA_DIRS="$tmp/prefix/share" XDG_DATA_HOME="$tmp/data-home" XDG_CURRENT_DESKTOP="" DE=""
    for file in task.ltb task-without-extension; do
      type=$(xdg-mime query filetype "$tmp/$file")
      [ "$type" = application/x-lintabo-task ] || fail "$file is '$type', not application/x-lintabo-task"
    done
    echo "text" > "$tmp/plain"
    type=$(xdg-mime query filetype "$tmp/plain")
    [ "$type" != application/x-lintabo-task ] || fail "a text file without extension is taken for a task file"
    ;;
  package)
    need dpkg-deb dpkg
    need dpkg-shlibdeps dpkg-dev
    need cpack cmake
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/package" > "$tmp/cpack.log" || { cat "$tmp/cpack.log"; fail "cpack"; }
    deb=$(ls "$tmp"/package/*.deb)
    dpkg-deb -c "$deb" > "$tmp/listing"
    while read -r file; do
      grep -q " \./usr/$file\$" "$tmp/listing" || fail "the package lacks /usr/$file"
    done < "$here/installed-files.txt"
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    [[ "$depends" == *libqt6widgets6* ]] || fail "the package does not depend on libqt6widgets6"
    [[ "$depends" != *-dev* ]] || fail "the package depends on a -dev package"
    dpkg-deb -e "$deb" "$tmp/control"
    grep -q '^activate-noawait /usr/share/mime/packages$' "$tmp/control/triggers" || fail "no MIME trigger"
    ! dpkg-deb -f "$deb" Description | grep -q ';' || fail "the Description holds a stray ';'"
    dpkg -x "$deb" "$tmp/root"
    for program in lintabo lintabo-solve; do
      ! readelf -S "$tmp/root/usr/bin/$program" | grep -q '\.debug_' || fail "$program keeps its debugging sections"
    done
    # Tags that stay are explained in lintian-explained.txt; any other fails the check.
    if command -v lintian >/dev/null 2>&1; then
      lintian --no-cfg "$deb" > "$tmp/lintian" 2>&1 || true
      { grep -E '^[EW]: ' "$tmp/lintian" || true; } | sed -E 's/^[EW]: [^ ]+: ([^ ]+).*/\1/' | sort -u > "$tmp/tags"
      { grep -v '^#' "$here/lintian-explained.txt" || true; } | cut -d' ' -f1 | sort -u > "$tmp/explained"
      unexplained=$(comm -23 "$tmp/tags" "$tmp/explained")
      [ -z "$unexplained" ] || { cat "$tmp/lintian"; fail "lintian tags not explained: $unexplained"; }
    fi
    "$tmp/root/usr/bin/lintabo-solve" --help > "$tmp/help"
    head -n 1 "$tmp/help" | grep -q '^Usage: lintabo-solve' || fail "the unpacked lintabo-solve does not run"
    ;;
  *)
    fail "unknown check '$mode'"
    ;;
esac
echo "PASSED: $mode"
