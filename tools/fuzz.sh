#!/usr/bin/env bash
# Builds the libFuzzer targets in build-fuzz (clang, ASan + UBSan, coverage)
# and runs each one for a bounded time on its seed corpus. Exits non-zero when
# a target crashes, hangs, leaks or breaks one of its checks; the input that
# did it is left in build-fuzz/artifacts/<target>/. Before fuzzing, each target
# replays the kept findings in fuzz/repro/<target>/ and fuzz/repro/all_targets/
# once; a finding that comes back fails the run.
#
#   tools/fuzz.sh                      every target, FUZZ_SECONDS (20) each
#   tools/fuzz.sh paragraph            only the named targets
#   FUZZ_SECONDS=300 tools/fuzz.sh     a longer run
#   build-fuzz/bin/fuzz_<target> FILE  replays one input
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build="$root/build-fuzz"
seconds=${FUZZ_SECONDS:-20}
jobs=$(nproc)
all_targets=(field_reader record_parser number_text paragraph whole_record)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]}")

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
flags+=" -D_GLIBCXX_ASSERTIONS"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DWG_FUZZ=ON -DWG_WINDOW=OFF -DWG_TESTS=OFF \
  -DWG_SANITIZE=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS=$flags" >/dev/null
cmake --build "$build" -j"$jobs" --target $(printf 'fuzz_%s ' "${targets[@]}")

# The targets' scratch folders; a crashed run leaves its folder here.
export TMPDIR="$build/tmp"
rm -rf "$TMPDIR"
mkdir -p "$TMPDIR"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=()
shopt -s nullglob
for t in "${targets[@]}"; do
  seeds="$root/fuzz/corpus/$t"
  work="$build/corpus/$t"        # new inputs go here, the seed corpus stays as it is
  artifacts="$build/artifacts/$t/"
  mkdir -p "$work" "$artifacts" "$seeds"
  repro=("$root/fuzz/repro/$t"/* "$root/fuzz/repro/all_targets"/*)
  if [ ${#repro[@]} -gt 0 ]; then
    echo "=== fuzz_$t: ${#repro[@]} kept findings"
    if ! "$build/bin/fuzz_$t" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$artifacts" "${repro[@]}" \
        2>"$build/fuzz_$t.repro.log"; then
      failed+=("$t")
      tail -n 60 "$build/fuzz_$t.repro.log"
      echo "=== fuzz_$t FAILED on a kept finding"
      continue
    fi
  fi
  echo "=== fuzz_$t: ${seconds}s"
  if ! "$build/bin/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$artifacts" -print_final_stats=1 "$work" "$seeds" 2>"$build/fuzz_$t.log"; then
    failed+=("$t")
    tail -n 60 "$build/fuzz_$t.log"
    echo "=== fuzz_$t FAILED; input in $artifacts"
  else
    grep -E '^(stat::number_of_executed_units|Done)' "$build/fuzz_$t.log" || true
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing failed: ${failed[*]}"
  exit 1
fi
echo "fuzzing: no findings in ${targets[*]}"
