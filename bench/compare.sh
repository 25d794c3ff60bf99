#!/usr/bin/env bash
# Solves generated tasks with lintabo-solve and with glpsol side by side: glpsol's default primal simplex
# and its textbook Dantzig variant (--std --nosteep --norelax --noscale). The three programs take turns on
# each task, one run at a time; every time is wall-clock, program start and file reading included.
# Prints per family and size the median times, their ratios, the iteration counts and the outcomes.
#
# The integer families (integer, integer-decimal, mixed-integer) are a set of tasks per size instead (the plan's third
# field is the number of seeds), each solved once by lintabo-solve and by cbc's branch and cut (30 s each);
# cbc's optimum is the reference. A second table counts per size the answers that are right (optimum proven
# and equal to cbc's, or no solution where cbc finds the task infeasible), the unproven whole points
# (code 7), the wrong ones (a point that breaks a row or is not whole, a wrong proven value, or "no
# solution" where cbc found one), the limits, and cbc's solved tasks; then both median times.
#
# Usage: bench/compare.sh <bench build dir>
# COMPARE_PLAN replaces the plan: lines of "family size runs"; a line "models FOLDER" solves the integer
# model files of FOLDER (LP, and MPS where there is one) against cbc in the same way.
set -euo pipefail

build=${1:?usage: bench/compare.sh <bench build dir>}
root=$(cd "$(dirname "$0")/.." && pwd)
generate=$build/bench/lintabo-taskgen
solve=$build/src/cli/lintabo-solve
for program in "$generate" "$solve"; do
  [ -x "$program" ] || { echo "compare.sh: $program is not built" >&2; exit 1; }
done
command -v glpsol >/dev/null || { echo "compare.sh: glpsol is missing (glpk-utils)" >&2; exit 1; }
command -v cbc >/dev/null || { echo "compare.sh: cbc is missing (coinor-cbc)" >&2; exit 1; }

# Few runs of the large sizes keep the whole comparison within about ten minutes on two busy cores.
# Textbook Dantzig glpsol stalls on the degenerate tasks (over two minutes at 300), so it runs on them only
# up to 200. The scaled families are the dense and mixed tasks with rows, criterion and columns multiplied
# by powers of ten. The integer sets take about as long again as the rest; a task whose optimum is not
# proven takes the whole integer budget (about 40 s), so the sizes of 30 and 50 get 10 tasks.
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
integer 2 30
integer 3 30
integer 5 30
integer 10 30
integer 20 30
integer 30 10
integer 50 10
integer-decimal 5 15
integer-decimal 10 15
integer-decimal 20 15
mixed-integer 10 12
mixed-integer 30 12
mixed-integer 60 12
mixed-integer 100 8
models tests/cli/models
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

# Whether the point in lintabo's JSON output ($work/out) is whole (where $2 is "all"; a mixed task's own
# check is exact) and meets every row of the LP file $1, within 1e-6: prints "ok" or "bad".
point_check() {
  { grep -o '"x":\[[^]]*\]' "$work/out" || true; } | sed 's/"x":\[//; s/\]//' | awk -v lp="$1" -v whole="$2" -F, '
    {
      for (j = 1; j <= NF; ++j) { x["x" j] = $j + 0; f = x["x" j] - int(x["x" j] + (x["x" j] < 0 ? -0.5 : 0.5)); if (whole == "all" && (f > 1e-6 || f < -1e-6)) bad = 1 }
      while ((getline line < lp) > 0) {
        if (line ~ /^Subject To/) { rows = 1; continue }
        if (line ~ /^(General|End)/) rows = 0
        if (!rows) continue
        text = text " " line
        if (line !~ /(<=|>=|=) *-?[0-9.]+ *$/) continue
        n = split(text, t, " "); lhs = 0; sign = 1
        for (i = 1; i <= n; ++i) {
          if (t[i] == "+") sign = 1; else if (t[i] == "-") sign = -1
          else if (t[i] ~ /^x[0-9]+$/) { lhs += sign * coef * x[t[i]] }
          else if (t[i] ~ /^[0-9.]+$/ && !rel) coef = t[i] + 0
          else if (t[i] ~ /^(<=|>=|=)$/) rel = t[i]
        }
        rhs = t[n] + 0; tol = 1e-6 * (rhs < 0 ? -rhs : rhs) + 1e-6
        if ((rel == "<=" && lhs > rhs + tol) || (rel == ">=" && lhs < rhs - tol) || (rel == "=" && (lhs - rhs > tol || rhs - lhs > tol))) bad = 1
        text = ""; rel = ""
      }
      print bad ? "bad" : "ok"
    }'
}

# cbc's verdict from its solution file: "opt VALUE", "infeasible", or "other".
cbc_verdict() {
  local first
  first=$(head -1 "$work/sol" 2>/dev/null || true)
  case "$first" in
    Optimal*) echo "opt $(echo "$first" | awk '{ print $NF }')" ;;
    *nfeasible*) echo infeasible ;;
    *) echo other ;;
  esac
}

