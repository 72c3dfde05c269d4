#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and
# runs each for the given number of seconds, all at once and at low priority, then reports each
# target's runs and findings. Exits 1 when anything was found.
#
#   scripts/fuzz.sh SECONDS [TARGET[:N]...]  every target when none is named
#   FUZZ_JOBS=N scripts/fuzz.sh ...          N fuzzing processes per target (default 1); a
#                                            target named TARGET:N gets N of its own
#
# Each target keeps what it finds in build/fuzz/corpus/<target>, merged after the run down to the
# inputs that keep its coverage (its seeds in tests/fuzz/corpus/<target> are read, never
# written), and what this run found in
# build/fuzz/findings/<target>/: crashes, leaks, time-outs and memory exhaustion count as
# findings; inputs that only ran slowly (libFuzzer's slow-unit files, which a busy machine makes
# too) are kept and listed, not counted.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET[:N]...]}
shift
# Independent processes sharing the target's corpus folder: libFuzzer's fork mode reads the
# whole corpus again for every short job, which with long inputs cost most of its time.
default_jobs=${FUZZ_JOBS:-1}
named=("$@")
if [ ${#named[@]} -eq 0 ]; then
    mapfile -t named < <(sed -n 's/^rivo_add_fuzzer(\([a-z0-9_]*\).*/\1/p' \
        "$root/tests/fuzz/CMakeLists.txt")
fi
targets=()
declare -A jobs
for name in "${named[@]}"; do
    t=${name%%:*}
    targets+=("$t")
    if [ "$name" = "$t" ]; then jobs[$t]=$default_jobs; else jobs[$t]=${name#*:}; fi
done

"$root/scripts/install-deps.sh"
cmake --preset fuzz -S "$root" >/dev/null
cmake --build "$root/build/fuzz" --target "${targets[@]}"

# The readers of pasted text may grow their inputs to thousands of lines. The mail reader tests
# every line against every rule, so its inputs stop at 4,096 characters (over four times the
# longest sample mail, and room for 2,000 lines): beyond that each run is slower by the same
# factor, and every rule already meets all its cases in shorter texts.
extra_options() {
    case "$1" in
        transfer_fuzzer) echo "-max_len=32768" ;;
        order_mail_fuzzer) echo "-max_len=8192" ;;
    esac
}

# libFuzzer's entropic schedule counts how often it meets each feature seen fewer than 255 times
# (its default threshold), and shortens that list only when a new feature turns up. A run that
# goes on from a grown corpus reads in some 20,000 features at once and then finds few new ones,
# so the list stays that long and is searched for every feature of every run: two thirds of the
# mail reader's time. At 0 it follows only its 100 rarest features; on the grown corpora the mail
# reader, the order files and the transfer then ran 2.4, 4.4 and 1.1 times as fast, and found more.
entropic_options="-entropic_feature_frequency_threshold=0"

# AddressSanitizer's default 256 MB quarantine of freed blocks, with its red zones, grew every
# process past a gigabyte and toward libFuzzer's 2 GB limit; a smaller one still catches a use
# after free until 64 MB more have been freed.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=64}

out="$root/build/fuzz"
pids=()
for t in "${targets[@]}"; do
    rm -rf "$out/findings/$t" "$out/findings/$t".*.log "$out/findings/$t-merge.log"
    mkdir -p "$out/corpus/$t" "$out/findings/$t"
    for job in $(seq 1 "${jobs[$t]}"); do
        # shellcheck disable=SC2046
        nice -n 19 "$out/tests/fuzz/$t" "$out/corpus/$t" "$root/tests/fuzz/corpus/$t" \
            -max_total_time="$seconds" -print_final_stats=1 "$entropic_options" \
            -artifact_prefix="$out/findings/$t/" $(extra_options "$t") \
            >"$out/findings/$t.$job.log" 2>&1 </dev/null &
        pids+=($!)
    done
done
for pid in "${pids[@]}"; do
    wait "$pid" || true
done

# Processes sharing a folder each keep what they find, so it grows by much the same inputs many
# times over (one campaign left 94,872 mail inputs where 4,124 keep every feature). Each corpus is
# merged down to the inputs that keep its coverage, so that the next run reads it in quickly; when
# a merge fails, the corpus stays as it was.
declare -A before
for t in "${targets[@]}"; do
    before[$t]=$(find "$out/corpus/$t" -type f | wc -l)
    merged="$out/corpus/$t.merged"
    rm -rf "$merged"
    mkdir -p "$merged"
    # shellcheck disable=SC2046
    if nice -n 19 "$out/tests/fuzz/$t" -merge=1 $(extra_options "$t") "$merged" \
        "$out/corpus/$t" >"$out/findings/$t-merge.log" 2>&1 </dev/null; then
        rm -rf "$out/corpus/$t" && mv "$merged" "$out/corpus/$t"
    else
        rm -rf "$merged"
    fi &
done
wait

found=0
for t in "${targets[@]}"; do
    runs=$(cat "$out/findings/$t".*.log |
        sed -n 's/^stat::number_of_executed_units: *//p' | awk '{ sum += $1 } END { print sum }')
    findings=$(find "$out/findings/$t" -type f ! -name 'slow-unit-*' | wc -l)
    slow=$(find "$out/findings/$t" -type f -name 'slow-unit-*' | wc -l)
    found=$((found + findings))
    printf '%s: %s runs (%s per second in each of %d processes), %d findings, %d slow inputs\n' \
        "$t" "${runs:-?}" "$((${runs:-0} / seconds / ${jobs[$t]}))" "${jobs[$t]}" "$findings" "$slow"
    find "$out/findings/$t" -type f -printf '  %p\n'
    printf '  corpus: %d inputs, merged from %d\n' \
        "$(find "$out/corpus/$t" -type f | wc -l)" "${before[$t]}"
    if grep -qh '^==[0-9]*==ERROR' "$out/findings/$t".*.log && [ "$findings" -eq 0 ]; then
        # A sanitizer's report without an input kept still counts.
        found=$((found + 1))
        echo "  a sanitizer reported an error: see $out/findings/$t.*.log"
    fi
done
[ "$found" -eq 0 ]
