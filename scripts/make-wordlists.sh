#!/usr/bin/env bash
# Writes the solver's word lists, one word a line, into the folder given:
# slovnikSK.txt from Debian's aspell-sk (every form the dictionary expands
# to) and slovnikEN.txt from wamerican. Run by the build.
set -euo pipefail
out=${1:?usage: make-wordlists.sh FOLDER}
mkdir -p "$out"
if ! command -v aspell >/dev/null || ! aspell dump dicts | grep -qx sk; then
  echo "make-wordlists: aspell with the Slovak dictionary is missing; run scripts/setup.sh" >&2
  exit 1
fi
if [[ ! -r /usr/share/dict/american-english ]]; then
  echo "make-wordlists: /usr/share/dict/american-english is missing (wamerican); run scripts/setup.sh" >&2
  exit 1
fi
aspell -d sk --encoding=utf-8 dump master | aspell -l sk --encoding=utf-8 expand | tr ' ' '\n' |
  LC_ALL=C sort -u | grep -v '^$' > "$out/slovnikSK.txt.part"
mv "$out/slovnikSK.txt.part" "$out/slovnikSK.txt"
LC_ALL=C sort -u /usr/share/dict/american-english > "$out/slovnikEN.txt.part"
mv "$out/slovnikEN.txt.part" "$out/slovnikEN.txt"
