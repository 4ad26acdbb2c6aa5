#!/usr/bin/env bash
# The game, given what it cannot use, says so in one line and stops with a failure; asked to stop, it stops cleanly.
set -uo pipefail
game=$1
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
failures=0

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# Runs the game with these arguments and expects a failure whose last line says what was wrong.
expect_refusal() {
    local expected=$1
    shift
    local output status
    output=$(timeout 60 "$game" "$@" 2>&1 >/dev/null)
    status=$?
    local last=${output##*$'\n'}
    if [[ $status -eq 0 || $status -ge 124 ]]; then
        fail "$* ended with status $status"
    elif [[ $last != "stonehall: "*"$expected"* ]]; then
        fail "$* said \"$last\""
    fi
}

expect_refusal "--bogus" --bogus
for size in 0x0 abc 1280x 100000x100000 -5x10; do
    expect_refusal "\"$size\" is not a size" --size "$size" --data-dir "$data"
done
expect_refusal "no scene called \"Nowhere\"" --scene Nowhere --data-dir "$data"
expect_refusal "cannot write to the data folder" --data-dir /proc/version
SDL_VIDEODRIVER=none expect_refusal "no display" --data-dir "$data"

# A first copy holds the folder until it is asked to stop; a second one is turned away meanwhile.
"$game" --data-dir "$data" >/dev/null 2>&1 &
first=$!
for _ in $(seq 100); do
    [[ -f $data/main.db ]] && break
    sleep 0.1
done
expect_refusal "another running copy" --data-dir "$data"
kill -TERM "$first"
wait "$first"
status=$?
[[ $status -eq 0 ]] || fail "the game ended with status $status when asked to stop"

exit $((failures > 0))
