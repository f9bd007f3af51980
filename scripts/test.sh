#!/usr/bin/env bash
# Runs every test, installing the Debian packages the build and the tests need first.
#
#   scripts/test.sh           both configurations below, one after the other
#   scripts/test.sh debug     Debug with AddressSanitizer and UndefinedBehaviorSanitizer
#                             and warnings as errors, in build-test/
#   scripts/test.sh release   Release, as the plug-ins ship (the chain's bit-exact output
#                             depends on what the optimiser does), in build-test-release/
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
jobs=$(nproc 2>/dev/null || echo 2)

run() {
  local dir=$1
  shift
  echo "== tests: $dir ($*)"
  scripts/configure.sh "$dir" "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

debug() { run build-test -DCMAKE_BUILD_TYPE=Debug -DOSTRIVAL_SANITIZE=ON -DOSTRIVAL_WERROR=ON; }
release() { run build-test-release -DCMAKE_BUILD_TYPE=Release -DOSTRIVAL_WERROR=ON; }

case "${1:-all}" in
  debug) debug ;;
  release) release ;;
  all) debug && release ;;
  *) echo "scripts/test.sh: unknown configuration '$1' (debug, release or none for both)" >&2; exit 1 ;;
esac
