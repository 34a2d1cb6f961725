#!/usr/bin/env python3
"""Soak: plays many levels in one run of the autoplay tool and fails if objects or memory grow.

Every level is won (the stored total starts above every target it will meet), then the shop
is shown; at each shop stop the tool's `stats` line gives the live objects, their components
and the resident memory. After a warm-up the counts must stay as they were and the memory may
not grow beyond a small margin. Prints one summary line; exit status 0 when nothing grew.

usage: scripts/campaign-soak.py [--levels N] [--tool PATH] [--seed N]
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTINUE = "MainMenu/Buttons/ContineButton"
WIN_NEXT = "Hud/PopupMenu/LevelComplete/Win/Card/Next"
SHOP_NEXT = "ShopCanvas/NextLevel"
WARM_UP = 5  # shop stops before the baseline: caches, pools and fonts fill up first
RSS_MARGIN_KIB = 8 * 1024


def level_script(levels):
    lines = [
        "pref text OperationSettings "
        '{"Level":1,"TotalScore":1000000,"TargetScore":0,"BombCount":0,"IsFirstTime":false}',
        "ads interstitial none",
        "ads video none",
        "frames 120",
        "press " + CONTINUE,
    ]
    for _ in range(levels):
        # A level lasts 60 s and its end card comes at once; 64 s leaves room for the intro.
        lines += ["wait 64", "press " + WIN_NEXT, "wait 3", "stats", "press " + SHOP_NEXT]
    lines += ["wait 1", "app quit"]
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--levels", type=int, default=500)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument(
        "--tool", default=os.path.join(ROOT, "build/dev/tools/prospector-autoplay"))
    args = parser.parse_args()
    if args.levels < WARM_UP + 2:
        parser.error("--levels must be at least %d" % (WARM_UP + 2))

    folder = tempfile.mkdtemp(prefix="prospector-soak-")
    started = time.monotonic()
    try:
        script = os.path.join(folder, "script.txt")
        with open(script, "w") as f:
            f.write(level_script(args.levels))
        data = os.path.join(folder, "data")
        # Under AddressSanitizer freed memory waits in a quarantine that would read as growth.
        env = dict(os.environ)
        env.setdefault("ASAN_OPTIONS", "quarantine_size_mb=0")
        run = subprocess.run(
            [args.tool, "--seed", str(args.seed), "--data-dir", data, "--script", script],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, check=False, env=env)
        stats, errors, won, warnings, strangers = [], [], 0, [], []
        for line in run.stdout.decode("utf-8", "replace").splitlines():
            try:
                entry = json.loads(line)
            except ValueError:
                strangers.append(line)  # a sanitizer's report, a crash message
                continue
            if "stats" in entry:
                stats.append(entry["stats"])
            elif "error" in entry:
                errors.append(entry["error"])
            elif entry.get("analytics", {}).get("event") == "Game_Complete":
                won += 1
            elif entry.get("log", {}).get("level") in ("warning", "error"):
                warnings.append(entry["log"]["text"])
        faults = []
        if run.returncode != 0:
            faults.append("status %d" % run.returncode)
        if strangers:
            faults.append("%d lines not JSON, first: %s" % (len(strangers), strangers[0][:200]))
        if errors:
            faults.append("%d script errors, first: %s" % (len(errors), errors[0]))
        if warnings:
            faults.append("%d warnings, first: %s" % (len(warnings), warnings[0]))
        if won != args.levels or len(stats) != args.levels:
            faults.append("%d levels won, %d shop stops of %d" % (won, len(stats), args.levels))
        summary = "no stats"
        if len(stats) > WARM_UP:
            base, last = stats[WARM_UP], stats[-1]
            for key in ("objects", "components", "scenes"):
                grown = max(s[key] for s in stats[WARM_UP:])
                if grown > base[key]:
                    faults.append("%s grew from %d to %d" % (key, base[key], grown))
            if last["rss_kib"] > base["rss_kib"] + RSS_MARGIN_KIB:
                faults.append("resident memory grew from %d to %d KiB"
                              % (base["rss_kib"], last["rss_kib"]))
            summary = ("objects %d->%d, components %d->%d, rss %d->%d KiB, peak %d KiB"
                       % (base["objects"], last["objects"], base["components"],
                          last["components"], base["rss_kib"], last["rss_kib"],
                          last["peak_rss_kib"]))
        print("soak: %d levels in %.0f s, %s: %s"
              % (args.levels, time.monotonic() - started, summary,
                 "; ".join(faults) if faults else "nothing grew"))
        return 1 if faults else 0
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
