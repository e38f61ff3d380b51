#!/usr/bin/env bash
# Makes the reference scene pictures from the pinned commit in REFERENCE_COMMIT: its tree is
# exported next to the pictures, its scene_pictures program built (release) and run. Skipped when
# the pictures of that commit are already there.
#
#   tests/pictures/make_references.sh SOURCE_DIR OUT_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
out=$2
commit=$(tr -d '[:space:]' <"$source_dir/tests/pictures/REFERENCE_COMMIT")
if [ -f "$out/commit" ] && [ "$(cat "$out/commit")" = "$commit" ] && [ "$(ls "$out"/*.png 2>/dev/null | wc -l)" -eq 8 ]; then
  exit 0
fi
tree="$out.tree"
rm -rf "$tree" "$out"
mkdir -p "$tree" "$out"
git -C "$source_dir" archive "$commit" | tar -x -C "$tree"
cmake -S "$tree" -B "$tree/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >"$tree/configure.log"
cmake --build "$tree/build" -j "$(nproc)" --target scene_pictures >"$tree/build.log" ||
  { tail -20 "$tree/build.log" >&2; exit 1; }
PISTI_RESOURCES="$tree/build/resources" PISTI_DATA_DIR="$tree/data" "$tree/build/bin/scene_pictures" "$out"
echo "$commit" >"$out/commit"
rm -rf "$tree"
