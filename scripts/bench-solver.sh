#!/usr/bin/env bash
# The solver's accuracy and speed table (bench/solver_accuracy): for each
# grid size, language, search and scoring, random grilles over held-back
# text, the share solved exactly and the median and worst time.
#   scripts/bench-solver.sh [BUILD] [OPTIONS...]    (or BENCH_ARGS="..." make bench-solver)
# With no options it runs 50 texts per row, sizes 4 to 15, the exhaustive
# search up to 8 with statistics and up to 6 with the dictionary: about a
# quarter of an hour on two cores (16 minutes here). 'solver_accuracy --help' lists the options.
set -euo pipefail
build=${1:-build}
shift || true
here=$(cd "$(dirname "$0")/.." && pwd)
program="$build/bench/solver_accuracy"
if [[ ! -x "$program" ]]; then
  echo "bench-solver: $program is not built yet (make build)" >&2
  exit 1
fi
# shellcheck disable=SC2086
exec "$program" --samples "$here/bench/samples" --data "$here/data" --words "$build/run/data" \
  --bf-up-to 8 --bf-dictionary-up-to 6 ${BENCH_ARGS:-} "$@"
