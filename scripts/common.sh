# What run.sh, test.sh and the other commands share. Source it from the project's root.

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# install_packages NAME...: installs those Debian packages that are missing.
install_packages() {
    local package missing=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}"
    apt_get update -qq
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
}

# How long apt_get waits for another installation, in seconds.
package_manager_patience=${RIRI_PACKAGE_MANAGER_WAIT:-600}

# apt_get ARGUMENT...: runs apt-get as root, and while another installation holds the package manager (as the
# system's own updates do at first boot), waits for it and tries again: apt's own wait (DPkg::Lock::Timeout)
# covers only the lock of dpkg, not those of its lists and its downloads.
apt_get() {
    local errors deadline=$((SECONDS + package_manager_patience)) told= patience="$package_manager_patience seconds"
    [ $((package_manager_patience % 60)) != 0 ] || patience="$((package_manager_patience / 60)) minutes"
    errors=$(mktemp)
    until as_root env LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>"$errors"; do
        if ! grep -q '^E: Could not get lock' "$errors"; then
            cat "$errors" >&2
            rm -f "$errors"
            return 1
        fi
        if [ $SECONDS -ge $deadline ]; then
            grep '^E: Could not get lock' "$errors" >&2
            echo "Another installation has kept the package manager busy for $patience." \
                "Run this again once it has finished." >&2
            rm -f "$errors"
            return 1
        fi
        if [ -z "$told" ]; then
            echo "Waiting up to $patience for another installation to finish:" \
                "$(grep -m 1 '^E: Could not get lock' "$errors" | cut -c 4-)"
            told=yes
        fi
        sleep 5
    done
    cat "$errors" >&2
    rm -f "$errors"
}

install_program_packages() {
    install_packages $(sed '/^# Only for the tests/,$d; /^#/d' scripts/packages.txt)
}

install_test_packages() {
    install_packages $(sed '/^#/d' scripts/packages.txt)
}

# build PRESET: builds into build/PRESET.
build() {
    [ -f "build/$1/build.ninja" ] || cmake --preset "$1" --log-level=WARNING
    cmake --build "build/$1" --parallel "$(nproc)"
}

# Starts a throw-away PostgreSQL on loopback, names it in PGHOST, PGPORT and PGUSER, and removes it
# when the script ends. Its arguments are settings for the server, such as fsync=off.
start_postgresql() {
    postgresql_bin=$(printf '%s\n' /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
    postgresql_folder=$(mktemp -d -t riri-postgresql.XXXXXX)
    trap stop_postgresql EXIT
    [ "$(id -u)" != 0 ] || chown postgres "$postgresql_folder"

    unset "${!PG@}"
    export PGHOST=127.0.0.1 PGUSER=riri
    postgresql initdb --pgdata=data --username="$PGUSER" --auth=trust --encoding=UTF8 --locale=C.UTF-8 --no-sync
    printf '%s\n' "listen_addresses='$PGHOST'" "unix_socket_directories=''" max_connections=200 "$@" \
        >>"$postgresql_folder/data/postgresql.conf"

    # The port is drawn by lot, and again if it is taken.
    for _ in 1 2 3 4 5; do
        export PGPORT=$((20000 + RANDOM % 10000))
        postgresql pg_ctl start --pgdata=data --log=server.log --options="-p $PGPORT" && return 0
    done
    cat "$postgresql_folder/server.log" >&2
    return 1
}

stop_postgresql() {
    postgresql pg_ctl stop --pgdata=data --mode=immediate || true
    rm -rf "$postgresql_folder"
}

# Runs one of the server's programs in its folder. They refuse to run as root.
postgresql() (
    cd "$postgresql_folder"
    local command=("$postgresql_bin/$1" "${@:2}")
    [ "$(id -u)" != 0 ] || command=(setpriv --reuid=postgres --regid=postgres --init-groups "${command[@]}")
    "${command[@]}" >/dev/null
)
