#!/usr/bin/env bash
# Solves the published models beside the repository (../shared/models: netlib LP and MIPLIB 3 mixed-integer,
# gzip-compressed fixed-form MPS) with lintabo-solve, and each with glpsol (LP) or cbc (MIP) right after,
# and prints one line a model: Lintabo's outcome code, certificate, value and time, the published optimum,
# whether the value is it (to 1e-6 of its size; "not yet" for a point that says it is not proven optimal),
# and the other solver's time. Skipped when the folder is not there. glpsol writes its report into the work
# folder: given /dev/null, it replaces the device with a regular file.
#
# Usage: bench/models.sh <bench build dir> [models folder]
# MODELS_TIME_LIMIT (default 90) is lintabo-solve's --time-limit and cbc's -sec.
set -euo pipefail

build=${1:?usage: bench/models.sh <bench build dir> [models folder]}
root=$(cd "$(dirname "$0")/.." && pwd)
models=${2:-$root/../shared/models}
limit=${MODELS_TIME_LIMIT:-90}
solve=$build/src/cli/lintabo-solve
[ -x "$solve" ] || { echo "models.sh: $solve is not built" >&2; exit 1; }
if [ ! -f "$models/README.md" ]; then
  echo "models.sh: no published models at $models; skipped"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "| netlib/afiro | 27 | 32 | 88 | -464.7531429 |" -> "netlib/afiro -464.7531429"
optimum() {
  awk -F'|' -v name="$1" '{ gsub(/ /, "", $2); gsub(/ /, "", $6) } $2 == name { print $6 }' "$models/README.md"
}

seconds() { awk -v s="$1" -v e="$2" 'BEGIN { printf "%.2f", e - s }'; }

printf "%-18s %5s %-12s %22s %9s %18s %6s %10s\n" model code certificate value "time s" optimum right other
for packed in "$models"/netlib/*.mps.gz "$models"/miplib3/*.mps.gz; do
  [ -f "$packed" ] || continue
  name=$(basename "$(dirname "$packed")")/$(basename "$packed" .mps.gz)
  file=$work/$(basename "$packed" .gz)
  gzip -dc "$packed" >"$file"
  start=$(date +%s.%N)
  json=$("$solve" --json --format mps --time-limit "$limit" "$file" 2>/dev/null || true)
  end=$(date +%s.%N)
  read -r code certificate value < <(printf '%s' "$json" | python3 -c '
import json, sys
try:
    d = json.loads(sys.stdin.read())
except ValueError:
    d = {}
print(d.get("code"), d.get("certificate"), d.get("value"))')
  expected=$(optimum "$name")
  # A point not proven optimal (code 7) that is not the optimum is no wrong answer: it says so itself.
  right=$(awk -v v="$value" -v o="$expected" -v c="$code" 'BEGIN {
    if (v == "None" || o == "") { print "-"; exit }
    d = v - o; if (d < 0) d = -d; s = o < 0 ? -o : o; if (s < 1) s = 1
    print (d <= 1e-6 * s) ? "yes" : (c == 7 ? "not yet" : "NO") }')
  other_start=$(date +%s.%N)
  case $name in
    netlib/*) glpsol --mps "$file" -o "$work/glpsol.txt" >/dev/null 2>&1 || true ;;
    *) if command -v cbc >/dev/null; then cbc "$file" -sec "$limit" -solve >/dev/null 2>&1 || true; fi ;;
  esac
  other_end=$(date +%s.%N)
  printf "%-18s %5s %-12s %22s %9s %18s %6s %10s\n" "$name" "$code" "$certificate" "$value" \
    "$(seconds "$start" "$end")" "$expected" "$right" "$(seconds "$other_start" "$other_end")"
done
