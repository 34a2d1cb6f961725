#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPROSPECTOR_TESTS=OFF >/dev/null
cmake --build build/release --target prospector prospector_content
exec build/release/game/app/prospector
