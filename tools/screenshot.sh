#!/usr/bin/env bash
# Makes docs/screenshot.png: starts the real program on a virtual display in a scratch
# directory (so no configuration file of yours is touched), types a small program into it
# with the mouse and keyboard, and photographs the main window.
set -euo pipefail
cd "$(dirname "$0")/.."
DVX_EXTRA_PACKAGES="xdotool imagemagick x11-utils" bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build --target vovidaridid_dvx09 >/dev/null

work=$(mktemp -d)
cp "build/Vovidaridid DVX09" "$work/"
display=:$((200 + RANDOM % 100))
Xvfb "$display" -noreset -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$program" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
until xdpyinfo >/dev/null 2>&1; do sleep 0.1; done

"$work/Vovidaridid DVX09" >/dev/null 2>&1 &
program=$!
window=$(xdotool search --sync --onlyvisible --name "^Vovidaridid DVX09 - verze")
sleep 0.5

# The main canvas sits below the menu bar: find its top from the window's client area.
read -r menu < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ {split($2, g, "x"); print g[2] - 489}')
click() {  # click x y on the main canvas, in canvas pixels
  xdotool mousemove --window "$window" $((8 + 8 + 2 + $1)) $((menu + 8 + 16 + 2 + $2)) click 1
  sleep 0.2
}
type_digits() { xdotool type --delay 60 "$1"; sleep 0.2; }

# Firings 1 to 6: typing six digits confirms a time and moves on to the next firing.
click 100 24
type_digits "000500001000000250001500000750002000"
xdotool key Escape
sleep 0.5
# The sequence interval, on its own canvas below the main one.
xdotool mousemove --window "$window" $((8 + 8 + 2 + 100)) $((menu + 384 + 16 + 2 + 24)) click 1
sleep 0.2
type_digits "000150"
xdotool key Escape
sleep 0.3
# Sort by time, as an operator checks the order of the show.
xdotool mousemove --window "$window" $((216 + 8 + 10)) $((menu + 384 + 48 + 8)) click 1
sleep 0.8
import -window "$window" docs/screenshot.png
echo "Wrote docs/screenshot.png"
