#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the format check, then the debug build's
# tests (the layer check among them).
#   --asan  also builds and runs the tests under AddressSanitizer and UndefinedBehaviorSanitizer;
#   --ci    all of that, plus a clang build with warnings as errors and its tests, and clang-tidy.
set -euo pipefail
cd "$(dirname "$0")"
asan=0
clang=0
for flag in "$@"; do
  case "$flag" in
    --asan) asan=1 ;;
    --ci) asan=1 clang=1 ;;
    *) echo "usage: ./test.sh [--asan] [--ci]" >&2; exit 2 ;;
  esac
done
scripts/setup.sh --tests default
scripts/format.sh --check
ctest --preset default
if ((asan)); then
  scripts/setup.sh --tests asan
  ctest --preset asan
fi
if ((clang)); then
  scripts/setup.sh --tests clang
  ctest --preset clang
  scripts/tidy.sh build/clang
fi
