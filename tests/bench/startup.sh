#!/usr/bin/env bash
# Start-up benchmark under a virtual display, beside a bare Qt window started the same way:
#  - first paint: from process start to the window painted with the caret in the postal-code
#    field (startup_probe runs the program's own start path and reports its first paint);
#  - mapped: from process start to the real program binary's window mapped on the display,
#    watched from outside (map_watch), against the bare window.
# The two programs' runs alternate, so that a slow moment of the machine hits both.
# Usage: tests/bench/startup.sh <build dir> [runs]   (prints the medians and their ratios)
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
runs=${2:-30}
probe="$build/tests/bench/startup_probe"
bare="$build/tests/bench/bare_window_probe"
program="$build/app/rivo_lbl_post"
watch="$build/tests/bench/map_watch"

work=$(mktemp -d)
# The runtime folder on a memory file system, as a desktop session makes it (/run/user/<uid>).
runtime=$(mktemp -d -p /dev/shm)
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$work" "$runtime"' EXIT
# A display number of its own: the tests may hold low ones at the same time.
display=197
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display" XDG_RUNTIME_DIR="$runtime"
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
cd "$work"   # the program keeps its files in the working directory

first_paint() {
    local start end
    start=$(date +%s%N)
    end=$("$1")
    echo $(( (end - start) / 1000 ))
}

median() { sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : int((v[NR/2]+v[NR/2+1])/2)}'; }

# Warm the file cache.
first_paint "$probe" >/dev/null; first_paint "$bare" >/dev/null
"$watch" "$program" >/dev/null; "$watch" "$bare" >/dev/null
for _ in $(seq "$runs"); do
    first_paint "$probe" >>"$work/paint-program.txt"
    first_paint "$bare" >>"$work/paint-bare.txt"
    "$watch" "$program" >>"$work/map-program.txt"
    "$watch" "$bare" >>"$work/map-bare.txt"
done

report() {
    local what=$1 program_us bare_us
    program_us=$(median <"$work/$what-program.txt")
    bare_us=$(median <"$work/$what-bare.txt")
    awk -v w="$what" -v p="$program_us" -v b="$bare_us" \
        'BEGIN {printf "%-11s program %6d us   bare window %6d us   ratio %.2f\n", w ":", p, b, p / b}'
}
report paint
report map
