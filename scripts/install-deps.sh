#!/usr/bin/env bash
# Installs the Debian packages that a purpose needs, skipping those already present.
# Usage: scripts/install-deps.sh [build|test|run|bench|fuzz|package]...
set -euo pipefail

build=(cmake ninja-build g++ make pkg-config qt6-base-dev qt6-svg-dev libgl-dev librsvg2-bin qt6-translations-l10n libgmp-dev libflint-dev)
# glpsol and cbc check the LP and MPS files; the rest checks the desktop files, the file type and the package.
# g++ brings the sanitizer runtimes that make sanitize needs (libasan, libubsan, libtsan).
test=("${build[@]}" libgtest-dev libgmock-dev fonts-liberation2 glpk-utils coinor-cbc desktop-file-utils appstream
  xdg-utils libfile-mimeinfo-perl shared-mime-info dpkg-dev)
package=("${build[@]}" dpkg-dev)
run=("${build[@]}" xvfb xauth fonts-liberation2)
bench=("${build[@]}" libbenchmark-dev glpk-utils coinor-cbc time)
fuzz=(cmake ninja-build pkg-config clang libclang-rt-14-dev libgmp-dev libflint-dev)

wanted=()
for purpose in "${@:-build}"; do
  case "$purpose" in
    build) wanted+=("${build[@]}") ;;
    test) wanted+=("${test[@]}") ;;
    run) wanted+=("${run[@]}") ;;
    bench) wanted+=("${bench[@]}") ;;
    fuzz) wanted+=("${fuzz[@]}") ;;
    package) wanted+=("${package[@]}") ;;
    *) echo "install-deps.sh: unknown purpose '$purpose'" >&2; exit 64 ;;
  esac
done

missing=()
for pkg in $(printf '%s\n' "${wanted[@]}" | sort -u); do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
