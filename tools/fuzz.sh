#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a short while. Skipped, with a
# note, where clang is not installed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${DVX_FUZZ_SECONDS:-20}
if ! command -v clang++ >/dev/null; then
  echo "clang++ not found: fuzzers skipped."
  exit 0
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDVX_FUZZ=ON >/dev/null
cmake --build build-fuzz --target dvx_fuzzers
shopt -s nullglob
count=0
for fuzzer in build-fuzz/tests/fuzz/fuzz_*; do
  [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  corpus="build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  echo "Fuzzing $name for ${seconds}s"
  "$fuzzer" -max_total_time="$seconds" -print_final_stats=0 "$corpus" 2>"build-fuzz/$name.log" \
    || { tail -n 60 "build-fuzz/$name.log"; echo "fuzzers: $count passed, 1 failed"; exit 1; }
  count=$((count + 1))
done
echo "fuzzers: $count passed, 0 failed"
