#!/usr/bin/env bash
# Runs every benchmark binary the build made, each repeated so that medians
# can be read side by side.
set -euo pipefail
build=${1:-build}
found=0
for b in "$build"/bench/*_bench; do
  [[ -x "$b" ]] || continue
  found=1
  echo "== $(basename "$b")"
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done
((found)) || echo "bench: no benchmarks built"
