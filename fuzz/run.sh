#!/usr/bin/env bash
# Builds one fuzz target, named like its folder here, and runs it on one core.
# What it learns stays in build/fuzz/TARGET/corpus, and an input that fails is written beside that.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: fuzz/run.sh TARGET SECONDS" >&2
    exit 2
fi
target=$1
seconds=$2
cd "$(dirname "$0")/.."

source scripts/common.sh
install_program_packages
# Older versions cannot compile the standard library's ranges.
install_packages clang-16 libclang-rt-16-dev

cmake --preset fuzz >/dev/null
cmake --build build/fuzz --target "fuzz_$target"

work=build/fuzz/$target
mkdir -p "$work/corpus"
set -- -max_total_time="$seconds" -timeout=10 -artifact_prefix="$work/"
[ ! -f "fuzz/$target/words.dict" ] || set -- "$@" -dict="fuzz/$target/words.dict"
exec "build/fuzz/bin/fuzz_$target" "$@" "$work/corpus" "fuzz/$target/seeds"
