#!/bin/sh
# Builds one fuzz target, named like its folder here, and runs it on one core.
# What it learns stays in build/fuzz/TARGET/corpus, and an input that fails is written beside that.
set -eu

if [ $# -ne 2 ]; then
    echo "usage: fuzz/run.sh TARGET SECONDS" >&2
    exit 2
fi
target=$1
seconds=$2
cd "$(dirname "$0")/.."

# Older versions cannot compile the standard library's ranges.
if ! command -v clang++-16 >/dev/null || ! ls "$(clang++-16 -print-runtime-dir)"/libclang_rt.fuzzer* >/dev/null 2>&1; then
    as_root=
    [ "$(id -u)" -eq 0 ] || as_root=sudo
    $as_root apt-get update
    $as_root apt-get install -y clang-16 libclang-rt-16-dev
fi

cmake --preset fuzz >/dev/null
cmake --build build/fuzz --target "fuzz_$target"

work=build/fuzz/$target
mkdir -p "$work/corpus"
set -- -max_total_time="$seconds" -timeout=10 -artifact_prefix="$work/"
[ ! -f "fuzz/$target/words.dict" ] || set -- "$@" -dict="fuzz/$target/words.dict"
exec "build/fuzz/bin/fuzz_$target" "$@" "$work/corpus" "fuzz/$target/seeds"
