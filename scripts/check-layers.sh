#!/usr/bin/env bash
# Fails when a layer includes a layer above it. Bottom to top: engine, korbit, game, apps; the
# tests and benchmarks may include anything. A backend (engine/backends/NAME) is included only by
# apps, tests and bench, and by its own folder. Every offending include is printed as
# FILE:LINE: what is wrong.
#
#   scripts/check-layers.sh [ROOT]    (ROOT: the tree to check, by default the repository)
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"

rank() {
    case "$1" in
        engine) echo 0 ;;
        korbit) echo 1 ;;
        game) echo 2 ;;
        apps) echo 3 ;;
        *) echo "" ;;
    esac
}

layers=()
for layer in engine korbit game apps; do
    [ -d "$layer" ] && layers+=("$layer")
done
((${#layers[@]})) || exit 0

include_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]+)[">]'
failed=0
while IFS= read -r match; do
    file="${match%%:*}"
    rest="${match#*:}"
    line="${rest%%:*}"
    text="${rest#*:}"
    [[ "$text" =~ $include_pattern ]] || continue
    included="${BASH_REMATCH[1]}"
    from="${file%%/*}"
    to="${included%%/*}"
    to_rank="$(rank "$to")"
    [ -n "$to_rank" ] || continue  # a system header, or one beside the including file

    if [[ "$included" == engine/backends/* ]]; then
        backend="$(cut -d/ -f1-3 <<<"$included")"
        if [ "$from" != apps ] && [[ "$file" != "$backend"/* ]]; then
            echo "$file:$line: includes the backend $included; backends are for apps, tests and bench only"
            failed=1
        fi
    elif ((to_rank > $(rank "$from"))); then
        echo "$file:$line: $from includes $included from the higher layer $to"
        failed=1
    fi
done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.c' "$include_pattern" \
    "${layers[@]}" || true)

if ((failed)); then
    echo "layer check failed: engine <- korbit <- game <- apps; a lower layer never includes a higher one" >&2
    exit 1
fi
