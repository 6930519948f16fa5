#!/usr/bin/env bash
# CPU use of the idle window: starts the program under a virtual X server,
# leaves it at the name prompt for a while and prints the share of one core it
# used meanwhile (utime + stime of the process, all its threads), then stops it
# and prints what /usr/bin/time measured for the whole run.
#
# Usage: tools/bench_idle.sh [worldgen] [seconds]
#   worldgen  the program (default build/bin/worldgen)
#   seconds   the idle time (default 10)
# Needs xvfb-run, xdotool and /usr/bin/time (apt-get install xvfb xdotool time).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
exe=$(realpath "${1:-$root/build/bin/worldgen}")
seconds=${2:-10}
[[ -x "$exe" ]] || { echo "no program at $exe" >&2; exit 2; }
for tool in xvfb-run xdotool /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install xvfb xdotool time)" >&2; exit 2; }
done

# Everything below runs on the virtual X server.
if [[ -z "${WG_IDLE_INNER:-}" ]]; then
  WG_IDLE_INNER=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$exe" "$seconds"
fi

work=$(mktemp -d)
pid=
cleanup() {
  if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The program with its data files beside it, so nothing lands in the build.
cp "$exe" "$work/worldgen"
cp "$root"/data/*.DAT "$work/"

(cd "$work" && exec /usr/bin/time -f "%U %S %e" -o "$work/time.txt" ./worldgen >/dev/null 2>&1) &
timer=$!

# The program is the child of time.
for _ in $(seq 1 100); do
  pid=$(pgrep -P "$timer" -x worldgen || true)
  [[ -n "$pid" ]] && break
  sleep 0.1
done
[[ -n "$pid" ]] || { echo "the program did not start" >&2; exit 1; }
wid=$(timeout 30 xdotool search --sync --pid "$pid" --name '.' | head -n1) || true
[[ -n "$wid" ]] || { echo "no window" >&2; exit 1; }
sleep 1  # start-up done, the name prompt is up

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
t0=$(cpu_ticks "$pid")
s0=$(date +%s.%N)
sleep "$seconds"
t1=$(cpu_ticks "$pid")
s1=$(date +%s.%N)

# At the name prompt no key ends the program; it is stopped instead.
kill -TERM "$pid" 2>/dev/null || true
wait "$timer" 2>/dev/null || true

awk -v t0="$t0" -v t1="$t1" -v hz="$ticks" -v s0="$s0" -v s1="$s1" 'BEGIN {
  cpu = (t1 - t0) / hz; wall = s1 - s0;
  printf "idle at the name prompt: %.2f s CPU in %.2f s = %.2f%% of one core (target under 2%%)\n",
         cpu, wall, 100 * cpu / wall }'
if [[ -s "$work/time.txt" ]]; then
  read -r user sys elapsed < <(tail -n1 "$work/time.txt")
  awk -v u="$user" -v s="$sys" -v e="$elapsed" 'BEGIN {
    printf "whole run (/usr/bin/time, start-up included): user %.2f s, system %.2f s, elapsed %.2f s = %.2f%% of one core\n",
           u, s, e, 100 * (u + s) / e }'
fi
