#!/usr/bin/env bash
# Ten missing sector files give ten error dialogs in a row, each answered
# Yes with the Y key; the program must go on to the match list. (Destroying
# an answered dialog's window must not turn its answer into No.)
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"
export LC_ALL=C

wg_own_display
wg_start
for f in KVRN Aldebaran "Alpha Crucis" Antares Canopus Core Corridor "Crucis Margin" Dagudashaag "Dark Nebula"; do
  rm "$WG_WORK/$f.DAT"
done
wg_wait_name_prompt
wg_type "ber"
wg_key Return
for k in $(seq 1 10); do
  wg_wait_dialog "Unhandled Error #53"
  old=$WG_DIALOG
  wg_dialog_key y
  # The next dialog is a new window with the same title.
  for _ in $(seq 1 40); do
    now=$(xdotool search --name '^Unhandled Error #53$' 2>/dev/null | head -n1) || true
    [[ "$now" != "$old" ]] && break
    sleep 0.1
  done
  kill -0 "$WG_PID" 2>/dev/null || wg_fail "Yes at dialog $k ended the program"
done
wg_wait_for "Enter the number in front of the world"
echo "dialog yes test passed"
