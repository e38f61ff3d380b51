#!/usr/bin/env bash
# Builds the document reader's fuzz target with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer), apart from the normal build, and runs it for a bounded time over a
# seed corpus of our own documents.
#
#   tools/fuzz/run-xml-fuzz.sh [seconds]      (default 60)
#
# Work files go to build/fuzz: the binary, the grown corpus and any crash reproducer. Exit status
# is the fuzzer's: 0 when the time ran out without a finding.
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$root/build/fuzz"
mkdir -p "$work/corpus" "$work/seeds" "$work/findings"

cxx="${CXX_FUZZ:-clang++-14}"
command -v "$cxx" >/dev/null || cxx=clang++

sources=(
  tools/fuzz/XmlReaderFuzz.cpp
  korbit/data/xml/XmlText.cpp
  korbit/data/xml/XmlDocument.cpp
  korbit/data/managers/score/NScoreData.cpp
  korbit/data/managers/currency/NCurrencyData.cpp
  game/data/card/CardData.cpp
  game/data/player/PlayerData.cpp
  game/data/avatar/AvatarData.cpp
  game/data/theme/ThemeData.cpp
  game/data/settings/SettingsData.cpp
  game/data/settings/UserSettingsData.cpp
  game/data/achievement/AchievementData.cpp
  game/data/language/LanguageData.cpp
)

echo "Building the fuzz target with $cxx"
(cd "$root" && "$cxx" -std=c++20 -O1 -g -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I. "${sources[@]}" -lpugixml -lfmt -o "$work/xml_fuzz")

# Seeds: every packaged document and every golden document of the tests.
find "$root/resources/data" "$root/tests" -name '*.xml' -exec cp {} "$work/seeds/" \;

echo "Fuzzing for ${seconds}s"
cd "$work"
./xml_fuzz -max_total_time="$seconds" -max_len=16384 -rss_limit_mb=1024 -timeout=10 \
  -dict="$root/tools/fuzz/xml.dict" -artifact_prefix="$work/findings/" -print_final_stats=1 \
  corpus seeds
