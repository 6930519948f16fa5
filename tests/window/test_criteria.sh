#!/usr/bin/env bash
# The search by profile ranges: the criteria dialogue, the numbered list, the
# choice, the report and "Worldlist.txt"; then a second search in the same
# run whose long list pauses every 20 lines, where "Q" goes on and "q" ends
# the program with "Press any key to continue" and exit code 0.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"
export LC_ALL=C

wg_own_display
wg_start
wg_wait_name_prompt
wg_key Return

intro=" If you hit ENTER without a number on both values, the system will set the full  available range, e.g. 0-10 for planetary size, or A to X for starports."
wg_answer " Starport Type " "b"
# A minimum above the maximum makes the range 10 to 10; two empty answers
# give the full range.
wg_answer " Minimal Size " "10"
wg_expect_row 5 ""
wg_expect_row 6 "${intro:0:79}"
wg_expect_row 7 "${intro:80}"
wg_expect_row 8 ""
wg_expect_row 9 " Starport Type b"
wg_expect_row 10 ""
wg_expect_row 11 " Minimal Size"
wg_answer " Maximal Size " "5"
wg_answer " Minimal Atmosphere " ""
wg_answer " Maximal Atmoshere " ""
wg_answer " Minimal Hydrographics " ""
wg_answer " Maximal Hydrographics " ""
wg_answer " Minimal Population " ""
wg_answer " Maximal Population " ""
wg_answer " Minimal Government " ""
wg_answer " Maximal Government " ""
wg_answer " Minimal Law Level " ""
wg_answer " Maximal Law Level " ""
wg_answer " Minimal Tech Level " ""
wg_answer " Maximal Tech Level " ""
wg_wait_for "Enter the number in front of the world"

# Starport B and size A: four worlds in four files, in list order.
record() { grep -h "^$1 " "$WG_SRC/data/$2.DAT" | tr -d '\r' | sed 's/[ \t]*$//'; }
worlds=("1038|Deneb" "1711|Reavers Deep" "1309|Riftspan Reaches" "0702|Spinward Marches")
expected_list=
first_match_row=$(($(grep -n "Enter the number in front of the world" "$WG_WORK/screen.txt" | cut -d: -f1) - 5))
for k in 0 1 2 3; do
  hex=${worlds[$k]%%|*}
  sector=${worlds[$k]#*|}
  rec=$(record "$hex" "$sector")
  wg_expect_row $((first_match_row + k)) "     $((k + 1)) ${rec:5:31}$sector"
  expected_list+="$sector $rec"$'\r\n'
done
wg_expect_row $((first_match_row - 1)) ""
wg_expect_row $((first_match_row + 4)) ""
heksel=$(record 1309 "Riftspan Reaches")

wg_answer " Enter the number in front of the world " "3"
wg_wait_for "Do you want to change randomized values? Y/N"
grep -q "^ DATA files for the Riftspan Reaches have been loaded. *$" "$WG_WORK/screen.txt" ||
  wg_fail "no loaded message"
wg_type "n"
wg_wait_name_prompt

# The world list holds the four matches as "sector record" lines.
[[ "$(cat "$WG_WORK/Worldlist.txt")" == "${expected_list%$'\n'}" ]] ||
  { od -c "$WG_WORK/Worldlist.txt" | head -20 >&2; wg_fail "Worldlist.txt is not the four matches"; }
[[ "$(tail -c 2 "$WG_WORK/Worldlist.txt" | od -An -tx1 | tr -d ' ')" == "0d0a" ]] ||
  wg_fail "Worldlist.txt does not end with CR LF"
report="$WG_WORK/${heksel:0:35}.rtf"
[[ -f "$report" ]] || wg_fail "no report ${heksel:0:35}.rtf"
[[ "$(head -n1 "$report" | tr -d '\r')" == "${heksel:5:55}" ]] || wg_fail "wrong report title"
[[ "$(sed -n 3p "$report" | tr -d '\r')" == "1309 Riftspan Reaches" ]] || wg_fail "wrong report hex line"
[[ "$(tail -c 2 "$report" | od -An -tx1 | tr -d ' ')" == "0d0a" ]] || wg_fail "report does not end with CR LF"

# Second search: every range full, so the list runs to many pages.
wg_key Return
wg_answer " Starport Type " ""
for value in Size Atmosphere Hydrographics Population Government "Law Level" "Tech Level"; do
  wg_answer " Minimal $value " ""
  max="Maximal $value"
  [[ "$value" == Atmosphere ]] && max="Maximal Atmoshere"
  wg_answer " $max " ""
done
# The first page ends with match 20 and waits for a key.
wg_wait_for "^    20 "
sleep 0.5
wg_screen
last=$(sed 's/ *$//' "$WG_WORK/screen.txt" | grep -v '^$' | tail -n1)
[[ "$last" == "    20 "* ]] || wg_fail "the list did not stop after match 20"
# "Q" is not "q": the list goes on with a cleared screen and two empty lines.
wg_type "Q"
wg_wait_for "^    40 "
wg_expect_row 1 ""
wg_expect_row 2 ""
[[ "$(wg_row 3)" == "    21 "* ]] || wg_fail "page 2 does not begin with match 21 on row 3"
[[ "$(wg_row 22)" == "    40 "* ]] || wg_fail "page 2 does not end with match 40 on row 22"
# "q" ends the program: "Press any key to continue", one key, exit code 0.
wg_type "q"
wg_wait_for "^Press any key to continue"
wg_expect_row 25 "Press any key to continue"
[[ "$(wg_row 22)" == "    40 "* ]] || wg_fail "the list was cleared before the end"
kill -0 "$WG_PID" 2>/dev/null || wg_fail "the program ended before the key"
wg_key space
wg_wait_exit
[[ "$WG_EXIT" == 0 ]] || wg_fail "exit code $WG_EXIT"
# The world list of the finished pass is untouched.
[[ "$(cat "$WG_WORK/Worldlist.txt")" == "${expected_list%$'\n'}" ]] || wg_fail "Worldlist.txt changed"
echo "criteria test passed"
