#!/usr/bin/env bash
# Measures the stack one derive call takes at the nesting limit, with the
# core built by the proc-macro crate's build script (unity units, -O1 and -Og),
# once per C++ compiler (default: g++ and clang++, when present).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${VORLE_BUILD_DIR:-build}/stack-use
jobs=${VORLE_JOBS:-8}
compilers=("$@")
[ ${#compilers[@]} -gt 0 ] || compilers=(g++ clang++)
for cxx in "${compilers[@]}"; do
    command -v "$cxx" >/dev/null 2>&1 || { echo "skipping $cxx: not installed" >&2; continue; }
    dir="$out/$cxx"
    mkdir -p "$dir"
    # The core exactly as the proc-macro crate's build script builds it.
    CXX="$cxx" cargo build --offline -q -j "$jobs" -p vorle_derive --target-dir "$dir/target"
    lib=$(ls -t "$dir"/target/debug/build/vorle_derive-*/out/libvorle_core.a | head -1)
    "$cxx" -std=c++20 -O2 -Isrc -Itests/cpp tools/stack_use.cpp "$lib" -o "$dir/stack_use" -lpthread
    echo "== $cxx, as the build script builds ($("$cxx" --version | head -1))"
    "$dir/stack_use"
done
