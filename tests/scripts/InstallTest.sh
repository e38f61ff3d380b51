#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed game from somewhere else:
# it must find its resources in the installed share folder (no flag, no environment variable)
# and draw the start scene; the launcher and the icons must be where Debian's desktops look.
#   tests/scripts/InstallTest.sh BUILD_DIR
set -uo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$prefix/install.log" 2>&1 || { cat "$prefix/install.log"; fail "cmake --install"; }
[ -x "$prefix/bin/pisti" ] || fail "no bin/pisti"
[ -d "$prefix/share/pisti/resources/data/xml/init" ] || fail "no share/pisti/resources"
desktop="$prefix/share/applications/pisti.desktop"
[ -f "$desktop" ] || fail "no share/applications/pisti.desktop"
grep -qx 'Name=Pişti' "$desktop" || fail "the launcher does not say Pişti"
grep -qx 'Exec=pisti' "$desktop" || fail "the launcher does not start pisti"
grep -qx 'Icon=pisti' "$desktop" || fail "the launcher names no pisti icon"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$desktop" || fail "the launcher is not valid"; fi
for size in 16 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/pisti.png"
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "the ${size}x${size} icon is ${w}x${h}"
done

# Away from the build tree, with nothing pointing at the resources.
cd "$prefix" || fail "cd"
env -u PISTI_RESOURCES "$prefix/bin/pisti" --scene Start --screenshot "$prefix/x.png" --after 1 --size 225x400 \
    --data-dir "$prefix/data" || fail "the installed game did not run"
[ -s "$prefix/x.png" ] || fail "no screenshot"
echo "installed and ran from $prefix"
