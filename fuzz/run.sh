#!/usr/bin/env bash
# Builds the fuzz target with clang and runs it. Arguments go to libFuzzer;
# without any it runs for 60 seconds, e.g.: fuzz/run.sh -runs=20000
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-fuzz
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DKELVARO_FUZZ=ON -DKELVARO_CORE_ONLY=ON
cmake --build "$build" -j "$(nproc)" --target kelvaro_fuzz

# New inputs go into the build folder; the seeds in fuzz/corpus stay as they are.
mkdir -p "$build/corpus"
[ $# -eq 0 ] && set -- -max_total_time=60
exec "$build/fuzz/kelvaro_fuzz" -timeout=10 -artifact_prefix="$build/" "$@" "$build/corpus" fuzz/corpus
