#!/usr/bin/env bash
# The program as its own process under a file-size limit (ulimit -f): writing its new
# configuration file at start-up fails, and the program must say so in a message box and
# go on, not end by the signal the limit raises. Runs a portable copy on a display of its
# own; exit code 77 reports a machine without Xvfb or xdotool.
set -uo pipefail
program=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77

work=$(mktemp -d)
xvfb=""
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "file_size_limit_test: $*" >&2; exit 1; }

# A portable copy keeps its configuration file beside itself; there is none yet.
mkdir -p "$work/bin" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$program" "$work/bin/"
copy="$work/bin/$(basename "$program")"

Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || exit 77

(
  ulimit -f 0
  exec env -u QT_QPA_PLATFORM DISPLAY=":$(cat "$work/display")" HOME="$work/home" \
    XDG_RUNTIME_DIR="$work/runtime" "$copy"
) >"$work/program.log" 2>&1 &
pid=$!

for _ in $(seq 300); do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    status=$?
    pid=""
    cat "$work/program.log" >&2
    fail "the program ended (status $status) instead of reporting the failed write"
  fi
  if DISPLAY=":$(cat "$work/display")" xdotool search --onlyvisible --name \
    "^Vovidaridid DVX09 - chyba při ukládání výchozích nastavení$" >/dev/null 2>&1; then
    ls "$work/bin" | grep -v -x -F "$(basename "$program")" | grep . &&
      fail "a file was left beside the program"
    echo "The failed write was reported; the program goes on."
    exit 0
  fi
  sleep 0.1
done
cat "$work/program.log" >&2
fail "no message about the configuration file appeared"
