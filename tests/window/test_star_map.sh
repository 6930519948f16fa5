#!/usr/bin/env bash
# The star map and the summary panel. They stand on the screen while the
# report is written, which takes a few milliseconds; a folder in the place
# of the report file makes the report's open fail, so the error dialog holds
# the program with map and panel on the screen. "No" (Escape) then ends the
# program with exit code 0.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"
export LC_ALL=C

rec=$(grep -h "^0825 Lyksind " "$WG_SRC/data/Spinward Marches.DAT" | tr -d '\r')
[[ -n "$rec" ]] || wg_fail "no Lyksind in Spinward Marches.DAT"
wg_own_display
mkdir "$WG_WORK/${rec:0:35}.rtf"
wg_start
wg_wait_name_prompt
wg_type "lyks"
wg_key Return
# A single match is taken at once.
wg_wait_for "Do you want to change randomized values? Y/N"
grep -q "Enter the number" "$WG_WORK/screen.txt" && wg_fail "the number question was asked for one match"
wg_type "y"
wg_answer "Base temperature in Celsius? " "15"
wg_answer "Axial tilt? " "23.5"
wg_answer "Length of day in hours? " "30"
wg_answer "Gravity? " "0.9"

wg_wait_dialog "Unhandled Error #75"
wg_dialog_aside
wg_wait_for "Atm\. : Thin .*bar"
# The map: a double-line box in columns 1 to 36, rows 1 to 23.
line=$(printf '\xcd%.0s' $(seq 1 34))
wg_expect_row 1 $'\xc9'"$line"$'\xbb'
for r in $(seq 2 22); do
  row=$(sed -n "${r}p" "$WG_WORK/screen.txt")
  [[ "${row:0:1}" == $'\xba' && "${row:35:1}" == $'\xba' ]] || wg_fail "row $r has no box sides"
done
[[ "$(wg_row 23)" == $'\xc8'"$line"$'\xbc'* ]] || wg_fail "no bottom edge"
# Lyksind (hex 0825, map column 5, row 5): its name letters and, after the
# trade scan, the default overlay: starport, population and tech level.
row11=$(sed -n 11p "$WG_WORK/screen.txt")
row12=$(sed -n 12p "$WG_WORK/screen.txt")
[[ "${row11:19:3}" == "Lyk" && "${row12:19:3}" == "A6B" ]] || wg_fail "Lyksind is not at its map place"
# Empty hexes show a dot.
[[ "${row12:3:3}" == " . " ]] || wg_fail "empty hex without its dot"

# The panel from column 39; the typed gravity and temperature show in it.
panel() { sed -n "${1}p" "$WG_WORK/screen.txt" | cut -c39- | sed 's/ *$//'; }
heading=${rec:0:42}
heading=${heading%"${heading##*[! ]}"}
[[ "$(panel 2)" == "$heading" ]] || wg_fail "panel heading is '$(panel 2)'"
[[ "$(panel 4)" == "Port : A-"* ]] || wg_fail "panel port row is '$(panel 4)'"
[[ "$(panel 6)" == "Route:"* ]] || wg_fail "panel route row is '$(panel 6)'"
[[ "$(panel 8)" == "Size :  4,827 km, 0.90 g" ]] || wg_fail "panel size row is '$(panel 8)'"
[[ "$(panel 10)" =~ ^Atm\.\ :\ Thin\ +[0-9.]+\ bar\ +15\.0$'\xf8'$ ]] || wg_fail "panel air row is '$(panel 10)'"
[[ "$(panel 12)" =~ ^Hyd\.\ :\ +[0-9]+\ %$ ]] || wg_fail "panel water row is '$(panel 12)'"
[[ "$(panel 14)" =~ ^Pop\.\ :\ +[0-9.,]+( Mio)?$ ]] || wg_fail "panel population row is '$(panel 14)'"
[[ "$(panel 16)" == "Gov. : 3" ]] || wg_fail "panel government row is '$(panel 16)'"
[[ "$(panel 18)" == "Law "?": "* ]] || wg_fail "panel law row is '$(panel 18)'"
[[ "$(panel 20)" == "Tech :11 S 0M 0E 0I 0T 0W 0 - B 0M 0E 0" ]] || wg_fail "panel tech row is '$(panel 20)'"
[[ "$(panel 22)" == "Bases: "* ]] || wg_fail "panel bases row is '$(panel 22)'"

# The dialog names the failure; Escape answers No and the program ends.
wg_dialog_screen
grep -qx "  Line: 0 (in main module)" "$WG_WORK/dialog.txt" || wg_fail "dialog has no line text"
grep -qx "  Path/File access error" "$WG_WORK/dialog.txt" || wg_fail "dialog has no message"
grep -qx "  Continue?" "$WG_WORK/dialog.txt" || wg_fail "dialog does not ask to continue"
wg_dialog_key Escape
wg_wait_exit
[[ "$WG_EXIT" == 0 ]] || wg_fail "exit code $WG_EXIT"
[[ -d "$WG_WORK/${rec:0:35}.rtf" ]] || wg_fail "the folder in the report's place is gone"
[[ ! -e "$WG_WORK/Worldlist.txt" ]] || wg_fail "a world list was written after No"
echo "star map test passed"
