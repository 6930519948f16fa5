# Helpers for the window tests: run the real program in a scratch folder
# under the X server of $DISPLAY, type keys and read the screen back.
# Usage: source lib.sh <worldgen> <screen_decode> <source dir>

WG_EXE=$1
WG_DECODE=$2
WG_SRC=$3
WG_WORK=$(mktemp -d)
WG_PID=
WG_WID=

wg_cleanup() {
  if [[ -n "$WG_PID" ]] && kill -0 "$WG_PID" 2>/dev/null; then kill "$WG_PID" 2>/dev/null || true; fi
  rm -rf "$WG_WORK"
}
trap wg_cleanup EXIT

wg_fail() {
  echo "FAIL: $*" >&2
  if [[ -f "$WG_WORK/screen.txt" ]]; then echo "--- last screen:" >&2; cat "$WG_WORK/screen.txt" >&2; fi
  exit 1
}

# Starts the program with the data files beside it.
wg_start() {
  cp "$WG_EXE" "$WG_WORK/worldgen"
  cp "$WG_SRC"/data/*.DAT "$WG_WORK/"
  (cd / && exec "$WG_WORK/worldgen" >"$WG_WORK/stdout.txt" 2>"$WG_WORK/stderr.txt") &
  WG_PID=$!
  WG_WID=$(timeout 30 xdotool search --sync --name '^Untitled$' | head -n1) || wg_fail "no window titled Untitled"
  [[ -n "$WG_WID" ]] || wg_fail "no window titled Untitled"
  xdotool windowfocus --sync "$WG_WID" 2>/dev/null || true
}

# Screen text of the main window into $WG_WORK/screen.txt.
wg_screen() {
  xwd -silent -id "$WG_WID" | convert xwd:- ppm:- | "$WG_DECODE" - >"$WG_WORK/screen.txt" ||
    wg_fail "cannot read the screen"
}

# Waits until the screen shows a text (a grep pattern), up to 20 seconds.
wg_wait_for() {
  local pattern=$1
  for _ in $(seq 1 80); do
    wg_screen
    if grep -q -- "$pattern" "$WG_WORK/screen.txt"; then return 0; fi
    sleep 0.25
  done
  wg_fail "screen never showed: $pattern"
}

wg_type() {
  xdotool windowfocus --sync "$WG_WID" 2>/dev/null || true
  xdotool type --delay 30 -- "$1"
}

wg_key() {
  xdotool windowfocus --sync "$WG_WID" 2>/dev/null || true
  xdotool key --delay 30 "$@"
}
