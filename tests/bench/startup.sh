#!/usr/bin/env bash
# Start-up benchmark: time from process start to the main window shown with the caret in the
# postal-code field, beside a bare Qt window started the same way, under a virtual display.
# Usage: tests/bench/startup.sh <build dir> [runs]   (prints both medians and their ratio)
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
runs=${2:-30}
probe="$build/tests/bench/startup_probe"
bare="$build/tests/bench/bare_window_probe"

work=$(mktemp -d)
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb :97 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
export DISPLAY=:97 XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$work/runtime"
cd "$work"   # the program keeps its files in the working directory

measure() {
    local program=$1 start end
    start=$(date +%s%N)
    end=$("$program")
    echo $(( (end - start) / 1000 ))
}

median() { sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : int((v[NR/2]+v[NR/2+1])/2)}'; }

measure "$probe" >/dev/null; measure "$bare" >/dev/null   # warm the file cache
for _ in $(seq "$runs"); do measure "$probe"; done >"$work/program.txt"
for _ in $(seq "$runs"); do measure "$bare"; done >"$work/bare.txt"
program_us=$(median <"$work/program.txt")
bare_us=$(median <"$work/bare.txt")
echo "program median: $program_us us"
echo "bare window median: $bare_us us"
awk -v p="$program_us" -v b="$bare_us" 'BEGIN {printf "ratio: %.2f\n", p / b}'
