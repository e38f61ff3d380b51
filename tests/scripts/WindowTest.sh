#!/usr/bin/env bash
# Opens the game's window on a private Xvfb server, lets it run a moment and closes it as the
# desktop would (SIGINT becomes SDL's quit): the game must exit with code 0 and, in the sanitizer
# build, without a report. Skipped (code 77) where Xvfb is not installed.
#   tests/scripts/WindowTest.sh PISTI DATA_DIR
set -uo pipefail
pisti="$1"
data="$2"
command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; exit 77; }
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
    rm -rf "$work"
}
trap cleanup EXIT
# Xvfb picks a free display and writes its number to the given descriptor.
Xvfb -displayfd 3 -screen 0 800x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

DISPLAY=":$(cat "$work/display")" timeout --preserve-status -s INT 3 \
    "$pisti" --data-dir "$data" --renderer software >"$work/out" 2>&1
status=$?
if [ "$status" -ne 0 ] || grep -q "Sanitizer" "$work/out"; then
    echo "FAIL: the windowed game exited with $status"
    cat "$work/out"
    exit 1
fi
echo "the window opened and the game exited clean"
