#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window. Without a display it
# builds the headless tool instead and says how to run it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPROSPECTOR_TESTS=OFF >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cmake --build build/release --target prospector-autoplay prospector_content
  cat <<'MSG'
No display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so the game cannot open its
window. It runs headless from a script instead:

  build/release/tools/prospector-autoplay --script FILE

The script language is described in docs/autoplay.md.
MSG
  exit 0
fi
cmake --build build/release --target prospector prospector_content
exec build/release/game/app/prospector
