#!/usr/bin/env bash
# A throw-away PostgreSQL cluster for the server's tests: a temporary folder, a free loopback port, no
# password (trust on loopback only). Nothing is installed or touched outside the temporary folder and
# STATE_DIR.
#   scripts/postgres-cluster.sh start STATE_DIR   prints the address; STATE_DIR/url holds it too
#   scripts/postgres-cluster.sh stop STATE_DIR    stops the cluster and removes its folder
# With JW_TEST_POSTGRES_URL set (the test command starts one cluster for both builds) both do nothing.
set -euo pipefail

action=${1:?start or stop}
state=${2:?a folder for the cluster state}

if [ -n "${JW_TEST_POSTGRES_URL:-}" ]; then
    [ "$action" = start ] && echo "$JW_TEST_POSTGRES_URL"
    exit 0
fi

bindir=${PG_BINDIR:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)}
if [ ! -x "$bindir/initdb" ]; then
    echo "no PostgreSQL server programs (initdb, pg_ctl) in '$bindir'; run scripts/setup.sh" >&2
    exit 1
fi

# The server refuses to run as root: as root, it runs as the postgres user the package made.
as_owner=()
owner=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
    owner=postgres
    if ! id -u "$owner" >/dev/null 2>&1; then
        echo "running as root needs the 'postgres' user of the postgresql package; run scripts/setup.sh" >&2
        exit 1
    fi
    as_owner=(runuser -u "$owner" --)
fi

stop_cluster() {
    local data
    data=$(cat "$state/data" 2>/dev/null || true)
    if [ -n "$data" ] && [ -d "$data" ]; then
        "${as_owner[@]}" "$bindir/pg_ctl" -D "$data/cluster" -m immediate -w stop >/dev/null 2>&1 || true
        rm -rf "$data"
    fi
    rm -f "$state/data" "$state/url"
}

case "$action" in
start)
    mkdir -p "$state"
    stop_cluster  # a cluster a killed run left behind
    data=$(mktemp -d /tmp/jw-postgres.XXXXXX)
    echo "$data" >"$state/data"
    chmod 755 "$data"
    [ ${#as_owner[@]} -gt 0 ] && chown "$owner" "$data"
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    if ! "${as_owner[@]}" "$bindir/initdb" -D "$data/cluster" -U jw -A trust -E UTF8 --no-locale \
        >"$data/initdb.log" 2>&1; then
        cat "$data/initdb.log" >&2
        stop_cluster
        exit 1
    fi
    if ! "${as_owner[@]}" "$bindir/pg_ctl" -D "$data/cluster" -l "$data/server.log" -w -t 60 \
        -o "-p $port -k $data -c listen_addresses=127.0.0.1 -c max_connections=300" start >/dev/null; then
        cat "$data/server.log" >&2
        stop_cluster
        exit 1
    fi
    echo "postgresql://jw@127.0.0.1:$port/postgres" | tee "$state/url"
    ;;
stop)
    stop_cluster
    ;;
*)
    echo "start or stop, not '$action'" >&2
    exit 2
    ;;
esac
