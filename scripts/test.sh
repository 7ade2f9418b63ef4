#!/usr/bin/env bash
# Builds everything twice (with AddressSanitizer/UndefinedBehaviorSanitizer, then plain) and runs every test.
# The plain run comes last so that its CTest summary closes the output.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
werror=OFF
if [ -n "${CI:-}" ]; then werror=ON; fi

# Benchmarks mean nothing under the sanitizers; that build leaves them out.
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DJW_SANITIZE=ON -DJW_WERROR=$werror \
    -DJW_BENCHMARKS=OFF >/dev/null
cmake --build build/sanitize
ctest --test-dir build/sanitize -L unit --output-on-failure -j "$jobs"

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJW_WERROR=$werror \
    -DJW_SANITIZE_BUILD_DIR="$PWD/build/sanitize" >/dev/null
cmake --build build/release
ctest --test-dir build/release --output-on-failure -j "$jobs"
