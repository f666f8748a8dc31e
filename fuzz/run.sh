#!/usr/bin/env bash
# Builds a fuzz target with clang and runs it: "load" (program files of
# arbitrary bytes, the default), "edit" (sessions of edits, loads, runs
# and saves) or "task" (task files read, checked and reported, with the
# dictionary of TOML and task words). Further arguments go to libFuzzer;
# without any it runs for 60 seconds, e.g.: fuzz/run.sh edit -runs=20000
set -euo pipefail
cd "$(dirname "$0")/.."

target=load
if [ $# -gt 0 ] && [[ "$1" != -* ]]; then target=$1; shift; fi
case "$target" in
    load) binary=kelvaro_fuzz; seeds=fuzz/corpus; limits=() ;;
    # A session needs room for many operations.
    edit) binary=kelvaro_edit_fuzz; seeds=fuzz/corpus-edit; limits=(-max_len=8192) ;;
    task) binary=kelvaro_task_fuzz; seeds=fuzz/corpus-task; limits=(-max_len=8192 -dict=fuzz/task.dict) ;;
    *) echo "usage: $0 [load|edit|task] [libFuzzer options]" >&2; exit 2 ;;
esac

build=build-fuzz
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DKELVARO_FUZZ=ON -DKELVARO_CORE_ONLY=ON
cmake --build "$build" -j "$(nproc)" --target "$binary"

# New inputs go into the build folder; the seeds stay as they are.
mkdir -p "$build/corpus-$target"
[ $# -eq 0 ] && set -- -max_total_time=60
exec "$build/fuzz/$binary" -timeout=10 "${limits[@]}" -artifact_prefix="$build/$target-" "$@" \
     "$build/corpus-$target" "$seeds"
