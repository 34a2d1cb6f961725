#!/usr/bin/env bash
# Installs the build into a fresh prefix, checks the desktop files there, then runs the
# INSTALLED prospector-autoplay, and a copy unpacked into one folder, and checks that each reads
# its own content and data, not the build tree's (which it would fall back to).
#   install_test.sh CMAKE BUILD_DIR APP_ID
set -euo pipefail
cmake_cmd=$1 build=$2 app_id=$3

# Resolved, as the game resolves its own executable's folder, so the paths it names match.
work=$(mktemp -d "${TMPDIR:-/tmp}/prospector-install-XXXXXX")
work=$(cd "$work" && pwd -P)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "install test: $*" >&2; exit 1; }

"$cmake_cmd" --install "$build" --prefix "$prefix" >/dev/null

share=$prefix/share
for f in bin/prospector bin/prospector-autoplay \
         share/prospector/content/pictures.json share/prospector/content/sounds.json \
         share/prospector/content/pictures/app_icon.png share/prospector/content/sounds/tick.wav \
         share/prospector/data/goods.json share/prospector/data/items.json \
         share/prospector/data/ads.json \
         "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml"; do
  [ -s "$prefix/$f" ] || fail "missing or empty: $f"
done
[ -x "$prefix/bin/prospector" ] && [ -x "$prefix/bin/prospector-autoplay" ] ||
  fail "the installed programs are not executable"
[ ! -e "$share/prospector/content/contact_sheet.png" ] || fail "the contact sheet was installed"

# Every icon is a PNG of its folder's size (width and height are big-endian at bytes 16..23).
for size in 16 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [ -s "$icon" ] || fail "missing icon: $icon"
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$icon is ${w}x${h}, not ${size}x${size}"
done

# scripts/install-deps.sh --tests brings both validators.
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is missing (run scripts/install-deps.sh --tests)"
done
desktop-file-validate "$share/applications/$app_id.desktop" || fail "the .desktop entry is invalid"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" >"$work/appstream.txt" 2>&1 ||
  { cat "$work/appstream.txt" >&2; fail "the metainfo is invalid"; }

autoplay() {  # autoplay PROGRAM SCRIPT_TEXT OUTPUT_FILE: from a folder of its own
  printf '%s\n' "$2" >"$work/script.txt"
  (cd "$work" && "$1" --script "$work/script.txt") >"$3"
}

# The installed game starts, draws its menu and reports nothing wrong.
status=0
autoplay "$prefix/bin/prospector-autoplay" "wait 2
screenshot $work/shot.png" "$work/run.jsonl" || status=$?
[ "$status" -eq 0 ] || { cat "$work/run.jsonl" >&2; fail "the installed tool exited with $status"; }
[ -s "$work/shot.png" ] || fail "no screenshot"
! grep -E '"level":"(error|warning)"|"error":' "$work/run.jsonl" ||
  fail "the installed game logged errors or warnings"

# An unpacked folder keeps content/ and data/ beside the program.
flat=$work/flat
mkdir "$flat"
cp "$prefix/bin/prospector-autoplay" "$flat/"
cp -r "$share/prospector/content" "$share/prospector/data" "$flat/"

# Each copy reads its own files: spoil them and the game names the spoilt path (it would
# quietly use the build tree's if it did not look there).
expect_reads() {  # expect_reads PROGRAM CONTENT_DIR DATA_DIR
  printf '{' >"$2/pictures.json"
  autoplay "$1" "wait 1" "$work/spoilt_content.jsonl" || true
  grep -qF "Malformed picture manifest '$2/pictures.json'" "$work/spoilt_content.jsonl" ||
    fail "$1 did not read the content in $2"
  rm "$3/items.json"
  autoplay "$1" "wait 1" "$work/spoilt_data.jsonl" || true
  grep -qF "$3/items.json" "$work/spoilt_data.jsonl" || fail "$1 did not read the data in $3"
}
expect_reads "$prefix/bin/prospector-autoplay" "$share/prospector/content" "$share/prospector/data"
expect_reads "$flat/prospector-autoplay" "$flat/content" "$flat/data"
echo "install test: ok ($prefix)"
