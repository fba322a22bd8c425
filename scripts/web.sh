#!/bin/sh
# Installs what is missing, builds the game for the browser (build/web) and serves it on
# 127.0.0.1; open the address it prints. A port may be given: scripts/web.sh 8080
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh web
scripts/build-web.sh
exec node scripts/serve.mjs build/web/site "${1:-0}"
