#!/usr/bin/env bash
# Installs what is missing, builds Quorvex with its tests and runs every test: the ordinary
# build, the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz
# target for a bounded time over its whole corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --test
jobs=$(nproc)

# The suite is built with the package's own flags, so the package comes out of the same build
# instead of compiling everything a third time.
bash scripts/package.sh build/test -DBUILD_TESTING=ON -DQUORVEX_WARNINGS_AS_ERRORS=ON
ctest --test-dir build/test --output-on-failure -j "$jobs"

# The benchmarks measure nothing under the sanitizers, so that build leaves them out; -O1 and
# line tables are what the sanitizers' reports need, and compile much faster than -O2 -g. Gold
# links the sanitized programs in about half the time of the default linker; the package keeps
# Debian's.
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEX_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DQUORVEX_WARNINGS_AS_ERRORS=ON \
    -DQUORVEX_BENCHMARKS=OFF -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=gold
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions="$PWD/tests/sanitizer/lsan.supp":print_suppressions=0 \
    ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

# Every tracked source file as clang-format writes it.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

bash scripts/fuzz.sh "${FUZZ_SECONDS:-60}"

# The package, installed and started from its installed files alone. Installing touches the
# system, so it happens where the tests run as root (CI) or when asked for.
package=$(ls build/test/quorvex_*.deb)
report=$(lintian -I -E --pedantic "$package" 2>/dev/null)
if [ -n "$report" ]; then
    echo "lintian: $report" >&2
    exit 1
fi
# Scans in TIFF are read through a Qt plugin that no link names, so the package must name the
# plugin's own package.
tiff_plugin=$(find /usr/lib -path '*/qt6/plugins/imageformats/libqtiff.so' | head -n 1)
plugin_package=$(dpkg -S "$tiff_plugin" | cut -d: -f1)
dpkg-deb -f "$package" Depends | tr ',' '\n' | grep -qx " *$plugin_package" || {
    echo "the package does not depend on $plugin_package, which reads TIFF scans" >&2
    exit 1
}
if [ "$(id -u)" -eq 0 ] || [ "${QUORVEX_TEST_PACKAGE:-}" = 1 ]; then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" dpkg -i "$package"
    files=$(dpkg -L quorvex)
    # The installed file type names a plain test, whatever its name.
    sample=$(mktemp -d)
    cp tests/data/one-question.tsf "$sample/plain.tsf"
    cp tests/data/one-question.tsf "$sample/no-extension"
    for f in plain.tsf no-extension; do
        type=$(xdg-mime query filetype "$sample/$f")
        [ "$type" = application/x-quorvex-test ] || { echo "$f is $type" >&2; exit 1; }
    done
    # Started as the menu entry starts it, then as a double-clicked file starts it.
    exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/quorvex.desktop)
    tests/smoke/on-xserver.sh tests/smoke/xvfb-smoke.sh "${exec_line% %f}"
    tests/smoke/on-xserver.sh tests/smoke/xvfb-smoke.sh "${exec_line% %f}" \
        "$sample/plain.tsf"
    # The test-taking program as the file manager starts it for a test file.
    take_line=$(sed -n 's/^Exec=//p' /usr/share/applications/quorvex-take.desktop)
    tests/smoke/on-xserver.sh tests/smoke/xvfb-take-smoke.sh "${take_line% %f}" \
        "$sample/plain.tsf"
    rm -r "$sample"
    "${sudo_cmd[@]}" dpkg -r quorvex
    left=$(for f in $files; do [ ! -f "$f" ] || echo "$f"; done)
    [ -z "$left" ] || { echo "left after removal: $left" >&2; exit 1; }
else
    echo "package built; set QUORVEX_TEST_PACKAGE=1 to install and start it as well"
fi