integer_summary=$work/integer-summary
: >"$integer_summary"
# One integer task: lintabo-solve's arguments ($1: the file, then options), cbc's LP file ($2), and how to
# check the point against that file ($3: "all" or "mixed" for point_check, "none" to rely on the solver's
# exact check alone, as for models whose names point_check does not read). Counts into the set's totals.
integer_task() {
  local file=$1 lp=$2 check_kind=$3 code value verdict reference check same=no
  shift 3
  timed timeout 300 "$solve" --json "$@" "$file" >>"$work/l"
  code=$(lintabo_field code) value=$(lintabo_field value)
  check=ok
  if [ "$check_kind" != none ] && { [ "$code" = 0 ] || [ "$code" = 7 ]; }; then
    check=$(point_check "$lp" "$([ "$check_kind" = all ] && echo all)")
  fi
  rm -f "$work/sol"
  timed cbc "$lp" -sec 30 -solve -solu "$work/sol" >>"$work/c"
  verdict=$(cbc_verdict)
  reference=${verdict#opt }
  [ "${verdict%% *}" = opt ] || [ "$verdict" = infeasible ] && solved_by_cbc=$((solved_by_cbc + 1))
  if [ "${verdict%% *}" = opt ] && [ -n "$value" ]; then
    same=$(awk -v a="$value" -v b="$reference" 'BEGIN { d = a - b; if (d < 0) d = -d; s = b < 0 ? -b : b; if (s < 1) s = 1; print d <= 1e-6 * s ? "yes" : "no" }')
  fi
  case "$code" in
    0) if [ "$check" = ok ] && [ "$same" = yes ]; then right=$((right + 1)); else wrong=$((wrong + 1)); fi ;;
    7) if [ "$check" = ok ]; then unproven=$((unproven + 1)); else wrong=$((wrong + 1)); fi ;;
    1) if [ "$verdict" = infeasible ]; then right=$((right + 1)); elif [ "${verdict%% *}" = opt ]; then wrong=$((wrong + 1)); else limits=$((limits + 1)); fi ;;
    *) limits=$((limits + 1)) ;;
  esac
}

# The counts and median times of one set, as a line of the integer table.
integer_line() {
  local l c
  l=$(median <"$work/l") c=$(median <"$work/c")
  printf '%-15s %5s %5s | %5s %5s %5s %6s | %9s | %7.3f s %7.3f s %7.2f\n' "$1" "$2" "$3" "$right" \
    "$unproven" "$wrong" "$limits" "$solved_by_cbc" "$(echo "$l" | awk '{ print $1 / 1000 }')" \
    "$(echo "$c" | awk '{ print $1 / 1000 }')" "$(awk -v l="$l" -v c="$c" 'BEGIN { print l / (c > 0 ? c : 1) }')" \
    >>"$integer_summary"
}

# One integer family and size: $3 seeded tasks, each solved once by both programs.
integer_set() {
  local family=$1 size=$2 tasks=$3 seed
  right=0 unproven=0 wrong=0 limits=0 solved_by_cbc=0
  : >"$work/l" && : >"$work/c"
  for ((seed = 1; seed <= tasks; ++seed)); do
    base=$work/$family-$size-$seed
    "$generate" "$family" "$size" "$seed" "$base"
    # A task file holds no marks: the mixed tasks are solved from their LP file, which does.
    if [ "$family" = mixed-integer ]; then
      integer_task "$base.lp" "$base.lp" mixed
    else
      integer_task "$base.ltb" "$base.lp" all --integer
    fi
  done
  integer_line "$family" "$size" "$tasks"
}

# The model files of a folder ("models FOLDER" in the plan): each LP file and the MPS file beside it solved
# by lintabo-solve, its LP file by cbc (which reads free MPS files as fixed ones).
model_set() {
  local folder=$1 lp files=0
  [ "${folder#/}" != "$folder" ] || folder=$root/$folder
  right=0 unproven=0 wrong=0 limits=0 solved_by_cbc=0
  : >"$work/l" && : >"$work/c"
  for lp in "$folder"/*.lp; do
    integer_task "$lp" "$lp" none
    files=$((files + 1))
    if [ -f "${lp%.lp}.mps" ]; then
      integer_task "${lp%.lp}.mps" "$lp" none
      files=$((files + 1))
    fi
  done
  integer_line models "$(basename "$folder")" "$files"
}

printf '%-12s %5s %4s | %9s %6s %4s | %9s %6s | %9s %6s | %7s %7s | %s\n' family size runs \
  lintabo steps code glpsol iters dantzig iters L/G L/D "values agree"
while read -r family size runs; do
  [ -n "$family" ] || continue
  if [ "${family%%-*}" = integer ] || [ "$family" = mixed-integer ]; then
    integer_set "$family" "$size" "$runs"
    continue
  fi
  if [ "$family" = models ]; then
    model_set "$size"
    continue
  fi
  base=$work/$family-$size
  "$generate" "$family" "$size" 1 "$base"
  : >"$work/l" && : >"$work/g" && : >"$work/d"
  for ((run = 0; run < runs; ++run)); do
    timed "$solve" --json "$base.ltb" >>"$work/l"
    steps=$(lintabo_field steps) code=$(lintabo_field code) value=$(lintabo_field value)
    timed glpsol --lp "$base.lp" -w "$work/sol" >>"$work/g"
    iterations=$(glpsol_iterations) status=$(glpsol_status) reference=$(glpsol_value)
    dantzig=
    if [ "$family" != degenerate ] || [ "$size" -le 200 ]; then
      timed glpsol --lp --std --nosteep --norelax --noscale "$base.lp" >>"$work/d"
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

if [ -s "$integer_summary" ]; then
  echo
  printf '%-15s %5s %5s | %5s %5s %5s %6s | %9s | %9s %9s %7s\n' family size tasks right code7 wrong limits \
    "cbc found" lintabo cbc "L/C"
  cat "$integer_summary"
fi
