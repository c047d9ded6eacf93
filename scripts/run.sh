#!/usr/bin/env bash
# Starts the tool in the working folder that the build prepares: the tool
# reads and writes out.txt, zelm.jar and data/ relative to it.
set -euo pipefail
build=${1:-build}
run_dir="$build/run"
program="$build/ui/fleissner"
if [[ ! -x "$program" ]]; then
  echo "run: $program is not built yet" >&2
  exit 1
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "run: no display here; start it under a virtual one: cd $run_dir && xvfb-run -a ../ui/fleissner" >&2
  exit 1
fi
mkdir -p "$run_dir"
cd "$run_dir"
exec ../ui/fleissner
