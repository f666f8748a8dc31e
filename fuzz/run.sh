#!/usr/bin/env bash
# Builds a fuzz target with clang and runs it: "load" (program files of
# arbitrary bytes, the default), "edit" (sessions of edits, loads, runs
# and saves), "text" (cell texts and file names in their printed forms)
# "task" (task files read, checked and reported, with the dictionary of
# TOML and task words) or "web" (the browser page's face of the workplace). Further arguments go to libFuzzer; without any it
# runs for 60 seconds, e.g.: fuzz/run.sh edit -runs=20000
set -euo pipefail
cd "$(dirname "$0")/.."

target=load
if [ $# -gt 0 ] && [[ "$1" != -* ]]; then target=$1; shift; fi
case "$target" in
    load) binary=kelvaro_fuzz; seeds=fuzz/corpus; limits=() ;;
    # A session needs room for many operations.
    edit) binary=kelvaro_edit_fuzz; seeds=fuzz/corpus-edit; limits=(-max_len=8192) ;;
    text) binary=kelvaro_text_fuzz; seeds=fuzz/corpus-text; limits=() ;;
    task) binary=kelvaro_task_fuzz; seeds=fuzz/corpus-task; limits=(-max_len=8192 -dict=fuzz/task.dict) ;;
    web) binary=kelvaro_web_fuzz; seeds=fuzz/corpus-web; limits=(-max_len=8192 -dict=fuzz/task.dict) ;;
    *) echo "usage: $0 [load|edit|text|task|web] [libFuzzer options]" >&2; exit 2 ;;
esac

build=build-fuzz  # the fuzz preset's folder
cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)" --target "$binary"

# New inputs go into the build folder; the seeds stay as they are.
mkdir -p "$build/corpus-$target"
[ $# -eq 0 ] && set -- -max_total_time=60
exec "$build/fuzz/$binary" -timeout=10 "${limits[@]}" -artifact_prefix="$build/$target-" "$@" \
     "$build/corpus-$target" "$seeds"
