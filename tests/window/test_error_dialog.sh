#!/usr/bin/env bash
# A sector file is missing: the error dialog opens as a second top-level
# window titled "Unhandled Error #53". Yes (a mouse click on its button) lets
# the search go on through the other files to a full pass; No (the N key)
# ends the program with exit code 0.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"
export LC_ALL=C

wg_own_display
wg_start
rm "$WG_WORK/Deneb.DAT"
wg_wait_name_prompt
wg_type "ber"
wg_key Return

wg_wait_dialog "Unhandled Error #53"
xdotool search --name '^Untitled$' >/dev/null || wg_fail "the main window is gone"
[[ "$WG_DIALOG" != "$WG_WID" ]] || wg_fail "the dialog is the main window"
wg_dialog_screen
mapfile -t text < <(grep -v '^$' "$WG_WORK/dialog.txt")
[[ "${text[0]}" == "  Line: 0 (in main module)" && "${text[1]}" == "  File not found" &&
   "${text[2]}" == "  Continue?" && "${text[3]}" =~ ^\ +\[\ Yes\ \]\ +\[\ No\ \]$ ]] ||
  { cat "$WG_WORK/dialog.txt" >&2; wg_fail "dialog text"; }
# Nothing is listed past the files before Deneb while the dialog waits.
wg_dialog_aside
wg_screen
grep -q "Lishun" "$WG_WORK/screen.txt" && wg_fail "the search went on before the answer"

wg_dialog_click Yes
wg_wait_no_dialog "Unhandled Error #53"
# The search went on: the matches of the later files and the question.
wg_wait_for "Enter the number in front of the world"
for k in 1 2 3; do
  grep -q "^        $k Ber" "$WG_WORK/screen.txt" || wg_fail "match $k is not listed"
done
wg_answer " Enter the number in front of the world " "1"
wg_wait_for "Do you want to change randomized values? Y/N"
wg_type "n"
wg_wait_name_prompt
rec=$(grep -h "^2512 Berfeildru " "$WG_SRC/data/Lishun.DAT" | tr -d '\r')
report="$WG_WORK/${rec:0:35}.rtf"
[[ -f "$report" && "$(tail -c 2 "$report" | od -An -tx1 | tr -d ' ')" == "0d0a" ]] ||
  wg_fail "no complete report after Yes"

# The same search again; this time No ends the program, with no key wait.
wg_type "ber"
wg_key Return
wg_wait_dialog "Unhandled Error #53"
wg_dialog_key n
wg_wait_exit
[[ "$WG_EXIT" == 0 ]] || wg_fail "exit code $WG_EXIT after No"
[[ -f "$report" ]] || wg_fail "the report of the first pass is gone"
echo "error dialog test passed"
