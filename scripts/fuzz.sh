#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and
# runs each for the given number of seconds, all at once and at low priority, then reports each
# target's runs and findings. Exits 1 when anything was found.
#
#   scripts/fuzz.sh SECONDS [TARGET...]     every target when none is named
#   FUZZ_FORK=N scripts/fuzz.sh ...         N fuzzing processes per target (default 1)
#
# Each target keeps what it finds in build/fuzz/corpus/<target> (its seeds in
# tests/fuzz/corpus/<target> are read, never written), and what this run found in
# build/fuzz/findings/<target>/: crashes, leaks, time-outs and memory exhaustion count as
# findings; inputs that only ran slowly (libFuzzer's slow-unit files, which a busy machine makes
# too) are kept and listed, not counted.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
fork=${FUZZ_FORK:-1}
# libFuzzer's fork mode starts with -fork=1 already: one process is the plain mode.
fork_option=()
[ "$fork" -gt 1 ] && fork_option=(-fork="$fork")
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    mapfile -t targets < <(sed -n 's/^rivo_add_fuzzer(\([a-z0-9_]*\).*/\1/p' \
        "$root/tests/fuzz/CMakeLists.txt")
fi

"$root/scripts/install-deps.sh"
cmake --preset fuzz -S "$root" >/dev/null
cmake --build "$root/build/fuzz" --target "${targets[@]}"

# The readers of pasted text take long inputs from the start: a mail has thousands of lines.
extra_options() {
    case "$1" in
        transfer_fuzzer | order_mail_fuzzer) echo "-max_len=32768 -len_control=0" ;;
    esac
}

out="$root/build/fuzz"
pids=()
for t in "${targets[@]}"; do
    rm -rf "$out/findings/$t"
    mkdir -p "$out/corpus/$t" "$out/findings/$t"
    # shellcheck disable=SC2046
    nice -n 19 "$out/tests/fuzz/$t" "$out/corpus/$t" "$root/tests/fuzz/corpus/$t" \
        -max_total_time="$seconds" -print_final_stats=1 "${fork_option[@]}" \
        -artifact_prefix="$out/findings/$t/" $(extra_options "$t") \
        >"$out/findings/$t.log" 2>&1 </dev/null &
    pids+=($!)
done
for pid in "${pids[@]}"; do
    wait "$pid" || true
done

found=0
for t in "${targets[@]}"; do
    log="$out/findings/$t.log"
    if [ "$fork" -gt 1 ]; then
        runs=$(grep -o '^#[0-9]*:' "$log" | tail -n 1 | tr -d '#:')
    else
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    fi
    findings=$(find "$out/findings/$t" -type f ! -name 'slow-unit-*' | wc -l)
    slow=$(find "$out/findings/$t" -type f -name 'slow-unit-*' | wc -l)
    found=$((found + findings))
    printf '%s: %s runs, %d findings, %d slow inputs\n' "$t" "${runs:-?}" "$findings" "$slow"
    find "$out/findings/$t" -type f -printf '  %p\n'
    if grep -q '^==[0-9]*==ERROR\|^SUMMARY: ' "$log" && [ "$findings" -eq 0 ]; then
        # A sanitizer report without an artifact (a fork-mode job's) still counts.
        found=$((found + 1))
        echo "  a sanitizer reported an error: see $log"
    fi
done
[ "$found" -eq 0 ]
