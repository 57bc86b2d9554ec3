#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each for the given seconds
# (default 60), all at once, starting from its whole corpus, with a memory limit so that a
# blow-up on a small input fails. New inputs go to a scratch folder; an input that breaks a
# target is left in build/fuzz/findings and fails the run: copy it to
# fuzz/regressions/<corpus>/ so the ordinary test suite replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DQUORVEX_FUZZ=ON -DBUILD_TESTING=OFF
# Only the fuzz targets: the windows and the programs are no part of this build's job.
mapfile -t fuzz_targets < <(awk '{ print "fuzz_" $1 }' build/fuzz/fuzz/targets.list)
cmake --build build/fuzz -j "$(nproc)" --target "${fuzz_targets[@]}"

rm -rf build/fuzz/scratch build/fuzz/findings
mkdir -p build/fuzz/findings
pids=()
while read -r target corpus dictionary; do
    [ -n "$target" ] || continue
    mkdir -p "build/fuzz/scratch/$corpus" "fuzz/regressions/$corpus"
    dict=()
    [ "$dictionary" = NONE ] || dict=(-dict="fuzz/$dictionary")
    QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='*=false' \
    build/fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -rss_limit_mb=2048 \
        -malloc_limit_mb=1024 -timeout=10 "${dict[@]}" \
        -artifact_prefix="build/fuzz/findings/$target-" -print_final_stats=1 \
        "build/fuzz/scratch/$corpus" "fuzz/corpus/$corpus" "fuzz/regressions/$corpus" \
        > "build/fuzz/$target.log" 2>&1 &
    pids+=("$!:$target")
done < build/fuzz/fuzz/targets.list

failed=0
for entry in "${pids[@]}"; do
    pid=${entry%%:*}
    target=${entry##*:}
    if wait "$pid"; then
        runs=$(grep -m1 -oE 'stat::number_of_executed_units: *[0-9]+' "build/fuzz/$target.log" | grep -oE '[0-9]+$')
        echo "fuzz $target: ${runs:-?} executions in ${seconds}s, no fault"
    else
        echo "fuzz $target: FAULT, see build/fuzz/$target.log and build/fuzz/findings" >&2
        tail -n 40 "build/fuzz/$target.log" >&2
        failed=1
    fi
done
exit "$failed"
