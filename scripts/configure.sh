#!/usr/bin/env bash
# scripts/configure.sh <build folder> [cmake options...]
# Configures a build folder. A configuration that fails leaves no cache behind,
# so the next run starts clean instead of tripping over half-found dependencies.
set -euo pipefail
dir=$1
shift
if ! cmake -S "$(dirname "$0")/.." -B "$dir" "$@"; then
  rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  echo "scripts/configure.sh: configuring $dir failed (see above)" >&2
  exit 1
fi
