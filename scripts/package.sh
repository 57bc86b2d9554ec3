#!/usr/bin/env bash
# Builds the Debian package of Quorvex into build/package/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/package
(cd build/package && cpack -G DEB)
ls build/package/quorvex_*.deb
