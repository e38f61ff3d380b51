#!/usr/bin/env bash
# CPU of the desktop game while cards animate, against the bare SDL2 program redrawing a card
# window at 60 fps (bench/bare_sdl_window.c --animate), both on SDL's software renderer under one
# private Xvfb server, at 450x800 and 1080x1920.
#
#   bench/animation.sh [--build DIR] [--seconds N] [--runs N]
#
# The game starts at the table (--scene Game); once it is dealt, xdotool clicks across the user's
# hand every 0.25 s for SECONDS (default 20), so cards are played, answered, captured and dealt
# all the time. The bare program runs as long. CPU is utime+stime from /proc/PID/stat over that
# time, as a share of one core; the figure is the median of RUNS (default 3), and the ratio of
# the two is printed per size (goal: at most 2). Resident memory is VmRSS from /proc/PID/status
# at the end of that time (the game mid-match), the median of the runs against the bare program's
# (goal: at most 15 MiB more).
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/release
seconds=20
runs=3
while (($#)); do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    *) echo "usage: $0 [--build DIR] [--seconds N] [--runs N]" >&2; exit 2 ;;
  esac
done
bare="$build/bin/bare_sdl_window"
game="$build/bin/pisti"
for program in "$bare" "$game"; do
  [ -x "$program" ] || { echo "missing $program: build the preset first" >&2; exit 1; }
done
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is needed (scripts/setup.sh installs it)" >&2; exit 1; }
done

source "$(dirname "$0")/private_xvfb.sh"
# Tall enough that a 1920 pixel high window fits in 90 % of it unshrunk.
start_private_xvfb 1400x2200

# The window of a process, once it is mapped.
window_of() {
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && break
    sleep 0.05
  done
  echo "$id"
}

# run_one NAME W H CLICK COMMAND... : prints the CPU share (percent of one core) over $seconds
# and the resident KiB at its end.
run_one() {
  local name="$1" width="$2" height="$3" click="$4"; shift 4
  "$@" >"$work/$name.out" 2>"$work/$name.err" &
  local pid=$! window
  window=$(window_of "$pid")
  [ -n "$window" ] || { echo "$name showed no window" >&2; cat "$work/$name.err" >&2; exit 1; }
  sleep 3  # the splash hands over to the table and the first deal lands
  local cpu0 cpu1 t0 t1
  cpu0=$(cpu_ticks "$pid"); t0=$EPOCHREALTIME
  if ((click)); then
    local end=$((SECONDS + seconds)) i=0
    while ((SECONDS < end)); do
      # Across the user's hand (a fifth of the height above the bottom), one card after the other.
      local x=$((width * (2 + 2 * (i % 4)) / 10)) y=$((height * 81 / 100))
      xdotool mousemove --window "$window" "$x" "$y" click 1 2>/dev/null || true
      i=$((i + 1))
      sleep 0.25
    done
  else
    sleep "$seconds"
  fi
  cpu1=$(cpu_ticks "$pid"); t1=$EPOCHREALTIME
  local rss
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v c=$((cpu1 - cpu0)) -v hz="$clock_ticks" -v t0="$t0" -v t1="$t1" -v rss="$rss" \
    'BEGIN {printf "%.2f %d\n", 100 * c / hz / (t1 - t0), rss}'
}

data="$work/data"
mkdir -p "$data"
echo "Under Xvfb $DISPLAY, software renderer: CPU of one core over ${seconds} s, median of $runs runs"
printf '%-12s %14s %14s %8s %24s %12s %14s\n' "window" "bare 60 fps %" "pisti play %" "ratio" "" "bare RSS MiB" "pisti RSS MiB"
for size in 450x800 1080x1920; do
  width=${size%x*}; height=${size#*x}
  for run in $(seq "$runs"); do
    run_one "bare.$size.$run" "$width" "$height" 0 "$bare" software --size "$size" --animate >>"$work/bare.$size"
    run_one "game.$size.$run" "$width" "$height" 1 "$game" --renderer software --scene Game --size "$size" \
      --data-dir "$data" --seed "$run" >>"$work/game.$size"
  done
  b=$(awk '{print $1}' "$work/bare.$size" | median); g=$(awk '{print $1}' "$work/game.$size" | median)
  br=$(awk '{print $2}' "$work/bare.$size" | median); gr=$(awk '{print $2}' "$work/game.$size" | median)
  awk -v s="$size" -v b="$b" -v g="$g" -v br="$br" -v gr="$gr" 'BEGIN {
    printf "%-12s %14.2f %14.2f %7.2fx   (goal <= 2x) %12.1f %14.1f   %+.1f MiB (goal <= +15)\n",
      s, b, g, (b > 0 ? g / b : 0), br / 1024, gr / 1024, (gr - br) / 1024 }'
done
