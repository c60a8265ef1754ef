#!/usr/bin/env bash
# bench_smoke: runs every benchmark binary given once, each benchmark at its smallest
# time (one iteration), so that none stops building or running unnoticed. A binary
# fails when it exits with an error or a benchmark of it reports one.
set -u
failed=0
for bench in "$@"; do
  if out=$("$bench" --benchmark_min_time=0 2>&1) && ! grep -q "ERROR OCCURRED" <<<"$out"; then
    echo "ok   $(basename "$bench")"
  else
    echo "FAIL $(basename "$bench"):"
    tail -n 20 <<<"$out"
    failed=$((failed + 1))
  fi
done
echo "$(($# - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
