#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time, one after the other.
# Usage: fuzz/run.sh <fuzz build dir> <seconds per target>
# Seeds come from fuzz/corpus/<target>/ (rewritten by the target's seed writer when it has one); what
# the fuzzer adds goes to fuzz/corpus-run/<target>/, crashes to <build dir>/fuzz-artifacts/.
set -euo pipefail

build=${1:?usage: fuzz/run.sh <fuzz build dir> <seconds per target>}
seconds=${2:?usage: fuzz/run.sh <fuzz build dir> <seconds per target>}
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$build" && pwd)
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"

found=0
for fuzzer in "$build"/fuzz/*_fuzz; do
  [ -x "$fuzzer" ] || continue
  found=1
  name=$(basename "$fuzzer" _fuzz)
  seeds="$here/corpus/$name"
  work="$here/corpus-run/$name"
  mkdir -p "$seeds" "$work"
  if [ -x "$build/fuzz/${name}_seeds" ]; then
    "$build/fuzz/${name}_seeds" "$seeds"
  fi
  echo "== $name: ${seconds}s"
  # One process only: the machine is shared.
  "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/$name-" "$work" "$seeds"
done

if [ "$found" -eq 0 ]; then
  echo "run.sh: no fuzz targets in $build/fuzz" >&2
  exit 1
fi
