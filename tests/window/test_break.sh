#!/usr/bin/env bash
# Break (Ctrl+Pause) ends the program as closing the window does: exit code
# 0 and no half-written file, at the name prompt, during a pause, while the
# error dialog waits and just after the answer that starts the report.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"
export LC_ALL=C

expect_ended() {
  wg_wait_exit
  [[ "$WG_EXIT" == 0 ]] || wg_fail "$1: exit code $WG_EXIT"
  if compgen -G "$WG_WORK/*.part" >/dev/null; then wg_fail "$1: a file was left half-written"; fi
}

wg_own_display

wg_start
wg_wait_name_prompt
wg_key ctrl+Pause
expect_ended "at the name prompt"
[[ ! -e "$WG_WORK/Worldlist.txt" ]] || wg_fail "at the name prompt: a world list was written"

wg_start
wg_wait_name_prompt
wg_key Pause
wg_key ctrl+Pause
expect_ended "during a pause"

wg_start
rm "$WG_WORK/Deneb.DAT"
wg_wait_name_prompt
wg_type "ber"
wg_key Return
wg_wait_dialog "Unhandled Error #53"
wg_key ctrl+Pause
expect_ended "while the error dialog waits"
cp "$WG_SRC/data/Deneb.DAT" "$WG_WORK/"

wg_start
wg_wait_name_prompt
wg_type "Tyneil"
wg_key Return
wg_wait_for "Do you want to change randomized values? Y/N"
wg_key n ctrl+Pause
expect_ended "after the last answer"
# The report of that pass is on disk whole or not at all: CR LF line ends,
# closed by its temperature table.
for report in "$WG_WORK"/*.rtf; do
  [[ -e "$report" ]] || continue
  [[ "$(tail -c 2 "$report" | od -An -c | tr -d ' ')" == '\r\n' ]] || wg_fail "$report does not end with a line end"
  tail -n 1 "$report" | grep -q "Highest Noon temp" || wg_fail "$report ends before its temperature table"
done
echo "break test passed"
