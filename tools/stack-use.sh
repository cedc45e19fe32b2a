#!/usr/bin/env bash
# Measures the stack one derive call takes at the nesting limit, with the
# core built as the proc-macro crate's build script builds it (-O2), once
# per C++ compiler (default: g++ and clang++, when present).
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
    # The whole core again whenever any of its files changed.
    if [ ! -e "$dir/stamp" ] || [ -n "$(find src -newer "$dir/stamp" -print -quit)" ]; then
        rm -f "$dir"/*.o
        find src -name '*.cpp' | sort | xargs -P "$jobs" -I{} sh -c \
            "$cxx"' -std=c++20 -O2 -fPIC -Isrc -c "$2" -o "$1/$(echo "$2" | tr / _).o"' _ "$dir" {}
        touch "$dir/stamp"
    fi
    "$cxx" -std=c++20 -O2 -Isrc -Itests/cpp tools/stack_use.cpp "$dir"/src_*.o -o "$dir/stack_use" -lpthread
    echo "== $cxx -O2 ($("$cxx" --version | head -1))"
    "$dir/stack_use"
done
