#!/usr/bin/env bash
# Builds the three plug-ins, the host tools and the benchmarks in Release into build/
# (installing the Debian packages they need first), then renders the example through
# the "Vocal" preset of the VST3 build and the "BusGlue" preset of the VST2 build, into
# files beside the example. The tests are built by scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build
jobs=$(nproc 2>/dev/null || echo 2)

scripts/configure.sh build -DCMAKE_BUILD_TYPE=Release -DOSTRIVAL_TESTS=OFF -DOSTRIVAL_BENCH=ON
cmake --build build -j "$jobs" --target \
  Ostrival-vst3 Ostrival-vst2 Ostrival-aax ostrival-host ostrival-make-example bench_engine bench_dsp

host=build/tools/ostrival-host
example=examples/drums-and-voice.wav
vocal=examples/drums-and-voice.vocal-vst3.wav
busglue=examples/drums-and-voice.busglue-vst2.wav
"$host" build/Ostrival.vst3 --preset Vocal --input "$example" --output "$vocal"
"$host" build/Ostrival-vst2.so --preset BusGlue --input "$example" --output "$busglue"

cat <<DONE

Built:
  VST3 bundle   build/Ostrival.vst3
  VST2 library  build/Ostrival-vst2.so
  AAX library   build/Ostrival-aax.so
  host tools    build/tools/ostrival-host, build/tools/ostrival-make-example
  benchmarks    build/bench/bench_engine, build/bench/bench_dsp
Rendered:
  $vocal
  $busglue
DONE
