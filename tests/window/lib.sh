# Helpers for the window tests: run the real program in a scratch folder
# under the X server of $DISPLAY, type keys and read the screen back.
# Usage: source lib.sh <worldgen> <screen_decode> <source dir>

WG_EXE=$1
WG_DECODE=$2
WG_SRC=$3
WG_WORK=$(mktemp -d)
WG_PID=
WG_WID=

WG_XVFB_PID=
WG_EXIT=
WG_DIALOG=

wg_cleanup() {
  if [[ -n "$WG_PID" ]] && kill -0 "$WG_PID" 2>/dev/null; then kill "$WG_PID" 2>/dev/null || true; fi
  if [[ -n "$WG_XVFB_PID" ]] && kill -0 "$WG_XVFB_PID" 2>/dev/null; then
    kill "$WG_XVFB_PID" 2>/dev/null || true
    wait "$WG_XVFB_PID" 2>/dev/null || true
  fi
  rm -rf "$WG_WORK"
}
trap wg_cleanup EXIT

wg_fail() {
  echo "FAIL: $*" >&2
  if [[ -f "$WG_WORK/screen.txt" ]]; then echo "--- last screen:" >&2; cat "$WG_WORK/screen.txt" >&2; fi
  if [[ -s "$WG_WORK/stderr.txt" ]]; then echo "--- program stderr:" >&2; cat "$WG_WORK/stderr.txt" >&2; fi
  if [[ -n "$WG_PID" ]] && ! kill -0 "$WG_PID" 2>/dev/null; then
    local code=0
    wait "$WG_PID" || code=$?
    echo "--- the program had ended with exit code $code" >&2
    WG_PID=
  fi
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

# ---------------------------------------------------------------- more helpers

# Runs this test on an X server of its own, so that tests run side by side
# (ctest -j) never type into each other's windows. Falls back to $DISPLAY
# when Xvfb is not installed.
wg_own_display() {
  command -v Xvfb >/dev/null || return 0
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WG_WORK/display" 2>"$WG_WORK/xvfb.log" &
  WG_XVFB_PID=$!
  for _ in $(seq 1 100); do
    if [[ -s "$WG_WORK/display" ]]; then
      export DISPLAY=":$(head -n1 "$WG_WORK/display")"
      return 0
    fi
    sleep 0.1
  done
  wg_fail "Xvfb did not start"
}

# Row n (1-25) of the last screen read, without trailing blanks.
wg_row() {
  sed -n "${1}p" "$WG_WORK/screen.txt" | sed 's/ *$//'
}

# Fails unless row n of the last screen read is exactly the text.
wg_expect_row() {
  local got
  got=$(wg_row "$1")
  [[ "$got" == "$2" ]] || wg_fail "row $1 is '$got', not '$2'"
}

# Waits until the last non-blank row ends with the prompt (the line entry
# waits there), then types the answer and Enter.
wg_answer() {
  local prompt=$1 answer=$2 last
  prompt="${prompt%"${prompt##*[! ]}"}"
  for _ in $(seq 1 80); do
    wg_screen
    last=$(sed 's/ *$//' "$WG_WORK/screen.txt" | grep -v '^$' | tail -n1)
    if [[ "$last" == *"$prompt" ]]; then
      [[ -n "$answer" ]] && wg_type "$answer"
      wg_key Return
      return 0
    fi
    sleep 0.25
  done
  wg_fail "no prompt '$prompt' waiting for an answer"
}

# Waits until the program shows the name prompt on an otherwise empty screen.
wg_wait_name_prompt() {
  for _ in $(seq 1 80); do
    wg_screen
    if [[ "$(wg_row 1)" == " Enter the Worlds name (partial names are OK, capitalization is not needed)" &&
          "$(wg_row 3)" == " By hitting just ENTER you will access the Search Modus." &&
          -z "$(sed -n '4,25p' "$WG_WORK/screen.txt" | tr -d ' \n')" ]]; then
      return 0
    fi
    sleep 0.25
  done
  wg_fail "the program is not back at the name prompt"
}

# Waits up to 20 seconds for the program to end; its exit code goes to WG_EXIT.
wg_wait_exit() {
  for _ in $(seq 1 80); do
    if ! kill -0 "$WG_PID" 2>/dev/null; then
      WG_EXIT=0
      wait "$WG_PID" || WG_EXIT=$?
      WG_PID=
      return 0
    fi
    sleep 0.25
  done
  wg_fail "the program did not end"
}

# Waits for a top-level window with exactly this title (the error dialog);
# its id goes to WG_DIALOG.
wg_wait_dialog() {
  local title=$1
  WG_DIALOG=
  for _ in $(seq 1 80); do
    WG_DIALOG=$(xdotool search --name "^${title}\$" 2>/dev/null | head -n1) || true
    if [[ -n "$WG_DIALOG" ]]; then
      # Shown once its buttons are drawn (until it is mapped xwd fails).
      { xwd -silent -id "$WG_DIALOG" | convert xwd:- -background white -extent 640x400 ppm:- |
          "$WG_DECODE" - | sed 's/ *$//' >"$WG_WORK/dialog.txt"; } 2>/dev/null || true
      grep -qF "[ Yes ]" "$WG_WORK/dialog.txt" 2>/dev/null && return 0
    fi
    sleep 0.25
  done
  wg_fail "no window titled '$title' with its buttons"
}

# Waits until no window has this title any more.
wg_wait_no_dialog() {
  local title=$1
  for _ in $(seq 1 80); do
    xdotool search --name "^${title}\$" >/dev/null 2>&1 || return 0
    sleep 0.25
  done
  wg_fail "window '$title' is still open"
}

# Text of the dialog window into $WG_WORK/dialog.txt (its cells decoded
# like the main screen's; the image is padded to the decoder's 640x400).
wg_dialog_screen() {
  xwd -silent -id "$WG_DIALOG" | convert xwd:- -background white -extent 640x400 ppm:- |
    "$WG_DECODE" - | sed 's/ *$//' >"$WG_WORK/dialog.txt" || wg_fail "cannot read the dialog"
}

# Moves the dialog off the main window and waits until the main window has
# drawn itself again (two equal readings), so that its screen can be read.
wg_dialog_aside() {
  local before=
  xdotool windowmove --sync "$WG_DIALOG" 700 600 2>/dev/null || xdotool windowmove "$WG_DIALOG" 700 600 ||
    wg_fail "cannot move the dialog"
  for _ in $(seq 1 40); do
    sleep 0.1
    wg_screen
    [[ -n "$before" && "$(cat "$WG_WORK/screen.txt")" == "$before" ]] && return 0
    before=$(cat "$WG_WORK/screen.txt")
  done
}

# Clicks the dialog button with this label ("Yes" or "No").
wg_dialog_click() {
  local label="[ $1 ]" row col
  wg_dialog_screen
  row=$(grep -n -F -- "$label" "$WG_WORK/dialog.txt" | head -n1 | cut -d: -f1)
  [[ -n "$row" ]] || wg_fail "dialog has no button $label"
  col=$(sed -n "${row}p" "$WG_WORK/dialog.txt" | awk -v l="$label" '{print index($0, l)}')
  # Cell (row, col) is 1-based; aim at the middle of the label.
  xdotool mousemove --window "$WG_DIALOG" $(((col - 1 + ${#label} / 2) * 8 + 4)) $(((row - 1) * 16 + 8))
  xdotool click 1
}

# Presses a key in the dialog window.
wg_dialog_key() {
  xdotool windowfocus --sync "$WG_DIALOG" 2>/dev/null || true
  xdotool key --delay 30 "$@"
}
