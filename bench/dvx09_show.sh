#!/usr/bin/env bash
# Times `dvx09 show` on a program file from its start to its exit, side by side with a bare
# console application that only parses the same arguments and exits (the baseline), in one
# run of hyperfine.
#   bash bench/dvx09_show.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-200}
DVX_EXTRA_PACKAGES="hyperfine" bash tools/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDVX_BUILD_TESTS=OFF >/dev/null
cmake --build build-release --target dvx09 bare_core >/dev/null || cmake --build build-release --target dvx09 bare_core

program=tests/tools/ukazka.d09
hyperfine --warmup 20 --runs "$runs" -N --export-json build-release/dvx09_show.json \
  -n "dvx09 show" "build-release/dvx09 show $program" \
  -n "bare QCoreApplication" "build-release/bench/bare_core show $program"

python3 - build-release/dvx09_show.json <<'PY'
import json, sys
r = {x["command"]: x for x in json.load(open(sys.argv[1]))["results"]}
d, b = r["dvx09 show"], r["bare QCoreApplication"]
print(f"dvx09 show: median {d['median']*1000:.2f} ms; bare: median {b['median']*1000:.2f} ms; "
      f"ratio {d['median']/b['median']:.2f} (target 1.3)")
PY
