#!/usr/bin/env bash
# Installs the Debian packages the game needs, and only those that are missing.
#   scripts/install-deps.sh          what building and playing the game needs
#   scripts/install-deps.sh --tests  that, and what the tests, the format check and the
#                                    benchmarks need too (clang-format, GoogleTest, benchmark,
#                                    and the validators of the installed desktop files)
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libbox2d-dev nlohmann-json3-dev fonts-dejavu-core
)
case "${1:-}" in
  --tests) packages+=(clang-format libgtest-dev libgmock-dev libbenchmark-dev desktop-file-utils appstream) ;;
  "") ;;
  *) echo "install-deps: unknown option '$1' (expected --tests or nothing)" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
