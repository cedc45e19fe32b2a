#!/usr/bin/env bash
# Runs every test: the C++ core's unit tests (with g++, then again with clang
# under AddressSanitizer and UndefinedBehaviorSanitizer), the fuzz targets over
# their seeds, the Rust crates' tests (doc tests included), clippy and the docs.
# The last line it prints says whether every stage passed or which one failed.
#
# VORLE_JOBS: parallel jobs of the C++ builds and ctest (default: the CPUs).
# VORLE_BUILD_DIR: where the CMake build trees go (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."

# The stage running now, how many have started and which were skipped;
# `finish` reports on them however the script ends (a failing command under
# `set -e`, an `exit`, or a signal), and the script's exit status stays the
# one it ended with.
stage="requirements"
stages=0
skipped=""
finish() {
    local status=$?
    if [ "$status" -eq 0 ]; then
        echo "== all tests passed ($stages stages${skipped:+; skipped: $skipped})"
    else
        echo "== FAILED at stage: $stage (exit status $status)"
    fi
}
trap finish EXIT
begin() {
    stage=$1
    stages=$((stages + 1))
    echo "== $1"
}
# skip TOOL WHAT: WHAT is left out for want of TOOL.
skip() {
    echo "warning: $1 not found; skipping $2" >&2
    skipped="${skipped:+$skipped, }$2"
}

need() {
    command -v "$1" >/dev/null 2>&1 || { echo "error: '$1' is required but not installed ($2)" >&2; exit 1; }
}
need cmake "the C++ core is built with CMake"
need "${CXX:-c++}" "a C++20 compiler (g++ 12 or clang 14)"
need cargo "the Rust toolchain builds the proc-macro and runtime crates"
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
jobs=${VORLE_JOBS:-$(nproc 2>/dev/null || echo 4)}
build=${VORLE_BUILD_DIR:-build}

begin "C++ unit tests"
cmake -S . -B "$build/gcc" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build/gcc" -j "$jobs"
ctest --test-dir "$build/gcc" --output-on-failure -j "$jobs"

if command -v clang++ >/dev/null 2>&1; then
    begin "C++ unit tests, clang with AddressSanitizer and UndefinedBehaviorSanitizer"
    cmake -S . -B "$build/clang-asan" "${generator[@]}" -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=Debug -DVORLE_SANITIZE=ON >/dev/null
    cmake --build "$build/clang-asan" -j "$jobs"
    ASAN_OPTIONS=detect_leaks=1 ctest --test-dir "$build/clang-asan" --output-on-failure -j "$jobs"
else
    skip clang++ "the sanitizer run"
fi

if command -v clang++ >/dev/null 2>&1; then
    # Keeps the targets building and their properties holding; the long
    # runs are done by hand (tests/fuzz/README.md).
    begin "fuzz targets, a fixed number of runs from the seed corpus"
    cmake -S . -B "$build/clang-fuzz" "${generator[@]}" -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=Debug -DVORLE_FUZZ=ON -DVORLE_TESTS=OFF >/dev/null
    cmake --build "$build/clang-fuzz" -j "$jobs"
    for target in fuzz_syntax fuzz_derive fuzz_bridge; do
        scratch=$(mktemp -d)
        if ! "$build/clang-fuzz/$target" -runs=500 -seed=1 -dict=tests/fuzz/vorle.dict -artifact_prefix="$scratch/" \
            "$scratch" tests/fuzz/corpus/items tests/fuzz/corpus/macro_made >"$scratch/log" 2>&1; then
            cat "$scratch/log"
            echo "error: $target failed; its input is kept in $scratch" >&2
            exit 1
        fi
        echo "$target: $(tail -n 1 "$scratch/log")"
        rm -rf "$scratch"
    done
else
    skip clang++ "the fuzz targets"
fi

begin "Rust tests"
# Every test binary runs, so that one run shows every failure; the stage
# still fails when any of them did.
cargo test --workspace --offline --no-fail-fast

if cargo clippy --version >/dev/null 2>&1; then
    begin "clippy on the runtime crates"
    cargo clippy --offline -p vorle -p vorle_test -- -D warnings
else
    skip clippy "the lint run"
fi

begin "docs, warnings denied"
RUSTDOCFLAGS="-D warnings" cargo doc --workspace --no-deps --offline
