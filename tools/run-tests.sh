#!/usr/bin/env bash
# Sets up, builds and runs every test: a plain build (window tests under a
# virtual X server), an AddressSanitizer + UndefinedBehaviorSanitizer build,
# and a short bounded fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh --tests
jobs=$(nproc)

cmake -S . -B build >/dev/null
cmake --build build -j"$jobs"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir build --output-on-failure -j"$jobs"

FUZZ_SECONDS=${FUZZ_SECONDS:-15} bash tools/fuzz.sh

cmake -S . -B build-sanitize -DWG_SANITIZE=ON -DWG_WINDOW=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
