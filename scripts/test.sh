#!/bin/sh
# Installs what is missing, then builds and tests every configuration side by side:
#   build/test   gcc with AddressSanitizer and UndefinedBehaviorSanitizer
#   build/clang  clang with the same sanitizers, and the benchmarks built (not run) so they keep
#                compiling
# both with warnings as errors; every test runs through CTest in each.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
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

configure_and_test test g++ & gcc_run=$!
configure_and_test clang clang++ -DVM_BENCH=ON & clang_run=$!

status=0
for run in "gcc_run:test" "clang_run:clang"; do
  pid=$(eval echo "\$${run%%:*}") name=${run#*:}
  if wait "$pid"; then
    echo "== $name: passed ($(grep -E 'tests passed' "$logs/$name.log" | tail -n 1))"
  else
    echo "== $name: FAILED; the end of build/logs/$name.log:"
    tail -n 80 "$logs/$name.log"
    status=1
  fi
done
exit $status
