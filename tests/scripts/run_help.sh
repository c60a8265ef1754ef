#!/usr/bin/env bash
# ./run --help and ./run -h print the usage written at the top of the script and exit
# 0 before anything is installed, built or started: a copy of the script in an empty
# folder leaves that folder as it was (no build/, no lock, no server log).
# run_help.sh RUN_SCRIPT WORK_FOLDER
set -u
script=$1
work=$2
rm -rf "$work"
mkdir -p "$work/checkout"
cp "$script" "$work/checkout/run"
chmod +x "$work/checkout/run"
for option in --help -h; do
  "$work/checkout/run" "$option" >"$work/out.txt" 2>"$work/err.txt"
  status=$?
  [ $status -eq 0 ] || { echo "run $option: exit status $status"; cat "$work/err.txt"; exit 1; }
  for want in "./run [--events]" "--gateway HOST:PORT" "-h, --help"; do
    grep -qF -- "$want" "$work/out.txt" || { echo "run $option: no \"$want\" in:"; cat "$work/out.txt"; exit 1; }
  done
  # The usage and nothing of the script's code.
  if grep -q "set -euo" "$work/out.txt"; then echo "run $option printed code"; exit 1; fi
  [ -s "$work/err.txt" ] && { echo "run $option wrote to stderr:"; cat "$work/err.txt"; exit 1; }
  left=$(ls -A "$work/checkout")
  [ "$left" = "run" ] || { echo "run $option left: $left"; exit 1; }
done
echo "ok"
