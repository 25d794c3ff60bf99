#!/usr/bin/env bash
# Runs every benchmark (every *_bench executable) of a benchmark build and prints one table, then the
# tasks past the grid (large.sh), the side-by-side comparison with glpsol (compare.sh) and the published
# models beside the repository (models.sh).
# Usage: bench/run.sh <bench build dir>
set -euo pipefail

build=${1:?usage: bench/run.sh <bench build dir>}
benches=("$build"/bench/*_bench)
if [ ! -x "${benches[0]}" ]; then
  echo "run.sh: no benchmarks in $build/bench" >&2
  exit 1
fi

for bench in "${benches[@]}"; do
  "$bench" --benchmark_format=csv
done | awk -F, '
  BEGIN {
    printf "%-34s %14s %14s %10s %14s %16s  %s\n", "benchmark", "time", "cpu", "iterations", "bytes/s", "items/s",
      "counters"
  }
  function rate(value, unit) {
    if (value == "") return "-"
    if (value >= 1e9) return sprintf("%.2f G%s", value / 1e9, unit)
    if (value >= 1e6) return sprintf("%.2f M%s", value / 1e6, unit)
    if (value >= 1e3) return sprintf("%.2f k%s", value / 1e3, unit)
    return sprintf("%.2f %s", value, unit)
  }
  # Each program prints its own header; columns after the tenth are its counters.
  $1 == "name" { for (i = 1; i <= NF; ++i) { column[i] = $i; gsub(/"/, "", column[i]) } next }
  {
    gsub(/"/, "", $1)
    gsub(/"/, "", $8)
    if ($9 == "true") { printf "%-34s error: %s\n", $1, $10; next }
    extra = $8
    for (i = 11; i <= NF; ++i) if ($i != "") extra = extra sprintf(" %s=%.4g", column[i], $i)
    printf "%-34s %11.3f %-2s %11.3f %-2s %10d %14s %16s  %s\n", $1, $3, $5, $4, $5, $2, rate($6, "B"),
      rate($7, ""), extra
  }'

echo
"$(dirname "$0")/large.sh" "$build"
echo
"$(dirname "$0")/compare.sh" "$build"
echo
"$(dirname "$0")/models.sh" "$build"
