#!/usr/bin/env bash
# Runs every test: the C++ core's unit tests (with g++, then again with clang
# under AddressSanitizer and UndefinedBehaviorSanitizer) and the Rust crates'
# tests, including the end-to-end crates that use the derives.
set -euo pipefail
cd "$(dirname "$0")/.."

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

echo "== C++ unit tests"
cmake -S . -B "$build/gcc" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build/gcc" -j "$jobs"
ctest --test-dir "$build/gcc" --output-on-failure -j "$jobs"

if command -v clang++ >/dev/null 2>&1; then
    echo "== C++ unit tests, clang with AddressSanitizer and UndefinedBehaviorSanitizer"
    cmake -S . -B "$build/clang-asan" "${generator[@]}" -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=Debug -DVORLE_SANITIZE=ON >/dev/null
    cmake --build "$build/clang-asan" -j "$jobs"
    ASAN_OPTIONS=detect_leaks=1 ctest --test-dir "$build/clang-asan" --output-on-failure -j "$jobs"
else
    echo "warning: clang++ not found; skipping the sanitizer run" >&2
fi

if command -v clang++ >/dev/null 2>&1; then
    # Keeps the targets building and their properties holding; the long
    # runs are done by hand (tests/fuzz/README.md).
    echo "== fuzz targets, a fixed number of runs from the seed corpus"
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
    echo "warning: clang++ not found; skipping the fuzz targets" >&2
fi

echo "== Rust tests"
cargo test --workspace --offline

if cargo clippy --version >/dev/null 2>&1; then
    echo "== clippy on the runtime crates"
    cargo clippy --offline -p vorle -p vorle_test -- -D warnings
else
    echo "warning: clippy not found; skipping the lint run" >&2
fi
