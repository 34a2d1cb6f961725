#!/usr/bin/env bash
# Builds Release and prints the performance table: each figure, its reference and the ratio
# (docs/performance.md says how to read it). Run by hand on a quiet machine; nothing here is
# part of the test suite.
#
#   scripts/bench.sh [--runs N]     (N: runs of each whole-process figure, default 10)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=10
[ "${1:-}" = "--runs" ] && runs=$2

# Release is built without -Werror: GCC 12 at -O3 warns falsely (-Wrestrict) inside
# std::string; the warning-clean builds are the RelWithDebInfo and sanitizer ones.
# Its own folder: scripts/play.sh configures build/release for RelWithDebInfo, and sharing one
# would rebuild everything each time the other runs.
dir=build/bench
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" --target prospector-autoplay prospector-bench prospector_content >/dev/null
autoplay=$dir/tools/prospector-autoplay
bench=$dir/tools/prospector-bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bench" --benchmark_filter='BM_(LevelFrame|DrawnFrame|SpawnerFill|HeadlessShutdown)' \
  --benchmark_out="$work/bench.json" --benchmark_out_format=json >/dev/null 2>&1

python3 - "$autoplay" "$work" "$runs" <<'EOF'
import json, os, resource, statistics, subprocess, sys, time
autoplay, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])

def script(name, text):
    path = os.path.join(work, name)
    with open(path, "w") as f:
        f.write(text)
    return path

# Thirty menu frames bring up the main menu; the press loads the level at the next frame.
level60 = script("level60.txt", "frames 30\npress MainMenu/Buttons/NewGameButton\nwait 60\napp quit\n")
first = script("first.txt", "frames 30\npress MainMenu/Buttons/NewGameButton\nframes 1\ndraw\napp quit\n")
busy = script("busy.txt",
              'pref text OperationSettings {"Level":30,"TotalScore":0,"TargetScore":0,'
              '"BombCount":0,"IsFirstTime":false}\nframes 30\npress MainMenu/Buttons/ContineButton\n'
              + "".join(f"wait 2\ntap 640 {300 + 40 * i}\nscreenshot {work}/busy{i}.png\n"
                        for i in range(5)) + "app quit\n")

def run(path, until=None):
    """Wall seconds of a whole run and, with `until`, of exec to the first line holding it."""
    data = os.path.join(work, "data")
    subprocess.run(["rm", "-rf", data])
    start = time.perf_counter()
    p = subprocess.Popen([autoplay, "--data-dir", data, "--script", path],
                         stdout=subprocess.PIPE, text=True)
    seen = None
    for line in p.stdout:
        if until and seen is None and until in line:
            seen = time.perf_counter() - start
    p.wait()
    return time.perf_counter() - start, seen

def median(values):
    return statistics.median(values)

run(level60)  # warm the page cache
level_wall = median([run(level60)[0] for _ in range(runs)])
first_frame = median([run(first, '"drawn"')[1] for _ in range(runs)])
run(busy)
peak_kb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss  # the largest child so far

with open(os.path.join(work, "bench.json")) as f:
    benches = {b["name"]: b for b in json.load(f)["benchmarks"]}
def b(prefix):
    return next(v for k, v in benches.items() if k.startswith(prefix))

rows = []
def row(figure, value, reference, ratio, goal):
    rows.append((figure, value, reference, ratio, goal))

row("a 60 s level headless, whole process", f"{level_wall * 1e3:.0f} ms wall",
    "60 s of real time", f"{60 / level_wall:.0f}x real time", ">= 1000x")
for arg, what in ((1, "level 1"), (30, "level 30, full field")):
    f = b(f"BM_LevelFrame/{arg}/")
    us = f["cpu_time"]
    row(f"a frame without drawing, {what} ({int(f['goods'])} goods)", f"{us:.1f} us",
        "1/60 s of real time", f"{1e6 / 60 / us:.0f}x real time",
        ">= 2000x (full field)" if arg == 30 else "")
row("exec to the first frame that shows level 1", f"{first_frame * 1e3:.1f} ms",
    "goal 30 ms", f"{0.030 / first_frame:.2f} of goal", ">= 1")
d = b("BM_DrawnFrame")
row("a drawn frame, level 30, software renderer", f"{d['game_ms']:.2f} ms",
    f"bare SDL loop {d['bare_ms_ref']:.2f} ms", f"{d['game_ms'] / d['bare_ms_ref']:.2f}x",
    "<= 1.25x")
for budget in (6500, 44000):
    s = b(f"BM_SpawnerFill/{budget}/")
    ms = s["real_time"]
    row(f"filling a level-30 field, budget {budget} ({s['goods']:.0f} placed)", f"{ms:.2f} ms",
        "goal 1 ms", f"{1 / ms:.3f} of goal", ">= 1")
sd = b("BM_HeadlessShutdown")
row("closing a headless run (world, audio, SDL)", f"{sd['real_time']:.1f} ms",
    "goal: no waiting", f"{sd['real_time']:.1f} ms over", "~0")
row("peak memory, level 30 with 5 screenshots", f"{peak_kb / 1024:.0f} MB", "goal 80 MB",
    f"{peak_kb / 1024 / 80:.2f} of goal", "<= 1")

cpu = next((l.split(":", 1)[1].strip() for l in open("/proc/cpuinfo") if l.startswith("model name")), "?")
print(f"machine: {os.cpu_count()} cores, {cpu}; load average {os.getloadavg()[0]:.1f}")
widths = [max(len(r[i]) for r in rows + [("figure", "measured", "reference", "ratio", "goal")])
          for i in range(5)]
for r in [("figure", "measured", "reference", "ratio", "goal")] + rows:
    print("| " + " | ".join(c.ljust(w) for c, w in zip(r, widths)) + " |")
EOF
