#!/usr/bin/env bash
# The cloud save in the window, against a real game server on a free loopback port (its web time, and
# in the second half its cloud routes):
#   1. one data directory, the embedded cloud: upload, play on, restore;
#   2. two data directories of one player, the server's cloud: uploaded from the first, restored on the
#      second.
# usage: cloud_save.sh GAME SERVER CHECKER WORK_DIR SCRIPT_DIR
set -euo pipefail
game=$1 server=$2 checker=$3 work=$4 scripts=$5

rm -rf "$work"
mkdir -p "$work"
"$server" --port 0 --db "sqlite:$work/server.sqlite3" >"$work/server.out" 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true' EXIT
port=""
for _ in $(seq 1 200); do
    port=$(sed -n 's/.*listening on http:\/\/127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/server.out")
    [ -n "$port" ] && break
    sleep 0.05
done
[ -n "$port" ] || { cat "$work/server.out"; echo "the server did not start"; exit 1; }
url="http://127.0.0.1:$port"
printf '{"webHostUrl": "%s"}\n' "$url" >"$work/embedded.json"
printf '{"webHostUrl": "%s", "cloudServerUrl": "%s"}\n' "$url" "$url" >"$work/remote.json"

run() {  # run NAME SCRIPT DATA CONFIG
    (cd "$work" && timeout 90 xvfb-run -a -s "-screen 0 1280x720x24" "$game" --script "$scripts/$2" \
        --data-dir "$work/$3" --config "$work/$4") >"$work/$1.out" 2>&1 || {
        cat "$work/$1.out"
        echo "$1 failed"
        exit 1
    }
    cat "$work/$1.out"
}
expect_in() {  # expect_in NAME PATTERN...
    local name=$1
    shift
    tr '\n' ' ' <"$work/$name.out" | grep -Eq "$*" || { echo "$name.out lacks: $*"; exit 1; }
}
check_png() {
    "$checker" "$work/$1" --size 1280x720 --not-flat || { echo "$1 is missing or shows nothing"; exit 1; }
}

run one cloud_save.jws one embedded.json
expect_in one "Mana = 45 \(int\).*Mana = 40 \(int\)"
for shot in cloud_popup uploaded restore_question restored; do
    check_png "$shot.png"
done
"$checker" "$work/uploaded.png" --differs "$work/cloud_popup.png" 300,250,680,120 200 ||
    { echo "the upload time did not appear"; exit 1; }
ls "$work/one/backups"/prefs-*.sqlite3 >/dev/null || { echo "no backup before the restore"; exit 1; }
[ "$(stat -c %a "$work/one/player_profile.json")" = 600 ] || { echo "the profile is readable by others"; exit 1; }

run first cloud_upload.jws first remote.json
expect_in first "Mana = 40 \(int\)"
# The same player on a second machine: the profile goes along, the game does not.
mkdir -p "$work/second"
cp "$work/first/player_profile.json" "$work/second/"
run second cloud_restore.jws second remote.json
expect_in second "Mana = 0 \(int\).*Mana = 40 \(int\).*GoldenMana = 3 \(int\)"
check_png restored_remote.png
echo "cloud save: one machine and two machines passed"
