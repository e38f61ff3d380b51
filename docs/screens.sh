#!/usr/bin/env bash
# Makes a picture of every screen and of every popup a screen opens, into docs/screens, with the
# game's own screenshot mode (no display needed):
#
#   docs/screens.sh [PISTI]
#
# PISTI is the game executable (default build/release/bin/pisti, else build/default/bin/pisti).
# Each scene gives SCENE.png; each popup that `pisti --help` lists for --popup is tried on every
# scene but the splash and gives SCENE-POPUP.png where that scene has it (a scene without it is
# skipped), so new popups and scenes are pictured without changing this script. Every picture is
# made in a fresh data folder: what a player sees on a first start. The old pictures are removed
# first, so a popup that is gone leaves no picture behind.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
pisti="${1:-}"
if [ -z "$pisti" ]; then
    for candidate in "$root/build/release/bin/pisti" "$root/build/default/bin/pisti"; do
        if [ -x "$candidate" ]; then pisti="$candidate"; break; fi
    done
fi
if [ -z "$pisti" ] || [ ! -x "$pisti" ]; then
    echo "screens.sh: no game executable; build one (cmake --build --preset release) or name it" >&2
    exit 2
fi

out="$root/docs/screens"
size="450x800"
# The scenes, first to last; the splash shows no popup.
scenes=(Init Start Game)
# Seconds to run before the picture: the splash mid-way, the start menu and the table once the
# splash (1.5 s) is over (the table once the first deal has landed too). A popup gets a second
# more to slide in.
declare -A after=([Init]=1 [Start]=3 [Game]=4)

# The popups --popup knows, from the help: "... (one of A, B, C; default: none)".
mapfile -t popups < <("$pisti" --help | awk '$1 == "--popup" { found = 1 } found' |
    sed -n 's/.*(one of \([^;]*\);.*/\1/p' | head -1 | tr -d ' ' | tr ',' '\n')
if [ "${#popups[@]}" -eq 0 ]; then
    echo "screens.sh: $pisti --help lists no popups for --popup" >&2
    exit 1
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$out"
rm -f "$out"/*.png

# shot NAME SCENE SECONDS [POPUP]: true when the picture was made.
shot() {
    local name="$1" scene="$2" seconds="$3" popup="${4:-}"
    local data
    data="$(mktemp -d "$scratch/data-XXXXXX")"
    local args=(--scene "$scene" --screenshot "$out/$name.png" --after "$seconds" --size "$size" --data-dir "$data")
    [ -n "$popup" ] && args+=(--popup "$popup")
    if "$pisti" "${args[@]}" >/dev/null 2>"$scratch/errors"; then
        echo "docs/screens/$name.png"
        return 0
    fi
    rm -f "$out/$name.png"
    return 1
}

for scene in "${scenes[@]}"; do
    shot "$scene" "$scene" "${after[$scene]}" || { cat "$scratch/errors" >&2; exit 1; }
done
for popup in "${popups[@]}"; do
    made=0
    for scene in "${scenes[@]}"; do
        [ "$scene" = Init ] && continue
        if shot "$scene-$popup" "$scene" "$((${after[$scene]} + 1))" "$popup"; then made=1; fi
    done
    [ "$made" = 1 ] || echo "screens.sh: no scene opens $popup" >&2
done
