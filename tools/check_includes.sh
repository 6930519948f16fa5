#!/usr/bin/env bash
# Fails when a file under src/ includes a header from a folder above its own.
# The folders from the bottom up: console, records, tables, sector, world,
# starmap, society, technology, program; main.cpp at the root is on top.
# The window (console/window) sits with the console and draws with GL, so
# only the root includes it.
#
#   tools/check_includes.sh [SRC]        checks SRC (default: src/ beside tools/)
#   tools/check_includes.sh --self-test  runs the check on small trees of its own
set -euo pipefail

declare -A rank=(
  [console]=0 [console/window]=0 [records]=1 [tables]=2 [sector]=3 [world]=4
  [starmap]=5 [society]=6 [technology]=7 [program]=8 [.]=9
)

# The folder a path under src/ belongs to, in REPLY.
folder_of() {
  case "$1" in
    console/window/*) REPLY=console/window ;;
    */*) REPLY=${1%%/*} ;;
    *) REPLY=. ;;
  esac
}

include_line='^[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]+)[">]'

# Prints one line per include that runs upward; returns 1 when there is any.
check_tree() {
  local src=$1 bad=0 file rel from entry number line kind target to
  while IFS= read -r -d '' file; do
    folder_of "${file#"$src"/}"
    if [ -z "${rank[$REPLY]+x}" ]; then
      echo "${file#"$src"/}: folder '$REPLY' has no place in the layering"
      bad=1
    fi
  done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
  while IFS= read -r entry; do
    rel=${entry#"$src"/}
    file=${rel%%:*}
    rel=${rel#*:}
    number=${rel%%:*}
    line=${rel#*:}
    [[ $line =~ $include_line ]] || continue
    kind=${BASH_REMATCH[1]}
    target=${BASH_REMATCH[2]}
    [[ $target == */* ]] || continue  # a header of the same folder
    folder_of "$file"
    from=$REPLY
    [ -n "${rank[$from]+x}" ] || continue  # reported above
    folder_of "$target"
    to=$REPLY
    if [ -z "${rank[$to]+x}" ]; then
      [ "$kind" = '"' ] || continue  # a system or library header
      echo "$file:$number: includes $target from outside the layering"
      bad=1
    elif [ "$to" = console/window ] && [ "$from" != console/window ] && [ "$from" != . ]; then
      echo "$file:$number: includes the window ($target); only main.cpp does"
      bad=1
    elif [ "${rank[$to]}" -gt "${rank[$from]}" ]; then
      echo "$file:$number: $from includes $target, a folder above it"
      bad=1
    fi
  done < <(grep -rnE --include='*.h' --include='*.cpp' "$include_line" "$src" | sort -t: -k1,1 -k2,2n)
  return $bad
}

# Each case: the file, its include line, and whether the check passes.
self_test() {
  local cases=(
    'world/a.cpp|#include "sector/sector.h"|pass'
    'world/a.cpp|#include "world/decode.h"|pass'
    'world/a.cpp|#include "decode.h"|pass'
    'world/a.cpp|#include <string>|pass'
    'world/a.cpp|// #include "society/society.h"|pass'
    'world/a.cpp|#include "society/society.h"|fail'
    'world/a.cpp|  #  include <society/society.h>|fail'
    'world/a.cpp|#include "../society/society.h"|fail'
    'world/a.h|#include "program/program.h"|fail'
    'sector/program.cpp|#include "starmap/starmap.h"|fail'
    'tables/t.h|#include "records/world_records.h"|pass'
    'records/r.h|#include "tables/decode_tables.h"|fail'
    'console/screen.cpp|#include "records/program_state.h"|fail'
    'console/screen.cpp|#include "console/window/render.h"|fail'
    'console/window/window.cpp|#include "console/console.h"|pass'
    'console/window/window.cpp|#include "program/program.h"|fail'
    'program/program.cpp|#include "console/window/window.h"|fail'
    'program/program.cpp|#include "technology/technology.h"|pass'
    'main.cpp|#include "console/window/window.h"|pass'
    'main.cpp|#include "program/program.h"|pass'
    'main.cpp|#include "gui/gui.h"|fail'
    'gui/gui.cpp|#include "console/console.h"|fail'
  )
  local failed=0 entry file include expected got
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  for entry in "${cases[@]}"; do
    IFS='|' read -r file include expected <<<"$entry"
    rm -rf "$tmp/src"
    mkdir -p "$tmp/src/$(dirname "$file")"
    printf '%s\n' "$include" >"$tmp/src/$file"
    if check_tree "$tmp/src" >/dev/null; then got=pass; else got=fail; fi
    if [ "$got" != "$expected" ]; then
      echo "self-test: $file with '$include' should $expected the check, did $got"
      failed=1
    fi
  done
  [ $failed -eq 0 ] && echo "self-test: ${#cases[@]} cases as expected"
  return $failed
}

if [ "${1:-}" = --self-test ]; then
  self_test
  exit
fi
src=${1:-"$(cd "$(dirname "$0")/.." && pwd)/src"}
src=${src%/}
if check_tree "$src"; then
  echo "includes: every folder includes only its own and lower folders"
else
  exit 1
fi
