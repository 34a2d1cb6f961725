#!/usr/bin/env python3
"""Kills during play and saves: SIGKILLs the autoplay tool at random moments while it plays.

One data folder lives through the whole campaign. Each round starts the tool on it, playing
level after level (every level is won; an application pause mid-level saves too) and kills it
with SIGKILL at a random moment. The folder is then opened by a fresh run of the tool, as a
relaunch would, and checked:
  - no warning that a store or a record is corrupt, unreadable or unusable, no file kept aside;
  - both records read whole (no torn text);
  - the saved level and coins never go back against the last state known written, and they
    move together (a level end writes the level, the bonus and the coins in one commit).
Prints one summary line; exit status 0 when no round found a fault.

usage: scripts/campaign-kills.py [--kills N] [--tool PATH] [--seed N] [--keep]
"""
import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTINUE = "MainMenu/Buttons/ContineButton"
WIN_NEXT = "Hud/PopupMenu/LevelComplete/Win/Card/Next"
SHOP_NEXT = "ShopCanvas/NextLevel"
PAUSE_RESUME = "PauseMenu/Card/Resume"  # an application pause mid-level opens the pause menu
SEED_RECORD = ('{"Level":1,"TotalScore":1000000,"TargetScore":0,"BombCount":0,'
               '"IsFirstTime":false}')
BAD_WORDS = ("corrupt", "unreadable", "unusable", "no usable", "moved aside", "out of range")

PLAY = "\n".join(
    ["ads interstitial none", "ads video none", "frames 120", "press " + CONTINUE]
    + ["wait 30", "app pause", "app resume", "frames 2", "press " + PAUSE_RESUME, "wait 34",
       "press " + WIN_NEXT, "wait 3",
       "press " + SHOP_NEXT] * 40) + "\n"


def relaunch(tool, data):
    """What a relaunch sees: the log lines of opening the store, and the stored values."""
    run = subprocess.run([tool, "--data-dir", data], input=b"dump\n",
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, check=False)
    logs, prefs = [], None
    for line in run.stdout.decode("utf-8", "replace").splitlines():
        try:
            entry = json.loads(line)
        except ValueError:  # a sanitizer's report, a crash message
            logs.append({"level": "error", "text": "not JSON: " + line[:200]})
            continue
        if "log" in entry:
            logs.append(entry["log"])
        elif "dump" in entry:
            prefs = entry["dump"]["prefs"]
    return run.returncode, logs, prefs


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--kills", type=int, default=300)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", action="store_true", help="keep the data folder")
    parser.add_argument(
        "--tool", default=os.path.join(ROOT, "build/dev/tools/prospector-autoplay"))
    args = parser.parse_args()
    rng = random.Random(args.seed)
    folder = tempfile.mkdtemp(prefix="prospector-kills-")
    data = os.path.join(folder, "data")
    script = os.path.join(folder, "play.txt")
    with open(script, "w") as f:
        f.write(PLAY)
    started = time.monotonic()
    faults = []
    # The first run writes the starting progress and ends normally.
    subprocess.run([args.tool, "--data-dir", data],
                   input=("pref text OperationSettings %s\napp quit\n" % SEED_RECORD).encode(),
                   stdout=subprocess.DEVNULL, check=True)
    last = (1, 0)  # (level, coins) known written
    moved = 0
    for round_number in range(args.kills):
        tool = subprocess.Popen(
            [args.tool, "--seed", str(rng.randrange(1 << 32)), "--data-dir", data,
             "--script", script], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Start-up takes some 0.1 s and a level some 0.2 s: kills land in start-up, in play,
        # in the pauses' saves and at level ends.
        time.sleep(rng.uniform(0, 1.5))
        tool.send_signal(signal.SIGKILL)
        tool.wait()
        status, logs, prefs = relaunch(args.tool, data)
        where = "round %d" % round_number

        def fault(text):
            faults.append("%s: %s" % (where, text))

        if status != 0 or prefs is None:
            fault("the relaunch ended with status %d" % status)
            break
        for log in logs:
            if log["level"] in ("warning", "error") and any(
                    word in log["text"] for word in BAD_WORDS + ("not JSON",)):
                fault(log["text"])
        aside = [name for name in os.listdir(data) if ".corrupt-" in name or ".blocked-" in name]
        aside += [key for key in prefs if ".unreadable-" in key]
        if aside:
            fault("kept aside: %s" % ", ".join(aside))
        try:
            progress = json.loads(prefs.get("OperationSettings", "{}"))
            json.loads(prefs.get("UserSettings", "{}"))
        except ValueError as error:
            fault("a record is torn: %s" % error)
            break
        now = (progress.get("Level", 1), prefs.get("Coins", 0))
        if now[0] < last[0] or now[1] < last[1]:
            fault("went back from level %d, coins %d to level %d, coins %d" % (last + now))
        elif (now[0] > last[0]) != (now[1] > last[1]):
            fault("level and coins moved apart: level %d->%d, coins %d->%d"
                  % (last[0], now[0], last[1], now[1]))
        moved += now != last
        last = now
        if len(faults) >= 10:
            break
    elapsed = time.monotonic() - started
    print("kills: %d rounds in %.0f s, %d moved the saved state, reached level %d with %d coins: %s"
          % (round_number + 1, elapsed, moved, last[0], last[1],
             "; ".join(faults) if faults else "no fault"))
    if args.keep or faults:
        print("data folder kept: " + data)
    else:
        shutil.rmtree(folder, ignore_errors=True)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
