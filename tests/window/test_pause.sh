#!/usr/bin/env bash
# Pause stops the program until the next key, which ends the pause and is
# not typed into the entry; the keys after it are. A second Pause while
# paused changes nothing: one key still ends the pause.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"
export LC_ALL=C

wg_own_display
wg_start
wg_wait_name_prompt
wg_key Pause
wg_type "xzq"
wg_wait_for "q *$"
wg_expect_row 5 " zq"

wg_key Pause Pause
wg_type "yb"
wg_wait_for "b *$"
wg_expect_row 5 " zqb"

# Typing goes on as usual once the pause is over.
wg_key BackSpace BackSpace BackSpace
wg_type "ber"
wg_key Return
wg_wait_for "Enter the number in front of the world"
wg_expect_row 5 " ber"
echo "pause test passed"
