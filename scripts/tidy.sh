#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over the sources of the engine, the framework,
# the game and the apps, as compiled by a configured build (default: build/default). Fails on any
# finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/default}"
if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy: $build/compile_commands.json is missing; configure that build first" >&2
  exit 2
fi
root=$(pwd)
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "^$root/(engine|korbit|game|apps)/.*\.cpp$"
