#!/usr/bin/env bash
# A name search with several matches, the number question, the four typed
# values, the report and "Worldlist.txt" on disk, and the program back at
# the name prompt.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"
export LC_ALL=C

wg_own_display
# A world list from an earlier run: a name search leaves it empty.
printf 'Deneb 0101 old line\r\n' >"$WG_WORK/Worldlist.txt"
wg_start
wg_wait_name_prompt

# "ber" begins three names, in three sector files; the numbers run on across
# the files in list order.
wg_type "ber"
wg_key Return
wg_wait_for "Enter the number in front of the world"
record() { grep -h "^$1 " "$WG_SRC/data/$2.DAT" | tr -d '\r'; }
lishun=$(record 2512 Lishun)
solomani=$(record 2836 "Solomani Rim")
vland=$(record 1939 Vland)
wg_expect_row 5 " ber"
wg_expect_row 6 ""
wg_expect_row 7 "        1 ${lishun:5:31}Lishun"
wg_expect_row 8 "        2 ${solomani:5:31}Solomani Rim"
wg_expect_row 9 "        3 ${vland:5:31}Vland"
wg_expect_row 10 ""
wg_expect_row 11 " Enter the number in front of the world"

wg_answer " Enter the number in front of the world " "2"
wg_wait_for "Do you want to change randomized values? Y/N"
wg_expect_row 11 " Enter the number in front of the world 2"
wg_expect_row 13 " DATA files for the Solomani Rim have been loaded."
wg_expect_row 15 " ${solomani:0:38}"
wg_expect_row 17 " Do you want to change randomized values? Y/N"

wg_type "y"
wg_answer "Base temperature in Celsius? " "15"
wg_answer "Axial tilt? " "23.5"
wg_answer "Length of day in hours? " "30"
wg_wait_for "^Gravity? *$"
# The four example lines, each above its prompt (degree sign: byte 248).
grep -qx $'Example: Earth has a base temperature of 14\xf8 *' "$WG_WORK/screen.txt" ||
  wg_fail "no temperature example line"
grep -qx $'Example: Earth has an axial tilt of 27\xf8 *' "$WG_WORK/screen.txt" || wg_fail "no tilt example line"
grep -qx "Example: Earth's days have a length of 24 hours *" "$WG_WORK/screen.txt" || wg_fail "no day example line"
grep -qx "Example: Earth's gravity is 1.0 *" "$WG_WORK/screen.txt" || wg_fail "no gravity example line"
for echoed in "Base temperature in Celsius? 15" "Axial tilt? 23.5" "Length of day in hours? 30"; do
  grep -qx -- "$echoed *" "$WG_WORK/screen.txt" || wg_fail "no line '$echoed'"
done
wg_answer "Gravity? " "0.9"

# The report is written and the program starts over at once.
wg_wait_name_prompt
report="$WG_WORK/${solomani:0:35}.rtf"
[[ -f "$report" ]] || wg_fail "no report ${solomani:0:35}.rtf"
mapfile -t lines < <(tr -d '\r' <"$report")
[[ "${lines[0]}" == "${solomani:5:55}" ]] || wg_fail "report title is '${lines[0]}'"
[[ "${lines[2]}" == "2836 Solomani Rim" ]] || wg_fail "report hex line is '${lines[2]}'"
[[ "${lines[5]}" == "FIRST IMPRESSIONS WHEN YOU OPEN THE AIRLOCK:" ]] || wg_fail "no first impressions heading"
# The typed values stand in the report.
grep -q "planetary days of 30 hours" "$report" || wg_fail "typed day length not in the report"
grep -q $'The planetary axis is tilted 23.5\xb0' "$report" || wg_fail "typed tilt not in the report"
grep -q "^Gravity            :    0.90"$'\r$' "$report" || wg_fail "typed gravity not in the report"
grep -q "^TEMPERATURES PER HEXROW" "$report" || wg_fail "report has no temperature table"
# A complete file: every line ends with CR LF, the last one included.
total=$(wc -l <"$report")
crlf=$(grep -c $'\r$' "$report")
[[ "$total" -gt 40 && "$total" == "$crlf" ]] || wg_fail "report lines: $total, ended with CR LF: $crlf"
[[ "$(tail -c 2 "$report" | od -An -tx1 | tr -d ' ')" == "0d0a" ]] || wg_fail "report does not end with CR LF"
# Only this report was written; the world list is there and empty.
[[ "$(find "$WG_WORK" -maxdepth 1 -name '*.rtf' | wc -l)" == 1 ]] || wg_fail "more than one report"
[[ -f "$WG_WORK/Worldlist.txt" && ! -s "$WG_WORK/Worldlist.txt" ]] || wg_fail "Worldlist.txt is not empty"

# Nothing is left of the pass: a new search works as the first did.
wg_type "ber"
wg_key Return
wg_wait_for "Enter the number in front of the world"
wg_expect_row 8 "        2 ${solomani:5:31}Solomani Rim"
echo "name search test passed"
