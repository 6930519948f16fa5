#!/usr/bin/env bash
# Runs a test binary that needs file permissions to hold:
#   run_unprivileged.sh BINARY DATA_DIR [test arguments]
# Root writes read-only files anyway, so when started as root the binary runs
# as the user "nobody", from a fresh folder under /tmp that holds a copy of
# the binary and of the sector data files (the build and source folders may
# be out of that user's reach). The binary finds the data through
# WG_TEST_DATA_DIR.
set -euo pipefail
binary=$1
data=$2
shift 2

if [[ $(id -u) -ne 0 ]]; then
  WG_TEST_DATA_DIR=$data exec "$binary" "$@"
fi

user=nobody
if ! command -v setpriv >/dev/null || ! id "$user" >/dev/null 2>&1; then
  echo "run_unprivileged.sh: running as root needs setpriv and the user $user" >&2
  exit 1
fi
dir=$(mktemp -d /tmp/wg-unprivileged.XXXXXX)
trap 'rm -rf "$dir"' EXIT
cp "$binary" "$dir/"
mkdir "$dir/data"
cp "$data"/*.DAT "$dir/data/"
chmod -R u=rwX,go=rX "$dir"
cd "$dir"
status=0
WG_TEST_DATA_DIR=$dir/data TMPDIR=/tmp \
  setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups --inh-caps=-all \
  "$dir/$(basename "$binary")" "$@" || status=$?
exit "$status"
