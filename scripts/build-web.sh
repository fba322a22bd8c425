#!/bin/sh
# Builds the browser build into build/web (the site in build/web/site) with Debian's emscripten.
# Run by scripts/web.sh and scripts/test.sh once the packages are installed.
set -eu
cd "$(dirname "$0")/.."
# Debian's emcc needs the system's node modules for its optimizer.
export NODE_PATH=/usr/share/nodejs
# Its cache of compiled system libraries lives with the package; a user who cannot write there
# works on a copy of it in the build folder.
cache=/usr/share/emscripten/cache
if [ -z "${EM_CACHE:-}" ] && [ ! -w "$cache" ]; then
  [ -d build/emscripten-cache ] || { mkdir -p build && cp -r "$cache" build/emscripten-cache; }
  export EM_CACHE="$PWD/build/emscripten-cache"
fi
emcmake cmake -S . -B build/web -DCMAKE_BUILD_TYPE=Release -DVM_WERROR=ON >/dev/null
cmake --build build/web -j"${VM_JOBS:-$(nproc)}"
