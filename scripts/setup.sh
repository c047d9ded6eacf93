#!/usr/bin/env bash
# Installs every Debian package the project needs. Idempotent: when all of
# them are present it only asks dpkg and returns at once.
set -euo pipefail

packages=(
  # toolchain
  g++ cmake ninja-build make pkg-config
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # fuzzing
  clang-14 libclang-rt-14-dev
  # the window
  qt6-base-dev libgl-dev fonts-liberation2 qt6-translations-l10n
  # running the window without a display
  xvfb xauth xdotool
  # word lists for the solver's dictionary scoring
  aspell aspell-sk wamerican
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
  echo "setup: missing packages: ${missing[*]}; run 'make test' as root or install them" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
