#!/usr/bin/env bash
# Installs what is missing, then builds and runs every check: formatting, a warning-free build with
# its tests, the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== formatting"
git ls-files -- 'src/*.cpp' 'src/*.h' 'app/*.cpp' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
  | xargs -r clang-format --dry-run --Werror

echo "== manual page"
# groff writes nothing when the page renders without a warning.
warnings=$(groff -ww -z -man app/cli/tessarin-cli.1 2>&1)
if [ -n "$warnings" ]; then
  echo "$warnings"
  exit 1
fi

echo "== translations (every text of the sources in every catalogue, finished)"
bash scripts/check-translations.sh

echo "== build (g++, warnings are errors)"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARIN_WERROR=ON >/dev/null
cmake --build build/test -j"$jobs"
echo "== tests"
ctest --test-dir build/test --output-on-failure -j"$jobs" | tee build/test/ctest.log
echo "== package (desktop entry, AppStream metadata, the .deb's contents, lintian)"
bash scripts/check-package.sh build/test

echo "== build (clang, AddressSanitizer + UndefinedBehaviorSanitizer, fuzzers)"
CC=clang CXX=clang++ cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DTESSARIN_SANITIZE=ON \
  -DTESSARIN_FUZZ=ON -DTESSARIN_BENCH=OFF >/dev/null
cmake --build build/sanitize -j"$jobs"
echo "== tests under sanitizers"
# Leaks inside fontconfig and GLib's one-time set-up are not ours.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build/sanitize --output-on-failure -j"$jobs" | tee build/sanitize/ctest.log

echo "== fuzzers"
for fuzzer in build/sanitize/tests/fuzz/fuzz_*; do
  [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  corpus="build/sanitize/corpus/$name"
  mkdir -p "$corpus"
  seeds="tests/fuzz/seeds/$name"
  [ -d "$seeds" ] || seeds=""
  echo "-- $name (60 s)"
  "$fuzzer" -max_total_time=60 -max_len=65536 -rss_limit_mb=2048 -print_final_stats=0 "$corpus" $seeds 2>&1 | tail -n 3
done
plain=$(grep -oE 'out of [0-9]+' build/test/ctest.log | grep -oE '[0-9]+$')
sanitized=$(grep -oE 'out of [0-9]+' build/sanitize/ctest.log | grep -oE '[0-9]+$')
echo "== all checks passed"
echo "tests: $((plain + sanitized)) passed, 0 failed"
