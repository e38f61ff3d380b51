#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. With --asan the tests run under
# AddressSanitizer and UndefinedBehaviorSanitizer as well.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh default
ctest --preset default
if [ "${1:-}" = "--asan" ]; then
  scripts/setup.sh asan
  ctest --preset asan
fi
