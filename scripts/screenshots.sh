#!/bin/sh
# Makes the README's pictures, docs/screenshots/menu.png and level.png at 1280x720, with the
# headless autoplay tool of a build: scripts/screenshots.sh [BUILD_DIR] (default build/dev).
# A fixed seed and a fresh data folder give the same pictures on every run.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build/dev"}
autoplay="$build/tools/prospector-autoplay"
out="$here/docs/screenshots"
[ -x "$autoplay" ] || { echo "no $autoplay: build the project first" >&2; exit 1; }
mkdir -p "$out"
"$autoplay" --seed 7 --size 1280x720 >/dev/null <<SCRIPT
ads interstitial none
wait 1
screenshot $out/menu.png
SCRIPT
# The first-time hint is switched off, and one throw is on its way down.
"$autoplay" --seed 7 --size 1280x720 >/dev/null <<SCRIPT
pref int firstimeimage 1
ads interstitial none
wait 1
press MainMenu/Buttons/NewGameButton
wait 4
tap 700 500
wait 1
screenshot $out/level.png
SCRIPT
echo "wrote $out/menu.png and $out/level.png"
