#!/usr/bin/env bash
# Builds the three plug-ins, the host tools and the benchmarks in Release, then renders
# the example through the "Vocal" preset of the VST3 build and the "BusGlue" preset of
# the VST2 build, into files beside the example.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"

host=build/tools/ostrival-host
example=examples/drums-and-voice.wav
"$host" build/Ostrival.vst3 --preset Vocal --input "$example" \
  --output examples/drums-and-voice.vocal-vst3.wav
"$host" build/Ostrival-vst2.so --preset BusGlue --input "$example" \
  --output examples/drums-and-voice.busglue-vst2.wav
echo "Rendered examples/drums-and-voice.vocal-vst3.wav and examples/drums-and-voice.busglue-vst2.wav"
