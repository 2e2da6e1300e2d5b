#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. Without a display it starts
# the program on a virtual one (Xvfb) and says so.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
# Its own build folder, so switching between starting and testing rebuilds nothing.
cmake -S . -B build-app -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDVX_BUILD_TESTS=OFF -DDVX_BUILD_BENCH=OFF >/dev/null
cmake --build build-app --target vovidaridid_dvx09
program="build-app/Vovidaridid DVX09"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the program on a virtual display (Xvfb)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$program"
fi
exec "$program"
