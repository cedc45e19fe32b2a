#!/usr/bin/env bash
# Builds the derive crate and runs the example crate that uses it: it derives
# Serialize and Deserialize on a few types, prints the serializer calls they
# make and reads the values back from them.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v cargo >/dev/null 2>&1 || { echo "error: 'cargo' is required but not installed" >&2; exit 1; }
command -v "${CXX:-c++}" >/dev/null 2>&1 || { echo "error: a C++20 compiler ('${CXX:-c++}') is required" >&2; exit 1; }
cargo run --offline -p orders
