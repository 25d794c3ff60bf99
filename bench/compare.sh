#!/usr/bin/env bash
# Solves generated tasks with lintabo-solve and with glpsol side by side: glpsol's default primal simplex
# and its textbook Dantzig variant (--std --nosteep --norelax --noscale). The three programs take turns on
# each task, one run at a time; every time is wall-clock, program start and file reading included.
# Prints per family and size the median times, their ratios, the iteration counts and the outcomes.
#
# Usage: bench/compare.sh <bench build dir>
# COMPARE_PLAN replaces the plan: lines of "family size runs".
set -euo pipefail

build=${1:?usage: bench/compare.sh <bench build dir>}
generate=$build/bench/lintabo-taskgen
solve=$build/src/cli/lintabo-solve
for program in "$generate" "$solve"; do
  [ -x "$program" ] || { echo "compare.sh: $program is not built" >&2; exit 1; }
done
command -v glpsol >/dev/null || { echo "compare.sh: glpsol is missing (glpk-utils)" >&2; exit 1; }

# Few runs of the large sizes keep the whole comparison within about ten minutes on two busy cores.
# Textbook Dantzig glpsol stalls on the degenerate tasks (over two minutes at 300), so it runs on them only
# up to 200. The scaled families are the dense and mixed tasks with rows, criterion and columns multiplied
# by powers of ten. The integer family stays small: Gomory cuts on dense tasks multiply quickly, and glpsol's branch and
# bound gets a time limit.
default_plan="
dense 50 5
dense 100 5
dense 200 5
dense 400 3
dense 700 1
dense 999 1
mixed 50 5
mixed 100 5
mixed 200 3
mixed 400 1
mixed 700 1
mixed 999 1
degenerate 50 5
degenerate 100 5
degenerate 200 3
degenerate 400 1
degenerate 700 1
degenerate 999 1
scaled-dense 50 3
scaled-dense 200 3
scaled-dense 700 1
scaled-mixed 50 3
scaled-mixed 200 3
scaled-mixed 700 1
transport 50 5
transport 100 5
transport 200 5
transport 400 3
transport 700 3
transport 999 3
integer 10 3
integer 20 3
integer 50 1
"
plan=${COMPARE_PLAN:-$default_plan}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C  # the generated task files use a decimal point

# Runs a command, output to $work/out; prints the wall time in milliseconds.
timed() {
  local start end
  start=$(date +%s%N)
  "$@" >"$work/out" 2>&1 || true
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The last iteration count glpsol printed (simplex lines "*  123:", branch-and-cut lines "+  123:").
# Each helper prints nothing when its field is missing.
glpsol_iterations() { { grep -E '^[*+ ] *[0-9]+:' "$work/out" || true; } | tail -1 | sed -E 's/^[*+ ] *([0-9]+):.*/\1/'; }
glpsol_status() {
  # A MIP run that hits the time limit has still printed its relaxation's OPTIMAL line.
  if grep -q 'TIME LIMIT' "$work/out"; then echo time; elif grep -q 'OPTIMAL' "$work/out"; then echo opt;
  else echo other; fi
}
lintabo_field() { { grep -o "\"$1\":[^,}]*" "$work/out" || true; } | head -1 | cut -d: -f2; }
# glpsol's objective value from its plain-text solution file.
glpsol_value() { awk '/^s /{ print $NF; exit }' "$work/sol" 2>/dev/null; }

printf '%-12s %5s %4s | %9s %6s %4s | %9s %6s | %9s %6s | %7s %7s | %s\n' family size runs \
  lintabo steps code glpsol iters dantzig iters L/G L/D "values agree"
while read -r family size runs; do
  [ -n "$family" ] || continue
  base=$work/$family-$size
  "$generate" "$family" "$size" 1 "$base"
  integer=() limit=()
  [ "$family" = integer ] && integer=(--integer) limit=(--tmlim 20)
  : >"$work/l" && : >"$work/g" && : >"$work/d"
  for ((run = 0; run < runs; ++run)); do
    timed "$solve" --json "${integer[@]}" "$base.ltb" >>"$work/l"
    steps=$(lintabo_field steps) code=$(lintabo_field code) value=$(lintabo_field value)
    timed glpsol "${limit[@]}" --lp "$base.lp" -w "$work/sol" >>"$work/g"
    iterations=$(glpsol_iterations) status=$(glpsol_status) reference=$(glpsol_value)
    dantzig=
    if [ "$family" != degenerate ] || [ "$size" -le 200 ]; then
      timed glpsol "${limit[@]}" --lp --std --nosteep --norelax --noscale "$base.lp" >>"$work/d"
      dantzig=$(glpsol_iterations)
    fi
  done
  l=$(median <"$work/l") g=$(median <"$work/g") d=$(median <"$work/d")
  awk -v family="$family" -v size="$size" -v runs="$runs" -v l="$l" -v g="$g" -v d="$d" \
    -v steps="${steps:--}" -v code="${code:--}" -v iterations="${iterations:--}" -v dantzig="${dantzig:--}" \
    -v value="${value:-nan}" -v reference="${reference:-nan}" -v status="$status" 'BEGIN {
    agree = "-"
    if (code == "0" && status == "opt") {
      diff = value - reference; if (diff < 0) diff = -diff
      scale = reference < 0 ? -reference : reference; if (scale < 1) scale = 1
      agree = diff <= 1e-6 * scale ? "yes" : sprintf("no (%s vs %s)", value, reference)
    } else if (code != "0" || status != "opt") {
      agree = sprintf("lintabo code %s, glpsol %s", code, status)
    }
    dtime = d > 0 ? sprintf("%7.3f s", d / 1000) : "      - s"
    ratio = d > 0 ? sprintf("%7.2f", l / d) : "      -"
    printf "%-12s %5s %4s | %7.3f s %6s %4s | %7.3f s %6s | %s %6s | %7.2f %s | %s\n", family, size,
      runs, l / 1000, steps, code, g / 1000, iterations, dtime, dantzig, l / (g > 0 ? g : 1), ratio, agree
  }'
done <<<"$plan"
