#!/usr/bin/env bash
# Builds for release and times the main road on SQLite and on a throw-away PostgreSQL, each case against a floor
# that is measured in turns with it. Fails if a case is over its limit. bench/README.md describes the cases.
#   ./bench.sh [case...]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_test_packages
build bench >&2

export LANG=C.UTF-8
program=build/bench/bin/riri_bench
known=$($program --gtest_list_tests | sed -n 's/^  //p')
for case in "$@"; do
    grep -qxF -- "$case" <<<"$known" || { echo "usage: $0" $(printf '[%s] ' $known) >&2; exit 2; }
done

start_postgresql
printf '%-18s %-10s %9s %9s %6s %5s\n' case database ms floor-ms ratio limit
status=0
for case in ${*:-$known}; do
    for dbms in SQLite PostgreSQL; do
        RIRI_TEST_DBMS=$dbms $program --gtest_filter="*.$case" || status=1
    done
done
exit $status
