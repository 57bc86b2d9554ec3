#!/usr/bin/env bash
# Installs what is missing, builds Quorvex with its tests and runs every test: the ordinary
# build, the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz
# target for a bounded time over its whole corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --test
jobs=$(nproc)

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEX_WARNINGS_AS_ERRORS=ON
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEX_SANITIZE=ON \
    -DQUORVEX_WARNINGS_AS_ERRORS=ON
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions="$PWD/tests/sanitizer/lsan.supp":print_suppressions=0 \
    ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

bash scripts/fuzz.sh "${FUZZ_SECONDS:-60}"

# The package, installed and started from its installed files alone. Installing touches the
# system, so it happens where the tests run as root (CI) or when asked for.
bash scripts/package.sh
if [ "$(id -u)" -eq 0 ] || [ "${QUORVEX_TEST_PACKAGE:-}" = 1 ]; then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" dpkg -i build/package/quorvex_*.deb
    xvfb-run -a -s "-screen 0 1024x768x24" tests/smoke/xvfb-smoke.sh /usr/bin/quorvex
else
    echo "package built; set QUORVEX_TEST_PACKAGE=1 to install and start it as well"
fi
