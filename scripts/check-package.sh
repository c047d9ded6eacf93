#!/usr/bin/env bash
# Checks the Debian package that `make package` built in BUILD: lintian
# finds no error, the desktop entry and the AppStream metainfo validate, and
# the package unpacked into a scratch root runs: grille --help, a solve of a
# cipher made there, fleissner --help, and a first start of the window that
# makes the user's working folder with the solver and data linked in.
set -euo pipefail
build=${1:-build}
deb=$(ls "$build"/fleissner_*.deb 2>/dev/null | head -n1)
[[ -n "$deb" ]] || { echo "check-package: no package in $build; run make package" >&2; exit 1; }
here=$(cd "$(dirname "$0")/.." && pwd)

step() { echo "check-package: $*"; }

step "lintian $deb"
lintian --fail-on error --tag-display-limit 0 "$deb"

step "desktop-file-validate, appstreamcli validate"
desktop-file-validate "$here/packaging/fleissner.desktop"
appstreamcli validate --no-net --pedantic "$here/packaging/fleissner.metainfo.xml"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg -x "$deb" "$scratch/root"
root=$scratch/root

step "grille --help from the unpacked package"
"$root/usr/bin/grille" --help | grep -q "usage: grille"

step "a solve from the unpacked package"
cd "$scratch"
"$root/usr/bin/grille" random --size 6 --seed 7 > key.txt
plain="vsetkoejenajlepsiedobrejednoduchevec"
cipher=$("$root/usr/bin/grille" encrypt --grille key.txt "$plain")
solved=$("$root/usr/bin/grille" solve --mode bf --trigrams "$root/usr/share/fleissner/data/analyzaSK.txt" "$cipher" |
  tail -n1)
[[ "$solved" == "$plain" ]] || { echo "check-package: solve gave '$solved'" >&2; exit 1; }

step "fleissner --help, --version and a first start from the unpacked package"
"$root/usr/bin/fleissner" --help | grep -q -- "--lang"
"$root/usr/bin/fleissner" --version | grep -q "^fleissner "
mkdir home
HOME=$scratch/home XDG_DATA_HOME= QT_QPA_PLATFORM=offscreen timeout 5 "$root/usr/bin/fleissner" || [[ $? == 124 ]]
folder=$scratch/home/.local/share/fleissner
[[ "$(readlink -f "$folder/zelm.jar")" == "$root/usr/share/fleissner/zelm-exchange" ]] ||
  { echo "check-package: no solver linked into $folder" >&2; exit 1; }
[[ -r "$folder/data/analyzaSK.txt" ]] || { echo "check-package: no statistics in $folder/data" >&2; exit 1; }
step "all good"
