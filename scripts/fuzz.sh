#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each for the given seconds
# (default 60), all at once, starting from its whole corpus, with a memory limit so that a
# blow-up on a small input fails. The last quarter of each target's time goes to inputs of up to
# 1 MiB, where slow and oversized reading shows; the first three quarters to libFuzzer's own
# small inputs, which mutate fastest. New inputs go to a scratch folder; an input that breaks a
# target is left in build/fuzz/findings and fails the run: copy it to
# fuzz/regressions/<corpus>/ so the ordinary test suite replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
long_seconds=$(( seconds / 4 > 0 ? seconds / 4 : 1 ))
short_seconds=$(( seconds - long_seconds > 0 ? seconds - long_seconds : 1 ))

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DQUORVEX_FUZZ=ON -DBUILD_TESTING=OFF
# Only the fuzz targets: the windows and the programs are no part of this build's job.
mapfile -t fuzz_targets < <(awk '{ print "fuzz_" $1 }' build/fuzz/fuzz/targets.list)
cmake --build build/fuzz -j "$(nproc)" --target "${fuzz_targets[@]}"

rm -rf build/fuzz/scratch build/fuzz/findings
mkdir -p build/fuzz/findings
# One run of the current target: seconds, log, then libFuzzer options of its own.
fuzz_for() {
    QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='*=false' \
    build/fuzz/fuzz/fuzz_"$target" -max_total_time="$1" -rss_limit_mb=2048 \
        -malloc_limit_mb=1024 -timeout=10 "${dict[@]}" "${@:3}" \
        -artifact_prefix="build/fuzz/findings/$target-" -print_final_stats=1 \
        "build/fuzz/scratch/$corpus" "fuzz/corpus/$corpus" "fuzz/regressions/$corpus" \
        > "$2" 2>&1
}
pids=()
while read -r target corpus dictionary; do
    [ -n "$target" ] || continue
    mkdir -p "build/fuzz/scratch/$corpus" "fuzz/regressions/$corpus"
    dict=()
    [ "$dictionary" = NONE ] || dict=(-dict="fuzz/$dictionary")
    (fuzz_for "$short_seconds" "build/fuzz/$target.log" &&
        fuzz_for "$long_seconds" "build/fuzz/$target-1mib.log" -max_len=1048576) &
    pids+=("$!:$target")
done < build/fuzz/fuzz/targets.list

runs() { grep -m1 -oE 'stat::number_of_executed_units: *[0-9]+' "$1" | grep -oE '[0-9]+$'; }
failed=0
for entry in "${pids[@]}"; do
    pid=${entry%%:*}
    target=${entry##*:}
    if wait "$pid"; then
        echo "fuzz $target: $(runs "build/fuzz/$target.log" || echo ?) executions in" \
            "${short_seconds}s and $(runs "build/fuzz/$target-1mib.log" || echo ?) of up to" \
            "1 MiB in ${long_seconds}s, no fault"
    else
        echo "fuzz $target: FAULT, see build/fuzz/$target*.log and build/fuzz/findings" >&2
        tail -n 40 "build/fuzz/$target.log" "build/fuzz/$target-1mib.log" >&2 || true
        failed=1
    fi
done
exit "$failed"
