#!/usr/bin/env bash
# Runs every fuzz target of a fuzzing build for SECONDS each, one after the
# other, from the corpus it has grown so far and the committed seeds, and
# prints a table of executions and coverage (libFuzzer's edge count "cov"
# and feature count "ft"). The full logs stay in BUILD/fuzz-long/.
set -euo pipefail
build=${1:?usage: fuzz-long.sh FUZZ_BUILD SECONDS}
seconds=${2:-600}
table="$build/fuzz_targets.tsv"
[[ -r "$table" ]] || { echo "fuzz-long: $table is missing; configure with -DGRILLE_FUZZ=ON" >&2; exit 1; }
# Absolute: a target may change its working folder (the exchange file lies
# in the working folder).
logs="$(realpath "$build")/fuzz-long"
mkdir -p "$logs"

results=()
failed=0
while IFS=$'\t' read -r name binary max_len found seeds; do
  [[ -n "$name" ]] || continue
  echo "fuzz-long: $name for $seconds s (inputs up to $max_len bytes)"
  log="$logs/$name.log"
  status=0
  timeout $((seconds + 120)) "$binary" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$logs/$name-" "$found" "$seeds" > "$log" 2>&1 || status=$?
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' | tail -1 || true)
  last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
  cov=$(grep -o 'cov: [0-9]*' <<< "$last" | grep -o '[0-9]*' || true)
  ft=$(grep -o 'ft: [0-9]*' <<< "$last" | grep -o '[0-9]*' || true)
  corpus=$(grep -o 'corp: [0-9]*/[0-9]*[a-zA-Z]*' <<< "$last" | cut -d' ' -f2 || true)
  verdict=clean
  if ((status != 0)); then verdict="FAILED (exit $status, see $log)"; failed=1; fi
  results+=("$(printf '%-22s %12s %8s %8s %14s  %s' "$name" "${runs:-?}" "${cov:-?}" "${ft:-?}" "${corpus:-?}" "$verdict")")
done < "$table"

printf '\n%-22s %12s %8s %8s %14s  %s\n' target executions cov ft corpus result
printf '%s\n' "${results[@]}"
exit $failed
