#!/usr/bin/env bash
# Times the real program from its start to its first shown window and reads its peak
# memory, side by side with a bare Qt main window of the same size (the baseline), in
# alternating runs on one virtual display.
#   bash bench/startup.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
DVX_EXTRA_PACKAGES="xdotool" bash tools/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDVX_BUILD_TESTS=OFF >/dev/null
cmake --build build-release --target vovidaridid_dvx09 bare_window >/dev/null || cmake --build build-release --target vovidaridid_dvx09 bare_window

work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "build-release/Vovidaridid DVX09" build-release/bench/bare_window "$work/"
# Xvfb picks a free display itself and writes its number once it accepts clients; it
# must not reset between two runs, when no client is connected.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
until [ -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=:$(cat "$work/display")

# measure PROGRAM TITLE-PATTERN [ARGUMENT]: prints "<milliseconds to shown window> <peak KiB>"
measure() {
  local start end pid
  start=$(date +%s%N)
  "$1" ${3:+"$3"} >>"$work/program.log" 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "$1 ended before showing its window:" >&2; tail -n 5 "$work/program.log" >&2; exit 1; }
  done
  end=$(date +%s%N)
  sleep 0.3  # let the first paint finish before reading the peak
  local peak
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(((end - start) / 1000000)) $peak"
}

echo "run program_ms program_kib bare_ms bare_kib text_ms text_kib" >"$work/results"
for i in $(seq 1 "$runs"); do
  # Each run starts without a configuration file, as on a fresh installation.
  rm -f "$work/Vovidaridid DVX09.cfg"
  program=$(measure "$work/Vovidaridid DVX09" "^Vovidaridid DVX09 - verze")
  bare=$(measure "$work/bare_window" "^Bare window$")
  text=$(measure "$work/bare_window" "^Bare window$" --text)
  echo "$i $program $bare $text" >>"$work/results"
done

python3 - "$work/results" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1]).read().splitlines()[1:]]
col = lambda k: [float(r[k]) for r in rows]
pm, pk, bm, bk, tm, tk = (statistics.median(col(k)) for k in range(1, 7))
print(f"runs: {len(rows)} (medians)")
print(f"program:                start-up {pm:.0f} ms, peak memory {pk/1024:.1f} MiB")
print(f"bare window:            start-up {bm:.0f} ms, peak memory {bk/1024:.1f} MiB")
print(f"bare window with text:  start-up {tm:.0f} ms, peak memory {tk/1024:.1f} MiB")
print(f"program / bare window:           start-up {pm/bm:.2f}, peak memory {pk/bk:.2f}")
print(f"program / bare window with text: start-up {pm/tm:.2f}, peak memory {pk/tk:.2f}")
PY
