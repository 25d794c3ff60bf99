#!/usr/bin/env bash
# Time and peak memory of lintabo-solve on dense LP tasks past the grid's 999 (2,000 and 4,000 rows and
# columns): seeded "<=" rows of whole entries 1..99, right-hand sides near 50 per column, as the dense
# family of compare.sh, written as CPLEX LP. A solve stops after LARGE_TIME_LIMIT seconds (default 3600; code
# 8): on two shared cores the 4,000 task takes longer, and simplex_bench's Step/4000 gives its pivot's cost.
# Usage: bench/large.sh <bench build dir> [size...]
set -euo pipefail

build=${1:?usage: bench/large.sh <bench build dir> [size...]}
shift
solve=$build/src/cli/lintabo-solve
[ -x "$solve" ] || { echo "large.sh: $solve is not built" >&2; exit 1; }
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(2000 4000)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C

printf '%-6s %10s %12s %6s %8s\n' size time "peak memory" code steps
for size in "${sizes[@]}"; do
  awk -v n="$size" 'BEGIN {
    srand(n)
    printf "Maximize\n obj:"
    for (j = 1; j <= n; ++j) printf " + %d x%d", 40 + int(rand() * 20), j
    printf "\nSubject To\n"
    for (i = 1; i <= n; ++i) {
      printf " r%d:", i
      for (j = 1; j <= n; ++j) printf " + %d x%d", 1 + int(rand() * 99), j
      printf " <= %d\n", n * (40 + int(rand() * 20))
    }
    print "End"
  }' >"$work/dense.lp"
  /usr/bin/time -f '%e %M' -o "$work/time" "$solve" --json --time-limit "${LARGE_TIME_LIMIT:-3600}" \
    "$work/dense.lp" >"$work/out" 2>&1 || true
  read -r seconds kilobytes <"$work/time"
  code=$(grep -o '"code":[^,]*' "$work/out" | cut -d: -f2)
  steps=$(grep -o '"steps":[^,]*' "$work/out" | cut -d: -f2)
  printf '%-6s %8.1f s %9d MB %6s %8s\n' "$size" "$seconds" $((kilobytes / 1024)) "${code:--}" "${steps:--}"
done
