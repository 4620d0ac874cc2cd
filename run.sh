#!/usr/bin/env bash
# Builds RIRI HR and starts it: on an empty company, or with --sample on the sample company.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

case "$*" in
    "") folder=work/company ;;
    --sample) folder=work/sample ;;
    *) echo "usage: $0 [--sample]" >&2; exit 2 ;;
esac

install_program_packages
build release
bin=$PWD/build/release/bin

# The first start sets the folder up aside, so that an interrupted one leaves nothing half made.
if [ ! -d "$folder" ]; then
    mkdir -p work
    fresh=$(mktemp -d "$folder.XXXXXX")
    trap 'rm -rf "$fresh"' EXIT
    printf '[database]\ndbms=SQLite\ndatabase=riri.db\n' >"$fresh/dbconnect.INI"
    # The sample company's name heads the columns that speak of "the group".
    [ "$folder" = work/sample ] && printf '[Application]\nCompanyName=青禾集团\n' >>"$fresh/dbconnect.INI"
    (cd "$fresh" && "$bin/riri-db" create "$@")
    mv "$fresh" "$folder"
fi

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "The database in $folder is ready, but there is no display. To start without one: xvfb-run $0 $*" >&2
    exit 1
fi
cd "$folder"
exec "$bin/riri"
