#!/usr/bin/env bash
# The solver's accuracy and speed table (bench/solver_accuracy): for each
# grid size, language, search and scoring, random grilles over held-back
# text, the share solved exactly and the median and worst time.
#   scripts/bench-solver.sh [BUILD] [OPTIONS...]    (or BENCH_ARGS="..." make bench-solver)
# With no options it runs the classic table (50 texts per row, sizes 4 to
# 15, letters only, the exhaustive search up to 8 with statistics and up to
# 6 with the dictionary: about a quarter of an hour on two cores), then the
# rows of text as people type it, of other tools' conventions and of grids
# beyond the window's (BENCH_TRIALS texts per row, default 20: about two
# hours more). BENCH_PARTS=classic or BENCH_PARTS=typed,conventions,large
# runs only some parts. 'solver_accuracy --help' lists the options; options
# given here go to every part.
set -euo pipefail
build=${1:-build}
shift || true
here=$(cd "$(dirname "$0")/.." && pwd)
program="$build/bench/solver_accuracy"
if [[ ! -x "$program" ]]; then
  echo "bench-solver: $program is not built yet (make build)" >&2
  exit 1
fi
parts=${BENCH_PARTS:-classic,typed,conventions,large}
trials=${BENCH_TRIALS:-20}
run() {
  # shellcheck disable=SC2086
  "$program" --samples "$here/bench/samples" --data "$here/data" --words "$build/run/data" "$@" ${BENCH_ARGS:-}
}
heuristic=(--modes hc --scores trigrams --trials "$trials" --seconds 5)
if [[ $parts == *classic* ]]; then
  run --bf-up-to 8 --bf-dictionary-up-to 6 "$@"
fi
if [[ $parts == *typed* ]]; then
  # Capitals, spaces and punctuation, filling the grid or 70 to 90 % of it.
  run "${heuristic[@]}" --sizes 6-15 --text typed "$@"
  run "${heuristic[@]}" --sizes 6-15 --text typed --fill 0.7-0.9 "$@"
fi
if [[ $parts == *conventions* ]]; then
  # Other tools' conventions, given to the solver and found by it.
  for size in 8 12 15; do
    run "${heuristic[@]}" --sizes $size --convention write "$@"
    run "${heuristic[@]}" --sizes $size --turn ccw "$@"
    run "${heuristic[@]}" --sizes $size --convention write --any "$@"
    run "${heuristic[@]}" --sizes $size --turn ccw --any "$@"
  done
fi
if [[ $parts == *large* ]]; then
  # Grids beyond the window's: typed text in 10 s, and the 400 English
  # letters of a 20 x 20 grid written into the holes in a minute.
  run --modes hc --scores trigrams --trials "$trials" --seconds 10 --sizes 16-16 --text typed "$@"
  for size in 25 30; do
    run --modes hc --scores trigrams --trials "$trials" --seconds 20 --sizes $size --text typed "$@"
  done
  run --modes hc --scores trigrams --trials "$trials" --seconds 60 --sizes 20 --languages en --convention write "$@"
fi
