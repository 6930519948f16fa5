#!/usr/bin/env bash
# Reproducer, not run by CTest (rename to test_dialog_yes.sh to enable):
# ten missing sector files give ten error dialogs in a row, each answered
# Yes with the Y key; the program must go on to the match list.
#
# Fails with the current window: answerDialog(true) destroys the dialog
# window, and freeglut calls the window's close callback (closeDialog) while
# it destroys it; closeDialog then overwrites the answer with No. When the
# program thread reads the answer after that, Yes ends the program.
# Run: bash tests/window/DISABLED_test_dialog_yes.sh build-x/bin/worldgen \
#        build-x/bin/wg_screen_decode "$PWD"   (under an X server or xvfb-run)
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
