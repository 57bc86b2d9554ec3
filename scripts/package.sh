#!/usr/bin/env bash
# Builds the Debian package of Quorvex with Debian's hardening flags: into build/package/, or
# into the build folder given first, with any further CMake options (the test script builds its
# suite and the package in one folder this way).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build/package}
shift $(( $# > 0 ? 1 : 0 ))

bash scripts/install-deps.sh
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
    -DCMAKE_CXX_FLAGS="-D_FORTIFY_SOURCE=2 -fstack-protector-strong -fPIE" \
    -DCMAKE_EXE_LINKER_FLAGS="-pie -Wl,-z,relro -Wl,-z,now" "$@"
cmake --build "$dir"
(cd "$dir" && rm -f quorvex_*.deb && cpack -G DEB)
ls "$dir"/quorvex_*.deb
