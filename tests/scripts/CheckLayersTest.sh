#!/usr/bin/env bash
# Runs scripts/check-layers.sh on tiny trees, one include each, and checks which includes it
# refuses and that it names the file and line of each refused one.
set -uo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# including file | include line | expected: ok or refused
cases=(
    'engine/scene/Node.h|#include "game/play/Card.h"|refused'
    'engine/scene/Node.cpp|#include <korbit/ui/NPopup.h>|refused'
    'korbit/ui/NPopup.h|#include "game/ui/PopupManager.h"|refused'
    'game/play/Card.cpp|#include "apps/pisti-sim/MatchSimulator.h"|refused'
    'game/sim/Sim.h|#include "engine/backends/headless/Headless.h"|refused'
    'korbit/app/App.cpp|  #  include "engine/backends/sdl/SdlBackend.h"|refused'
    'engine/loop/Engine.cpp|#include "engine/backends/sdl/SdlBackend.h"|refused'
    'engine/backends/sdl/SdlBackend.cpp|#include "engine/backends/headless/Headless.h"|refused'
    'engine/backends/sdl/SdlBackend.cpp|#include "engine/backends/sdl/RendererChoice.h"|ok'
    'apps/pisti/main.cpp|#include "engine/backends/sdl/SdlBackend.h"|ok'
    'game/play/Card.cpp|#include "korbit/ui/NPopup.h"|ok'
    'korbit/ui/NPopup.cpp|#include "engine/scene/Node.h"|ok'
    'engine/scene/Node.cpp|#include "engine/math/Vector2.h"|ok'
    'game/play/Card.cpp|#include <vector>|ok'
    'apps/pisti/main.cpp|#include "DemoScene.h"|ok'
    'engine/scene/Node.h|// #include "game/play/Card.h" in a comment|ok'
)

failures=0
index=0
for entry in "${cases[@]}"; do
    IFS='|' read -r file include expected <<<"$entry"
    tree="$work/$((index++))"
    mkdir -p "$tree/$(dirname "$file")"
    # The include sits on line 3, so the reported line number is checked too.
    printf '// first line\n#pragma once\n%s\n' "$include" >"$tree/$file"
    output="$("$check" "$tree" 2>&1)"
    status=$?
    if [ "$expected" = refused ]; then
        if [ "$status" -eq 0 ] || ! grep -qF "$file:3:" <<<"$output"; then
            echo "FAIL: $file with '$include' should be refused at $file:3; got status $status: $output"
            failures=$((failures + 1))
        fi
    elif [ "$status" -ne 0 ]; then
        echo "FAIL: $file with '$include' should pass; got status $status: $output"
        failures=$((failures + 1))
    fi
done

# Several offences in one tree are all reported, not only the first.
tree="$work/many"
mkdir -p "$tree/engine/a" "$tree/korbit/b"
printf '#include "game/x.h"\n' >"$tree/engine/a/A.h"
printf '\n#include "apps/y.h"\n' >"$tree/korbit/b/B.cpp"
output="$("$check" "$tree" 2>&1)"
if ! grep -qF "engine/a/A.h:1:" <<<"$output" || ! grep -qF "korbit/b/B.cpp:2:" <<<"$output"; then
    echo "FAIL: every offending include should be listed; got: $output"
    failures=$((failures + 1))
fi

if ((failures)); then
    echo "$failures case(s) failed"
    exit 1
fi
echo "all ${#cases[@]} cases and the multiple-offence tree behave"
