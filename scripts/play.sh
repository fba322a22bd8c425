#!/bin/sh
# Installs what is missing, builds the game optimised and starts it in a window.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVM_TESTS=OFF -DVM_BENCH=OFF
cmake --build build/release -j"$(nproc)" --target vellmora
exec build/release/vellmora "$@"
