#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each for the given seconds
# (default 60), all at once, starting from its whole corpus. New inputs go to a scratch folder;
# an input that breaks a target is left in build/fuzz/findings and fails the run: copy it to
# fuzz/regressions/<corpus>/ so the ordinary test suite replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DQUORVEX_FUZZ=ON -DBUILD_TESTING=OFF
cmake --build build/fuzz -j "$(nproc)"

rm -rf build/fuzz/scratch build/fuzz/findings
mkdir -p build/fuzz/findings
pids=()
for pair in open_test:open scramble_roundtrip:scramble integer_model:integer bitmap_read:bitmap; do
    target=${pair%%:*}
    corpus=${pair##*:}
    mkdir -p "build/fuzz/scratch/$corpus"
    build/fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -dict=fuzz/testfile.dict \
        -artifact_prefix="build/fuzz/findings/$target-" -print_final_stats=1 \
        "build/fuzz/scratch/$corpus" "fuzz/corpus/$corpus" fuzz/regressions/"$corpus" \
        > "build/fuzz/$target.log" 2>&1 &
    pids+=("$!:$target")
done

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
