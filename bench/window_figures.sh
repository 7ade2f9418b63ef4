#!/bin/bash
# The window's figures side by side with the minimal SDL2 program's, in one run on one display:
# late-game frame time and draw calls, stalls in play, start to first frame (window and headless), and the
# CPU of an idle window.
# Run from the repository root after a build:  xvfb-run -a -s "-screen 0 1280x720x24" bench/window_figures.sh
# BUILD picks the build folder (build/release); RUNS the start-up repetitions (10).
set -euo pipefail
BUILD=${BUILD:-build/release}
RUNS=${RUNS:-10}
GAME=$BUILD/app/jingleworks
BASELINE=$BUILD/bench/sdl_baseline
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# Microseconds of bash's own clock: no process is started to read it.
now_us() { local t=${EPOCHREALTIME/[.,]/}; echo "${t#0}"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Milliseconds from the start of the command to its first line on standard output.
first_line_ms() {
    local start
    start=$(now_us)
    "$@" 2>/dev/null | { read -r _; echo "$(( $(now_us) - start ))" | awk '{ print $1 / 1000 }'; cat >/dev/null; }
}

# Milliseconds from the start of the command to its end.
run_ms() {
    local start end
    start=$(now_us)
    "$@" >/dev/null 2>&1
    end=$(now_us)
    echo "$(( end - start ))" | awk '{ print $1 / 1000 }'
}

# Per cent of a core the command uses between `settle` and `settle + measure` seconds after its start.
idle_cpu() {
    local settle=$1 measure=$2
    shift 2
    "$@" >/dev/null 2>&1 &
    local pid=$! ticks=$(getconf CLK_TCK) before after
    sleep "$settle"
    before=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    sleep "$measure"
    after=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo $(( (after - before) * 100 / (ticks * measure) ))
}

echo "== late-game frame (logic + drawing): a returning player's late game, against the baseline drawing"
echo "   as many quads covering as many pixels as the game's settled frames do"
rm -rf "$WORK/late"
"$GAME" --headless --script bench/late_game_setup.jws --data-dir "$WORK/late" >/dev/null 2>&1
"$GAME" --frame-stats --script bench/late_game_window.jws --data-dir "$WORK/late" 2>&1 | grep '^frame-stats' |
    tee "$WORK/late.txt"
# The frames after every picture is made draw the same scene each time, as the baseline does once its
# textures are made; on a renderer that fills on the CPU a frame costs what it covers, so the baseline
# draws as many quads grown to cover as many pixels.
settled=$(grep 'settled from frame' "$WORK/late.txt")
covered=$(sed -n 's/.* \([0-9.]*\) Mpx covered a frame/\1/p' <<<"$settled")
quads=$(sed -n 's/.* \([0-9]*\) quads, .*/\1/p' <<<"$settled")
echo "baseline drawing $quads quads over $covered Mpx:"
"$BASELINE" frames 600 "$covered" "$quads"
echo "baseline as first measured (276 quads, 1.64 Mpx):"
"$BASELINE" frames 600

echo "== stalls in a player's first minute (no developer set-up): every frame over 33 ms is named"
rm -rf "$WORK/play"
"$GAME" --frame-stats --script bench/play_window.jws --data-dir "$WORK/play" 2>&1 | grep '^frame-stats'

echo "== start to first frame, window (median of $RUNS)"
for _ in $(seq "$RUNS"); do first_line_ms "$BASELINE" first; done | median | sed 's/^/baseline: /; s/$/ ms/'
for i in $(seq "$RUNS"); do
    first_line_ms "$GAME" --script bench/first_frame.jws --data-dir "$WORK/first$i"
done | median | sed 's/^/game: /; s/$/ ms/'

echo "== start to first frame, headless, against SDL init/quit (median of $RUNS)"
# A first start creates the save file, and every write of it reaches the disk before it returns, so a
# fresh data folder pays those syncs; a returning player's start writes nothing before the first frame.
for _ in $(seq "$RUNS"); do run_ms "$BASELINE" initquit; done | median | sed 's/^/baseline: /; s/$/ ms/'
for i in $(seq "$RUNS"); do
    first_line_ms "$GAME" --headless --script bench/first_frame.jws --data-dir "$WORK/headless$i"
done | median | sed 's/^/game, first start: /; s/$/ ms/'
for _ in $(seq "$RUNS"); do
    first_line_ms "$GAME" --headless --script bench/first_frame.jws --data-dir "$WORK/headless1"
done | median | sed 's/^/game, returning player: /; s/$/ ms/'

echo "== idle window, no input: per cent of a core from 8 s to 18 s after the start"
"$BASELINE" idle 10
echo "game: idle $(idle_cpu 8 10 "$GAME" --data-dir "$WORK/idle") % of a core"
