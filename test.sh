#!/usr/bin/env bash
# Builds and runs every test, on SQLite and on a throw-away PostgreSQL.
#   ./test.sh [--sanitize] [arguments for ctest, such as -R payroll]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

preset=dev
if [ "${1:-}" = --sanitize ]; then
    preset=sanitize
    shift
fi

install_test_packages
build $preset
start_postgresql fsync=off full_page_writes=off

export LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir build/$preset --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
