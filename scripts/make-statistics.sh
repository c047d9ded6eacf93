#!/usr/bin/env bash
# Rebuilds the committed letter statistics (data/analyzaSK.txt, analyzaEN.txt)
# and the benchmark's held-back samples (bench/samples/) from the corpora.
# The statistics see the first 80,000 lines of each corpus; the samples are
# taken from the lines after those, so the benchmark never solves text that
# the statistics were built from. Both go through `clean` first: the corpus
# text has typographic quotes and a space before punctuation, which people
# do not type.
#   scripts/make-statistics.sh [BUILD] [CORPUS_DIR]
set -euo pipefail
build=${1:-build}
corpus=${2:-/work/shared/corpus}
here=$(cd "$(dirname "$0")/.." && pwd)
grille="$build/cli/grille"
seen=80000
clean() {
  sed -E "s/ ”/”/g; s/“ /“/g; s/[’‘]/'/g; s/[“”„]/\"/g; s/[[:space:]]+/ /g; s/ ([,.;:!?)])/\1/g; s/^ //; s/ $//"
}
declare -A files=([SK]=sk-interface-strings.txt [EN]=en-world-english-bible.txt)
for lang in SK EN; do
  source_file="$corpus/${files[$lang]}"
  head -n "$seen" "$source_file" | clean | "$grille" stats --order 4 --min-count 2 --output "$here/data/analyza$lang.txt" -
  # About 120 kB of whole lines right after the part the statistics saw
  # (head closes the pipe early on purpose).
  set +o pipefail
  tail -n +"$((seen + 1))" "$source_file" | clean | head -c 120000 | sed '$d' > "$here/bench/samples/${lang,,}.txt"
  set -o pipefail
done
