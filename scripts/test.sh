#!/usr/bin/env bash
# Builds everything twice (with AddressSanitizer/UndefinedBehaviorSanitizer, then plain) and runs every test.
# The plain run comes last so that its CTest summary closes the output.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

# One throw-away PostgreSQL cluster for both builds' server tests, stopped however this script ends
# (an address already in JW_TEST_POSTGRES_URL is used instead, and left alone).
if [ -z "${JW_TEST_POSTGRES_URL:-}" ]; then
    postgres_state=$PWD/build/postgres-test
    trap 'scripts/postgres-cluster.sh stop "$postgres_state"' EXIT
    JW_TEST_POSTGRES_URL=$(scripts/postgres-cluster.sh start "$postgres_state")
    trap 'env -u JW_TEST_POSTGRES_URL scripts/postgres-cluster.sh stop "$postgres_state"' EXIT
    export JW_TEST_POSTGRES_URL
fi

jobs=${JOBS:-$(nproc)}
werror=OFF
if [ -n "${CI:-}" ]; then werror=ON; fi
# A compiler cache, where the machine has one, makes the second build of a tree nearly free.
launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi

# Benchmarks mean nothing under the sanitizers; that build leaves them out.
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DJW_SANITIZE=ON -DJW_WERROR=$werror \
    -DJW_BENCHMARKS=OFF "${launcher[@]}" >/dev/null
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize -L unit --output-on-failure -j "$jobs"

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJW_WERROR=$werror \
    -DJW_SANITIZE_BUILD_DIR="$PWD/build/sanitize" "${launcher[@]}" >/dev/null
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"
