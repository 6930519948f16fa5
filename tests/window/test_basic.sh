#!/usr/bin/env bash
# The real program opens its window, shows the name prompt and echoes typing.
set -euo pipefail
source "$(dirname "$0")/lib.sh" "$@"

wg_start
wg_wait_for "Enter the Worlds name"
wg_type "zq"
wg_wait_for "^ zq"
# Black on white: the top left pixel is white.
pixel=$(xwd -silent -id "$WG_WID" | convert xwd:- -crop 1x1+0+0 -format '%[pixel:p{0,0}]' info:-)
case "$pixel" in
  *"255,255,255"*|white) ;;
  *) wg_fail "background is $pixel, not white" ;;
esac
echo "window test passed"
