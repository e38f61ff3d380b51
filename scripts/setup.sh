#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then configures and builds
# one preset: everything, or only the given targets and what they need. With --tests it also
# installs what the tests and the checks use (a private X server, clang and its tools, the tests'
# locale).
# Usage: scripts/setup.sh [--tests] PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

tests=0
if [ "${1:-}" = "--tests" ]; then
  tests=1
  shift
fi

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libpng-dev
  libpugixml-dev libfmt-dev libcli11-dev libcairo2-dev libmimalloc-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
)
if ((tests)); then
  PACKAGES+=(xvfb xdotool locales clang clang-format clang-tidy)
fi

# The locale the number-formatting tests read digit grouping from.
TEST_LOCALE="en_US.UTF-8"


missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Fresh machines have only C and POSIX; generate the tests' locale when it is missing.
if ((tests)) && ! locale -a 2>/dev/null | grep -qix "${TEST_LOCALE/UTF-8/utf8}"; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "Generating the locale $TEST_LOCALE"
  $sudo sed -i "s/^# *\($TEST_LOCALE UTF-8\)\$/\1/" /etc/locale.gen 2>/dev/null || true
  if ! grep -qx "$TEST_LOCALE UTF-8" /etc/locale.gen 2>/dev/null; then
    echo "$TEST_LOCALE UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
  fi
  $sudo locale-gen >/dev/null
fi

preset="${1:-default}"
shift || true
cmake --preset "$preset" >/dev/null
if (($#)); then
  cmake --build --preset "$preset" --target "$@"
else
  cmake --build --preset "$preset"
fi
