#!/usr/bin/env bash
# bench_smoke: runs every benchmark binary given once, each benchmark at its smallest
# time (one iteration), so that none stops building or running unnoticed. A binary
# fails when it exits with an error or a benchmark of it reports one.
# Each binary runs with a temporary folder of its own, removed after it: a benchmark's
# data folders (whole demo game folders among them) never pile up in the system's one,
# whether the binary cleans up after itself or dies on the way.
set -u
failed=0
scratch=$(mktemp -d "${TMPDIR:-/tmp}/wb_bench_smoke.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
for bench in "$@"; do
  mkdir -p "$scratch/run"
  if out=$(TMPDIR="$scratch/run" "$bench" --benchmark_min_time=0 2>&1) && ! grep -q "ERROR OCCURRED" <<<"$out"; then
    echo "ok   $(basename "$bench")"
  else
    echo "FAIL $(basename "$bench"):"
    tail -n 20 <<<"$out"
    failed=$((failed + 1))
  fi
  rm -rf "$scratch/run"
done
echo "$(($# - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
