#!/usr/bin/env bash
# Checks that two builds of the game play and look the same: each script below is run with two
# seeds by both autoplay tools, and the outputs (state dumps, events, logs) and the screenshots
# must be byte-identical. For changes meant to leave play alone, such as speed work:
#
#   scripts/same-play.sh OLD_AUTOPLAY NEW_AUTOPLAY
#
# e.g. a build of main and a build of the change, both tools/prospector-autoplay. Prints one line
# per run and exits 1 when any differs (the two runs' files are kept and named).
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 OLD_AUTOPLAY NEW_AUTOPLAY" >&2; exit 2; }
old=$(realpath "$1") new=$(realpath "$2")
work=$(mktemp -d)

# Drops the claw across the field every 1.1-1.3 s, dumping the whole state every fifth throw and
# taking a screenshot every fifteenth:
# a first level from New game, and saved games at levels 7, 15, 30 and 45 (mice, bags, a full
# field), the last throw followed by a bomb.
python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
def throws(count, every):
    text = ""
    for i in range(count):
        text += f"wait {every}\ntap {300 + (i * 137) % 700} 400\n"
        if i % 5 == 4:
            text += "dump\n"
        if i % 15 == 14:
            text += f"screenshot shot{i}.png\n"
    return text
def saved(level):
    return ('pref text OperationSettings {"Level":%d,"TotalScore":0,"TargetScore":0,'
            '"BombCount":3,"IsFirstTime":false}\nframes 30\npress MainMenu/Buttons/ContineButton\n'
            % level)
open(f"{work}/first.txt", "w").write(
    "frames 30\npress MainMenu/Buttons/NewGameButton\n" + throws(40, 1.3) + "dump\napp quit\n")
for level in (7, 15, 30, 45):
    open(f"{work}/level{level}.txt", "w").write(
        saved(level) + throws(45, 1.1) + "key up\nwait 1\ndump\napp quit\n")
PY

status=0
for script in "$work"/*.txt; do
  for seed in 1 5; do
    name=$(basename "$script" .txt)-seed$seed
    for side in old new; do
      mkdir -p "$work/$name.$side"
      # Screenshots land in the run's own folder.
      (cd "$work/$name.$side" && "${!side}" --seed "$seed" --script "$script" >output 2>/dev/null)
    done
    if diff -rq "$work/$name.old" "$work/$name.new" >/dev/null; then
      echo "same: $name"
    else
      echo "DIFFERENT: $name ($work/$name.old, $work/$name.new)"
      status=1
    fi
  done
done
[ $status -eq 0 ] && rm -rf "$work"
exit $status
