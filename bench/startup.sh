#!/usr/bin/env bash
# Start-up and idle cost of the desktop game against the bare SDL2 window (bench/bare_sdl_window.c),
# side by side under one Xvfb server.
#
#   bench/startup.sh [--build DIR] [--runs N] [--idle SECONDS] [--size WxH] [--accelerated] [-- extra pisti flags]
#
# For each program and run:
#   first frame  the shell notes $EPOCHREALTIME, then execs the program in the same process; the
#                program prints the wall-clock microsecond at which its first frame was presented
#                ("first-frame-us N": the bare window always, pisti with --bench-startup). The
#                difference is the time from process start to first presented frame, including
#                the dynamic loader. The median over the runs is printed.
#   resident     VmRSS from /proc/PID/status SETTLE seconds after the start (default 5, when the
#                demo has finished its opening animation).
#   idle CPU     utime+stime from /proc/PID/stat over IDLE seconds (default 5) after that, with
#                nothing touching the window: milliseconds of CPU used (in clock ticks, 10 ms
#                each on Linux, so 0 means less than one tick).
#   wakeups      voluntary context switches of all the process's threads over the same seconds
#                (/proc/PID/task/*/status), i.e. how often it went to sleep after waking up.
# --size opens both windows at that size (default 450x800). With --accelerated the two are measured on SDL's hardware renderer as well (on a machine without
# a GPU that is llvmpipe, a CPU rasteriser), for comparison.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/release
runs=5
idle=5
settle=5
accelerated=0
size=450x800
extra=()
while (($#)); do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --idle) idle="$2"; shift 2 ;;
    --size) size="$2"; shift 2 ;;
    --accelerated) accelerated=1; shift ;;
    --) shift; extra=("$@"); break ;;
    *) echo "usage: $0 [--build DIR] [--runs N] [--idle SECONDS] [--size WxH] [--accelerated] [-- pisti flags]" >&2; exit 2 ;;
  esac
done

bare="$build/bin/bare_sdl_window"
game="$build/bin/pisti"
for program in "$bare" "$game"; do
  if [ ! -x "$program" ]; then
    echo "missing $program: build the preset first (cmake --build --preset release)" >&2
    exit 1
  fi
done
command -v Xvfb >/dev/null || { echo "Xvfb is needed (apt-get install xvfb)" >&2; exit 1; }

source "$(dirname "$0")/private_xvfb.sh"
# Tall enough that a 1920 pixel high window fits in 90 % of it unshrunk.
start_private_xvfb 1400x2200

wakeups() { # voluntary context switches summed over the threads
  local total=0 n
  for status in /proc/"$1"/task/*/status; do
    n=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$status" 2>/dev/null || echo 0)
    total=$((total + ${n:-0}))
  done
  echo "$total"
}

# measure NAME COMMAND... : appends "first_ms rss_kib cpu_ms wakeups" per run to $work/NAME
measure() {
  local name="$1"; shift
  local run out pid t0 first
  for run in $(seq "$runs"); do
    out="$work/$name.$run.out"
    (echo "$EPOCHREALTIME" >"$out.t0"; exec "$@" >"$out" 2>"$out.err") &
    pid=$!
    for _ in $(seq 200); do grep -q '^first-frame-us' "$out" 2>/dev/null && break; sleep 0.05; done
    if ! grep -q '^first-frame-us' "$out"; then
      echo "$name did not report a first frame; its log:" >&2; cat "$out.err" >&2
      kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true
      exit 1
    fi
    t0=$(tr -d '.' <"$out.t0")
    first=$(awk '/^first-frame-us/ {print $2; exit}' "$out")
    sleep "$settle"
    local rss cpu0 wake0 cpu1 wake1
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
    cpu0=$(cpu_ticks "$pid"); wake0=$(wakeups "$pid")
    sleep "$idle"
    cpu1=$(cpu_ticks "$pid"); wake1=$(wakeups "$pid")
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$(((first - t0) / 100))e-1 $rss $(((cpu1 - cpu0) * 1000 / clock_ticks)) $((wake1 - wake0))" >>"$work/$name"
    renderer=$(awk '/^renderer/ {print $2; exit}' "$out")
    echo "$renderer" >"$work/$name.renderer"
  done
}

summary() { # NAME -> "first_ms rss_mib cpu_ms wakeups" (medians)
  local f="$work/$1"
  echo "$(awk '{print $1+0}' "$f" | median) $(awk '{print $2}' "$f" | median | awk '{printf "%.1f", $1/1024}') \
$(awk '{print $3}' "$f" | median) $(awk '{print $4}' "$f" | median)"
}

row() { # LABEL NAME
  read -r first rss cpu wake <<<"$(summary "$2")"
  printf '%-34s %10s %10s %12s %10s   (%s)\n' "$1" "$first" "$rss" "$cpu" "$wake" "$(cat "$work/$2.renderer")"
}

ratio_line() { # LABEL BARE GAME
  read -r bf br bc bw <<<"$(summary "$2")"
  read -r gf gr gc gw <<<"$(summary "$3")"
  awk -v bf="$bf" -v gf="$gf" -v br="$br" -v gr="$gr" -v bw="$bw" -v gw="$gw" -v label="$1" 'BEGIN {
    printf "%s: first frame %.2fx the bare window (goal <= 1.5x), resident %+.1f MiB (goal <= +15), idle wakeups %d vs %d (goal: no more)\n",
      label, (bf > 0 ? gf / bf : 0), gr - br, gw, bw }'
}

data="$work/data"
mkdir -p "$data"
echo "Measuring under Xvfb $DISPLAY at $size: $runs runs each, resident after ${settle}s, idle over ${idle}s"
echo "(first frame: from exec to the program's report of its first present; CPU in ${clock_ticks} Hz ticks;"
echo " wakeups: voluntary context switches of all threads while idle)"
measure bare_sw "$bare" software --size "$size"
measure game_auto "$game" --bench-startup --size "$size" --data-dir "$data" "${extra[@]}"
if ((accelerated)); then
  measure bare_gl "$bare" accelerated --size "$size"
  measure game_gl "$game" --bench-startup --renderer accelerated --size "$size" --data-dir "$data" "${extra[@]}"
fi

echo
printf '%-34s %10s %10s %12s %10s\n' "program (median of $runs)" "first ms" "RSS MiB" "idle CPU ms" "wakeups"
row "bare SDL2 window, software" bare_sw
row "pisti (automatic renderer)" game_auto
if ((accelerated)); then
  row "bare SDL2 window, accelerated" bare_gl
  row "pisti --renderer accelerated" game_gl
fi
echo
ratio_line "pisti vs bare (software)" bare_sw game_auto
if ((accelerated)); then ratio_line "pisti vs bare (accelerated)" bare_gl game_gl; fi
