#!/bin/sh
# Installs the Debian packages the game needs to build, test and run, where they are missing.
#   scripts/install-deps.sh [web]   web: also what the browser build and its tests need
set -eu
PACKAGES="build-essential cmake pkg-config libsdl2-dev libstb-dev fonts-dejavu-core nlohmann-json3-dev
libgtest-dev libgmock-dev googletest libbenchmark-dev libcairo2-dev xvfb xauth xdotool imagemagick
clang"
# The browser build: Debian's emscripten, chromium to test the page in, and node with npm for the
# tests' one package (a node installed another way brings its own npm and is kept).
if [ "${1:-}" = web ]; then
  PACKAGES="$PACKAGES emscripten chromium"
  command -v node >/dev/null 2>&1 || PACKAGES="$PACKAGES nodejs"
  command -v npm >/dev/null 2>&1 || PACKAGES="$PACKAGES npm"
fi
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
