#!/bin/sh
# Installs what is missing, then builds and tests every configuration side by side:
#   build/test   gcc with AddressSanitizer and UndefinedBehaviorSanitizer
#   build/clang  clang with the same sanitizers, and the benchmarks built (not run) so they keep
#                compiling
#   build/web    the browser build (emscripten), played in headless Chromium through
#                playwright-core (tests/web), with build/test's scenario runner for the frames
#                both must draw alike
# all with warnings as errors; every native test runs through CTest in its build.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh web
jobs=$(nproc)
logs=build/logs
mkdir -p "$logs"

# configure_and_test NAME CXX [CMAKE_OPTION...]: builds build/NAME and runs its tests; output goes
# to build/logs/NAME.log.
configure_and_test() {
  name=$1 cxx=$2
  shift 2
  {
    cmake -S . -B "build/$name" -DCMAKE_BUILD_TYPE=Debug -DVM_SANITIZE=ON -DVM_WERROR=ON \
      -DCMAKE_CXX_COMPILER="$cxx" "$@" &&
      cmake --build "build/$name" -j"$jobs" &&
      ctest --test-dir "build/$name" --output-on-failure -j"$jobs"
  } >"$logs/$name.log" 2>&1
}

# The browser build and the tests' node package (pinned by package-lock.json).
build_web() {
  { VM_JOBS=$jobs scripts/build-web.sh && npm ci --no-audit --no-fund; } >"$logs/web.log" 2>&1
}

configure_and_test test g++ & gcc_run=$!
configure_and_test clang clang++ -DVM_BENCH=ON & clang_run=$!
build_web & web_build=$!

# report NAME: the outcome of a configuration, from the status in $?.
status=0
report() {
  if [ "$1" -eq 0 ]; then
    echo "== $2: passed ($(grep -E 'tests passed|^# pass' "$logs/$2.log" | tail -n 1))"
  else
    echo "== $2: FAILED; the end of build/logs/$2.log:"
    tail -n 80 "$logs/$2.log"
    status=1
  fi
}

# The browser tests start once the web build and build/test's runner are there; clang goes on.
gcc_ok=0 web_ok=0
wait "$gcc_run" || gcc_ok=$?
report "$gcc_ok" test
wait "$web_build" || web_ok=$?
if [ "$web_ok" -eq 0 ]; then
  if [ -x build/test/vellmora-sim ]; then
    VM_SITE=build/web/site VM_SIM=build/test/vellmora-sim node --test tests/web/ >>"$logs/web.log" 2>&1 || web_ok=$?
  else
    echo "no scenario runner in build/test: the browser tests cannot run" >>"$logs/web.log"
    web_ok=1
  fi
fi
report "$web_ok" web
clang_ok=0
wait "$clang_run" || clang_ok=$?
report "$clang_ok" clang
exit $status
