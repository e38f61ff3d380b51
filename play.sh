#!/usr/bin/env bash
# Installs what is missing, builds the game (the executable and its resources, no tests or
# benchmarks) and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh release pisti
exec build/release/bin/pisti "$@"
