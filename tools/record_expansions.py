#!/usr/bin/env python3
"""Records what every derive call expands to, for comparing two trees.

    python3 tools/record_expansions.py OUT

Builds, into fresh target directories, the workspace's tests (doc tests
included, so they are run) and the benchmark corpus with the bridge's
recording on (the `timers` feature of `vorle_derive`, `VORLE_RECORD`), then
writes every call's output to OUT as one line per call: `derive item:`,
then the output's tokens as text with their spacing made single; lines
sorted, so that `diff` of two trees' files shows exactly the calls whose
expansion changed.
The compile-fail suite builds its own runtime and is not recorded.
"""

import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def cargo(args, record, target):
    env = dict(os.environ, VORLE_RECORD=record, CARGO_TARGET_DIR=target, CARGO_INCREMENTAL="0")
    subprocess.run(["cargo"] + args + ["--offline", "--features", "vorle_derive/timers"],
                   cwd=ROOT, env=env, check=True, stdout=subprocess.DEVNULL)


def records(path):
    """The recording's records: `derive name len`, then len bytes of text."""
    with open(path, "rb") as f:
        data = f.read()
    out, at = [], 0
    while at < len(data):
        end = data.index(b"\n", at)
        derive, name, length = data[at:end].decode().split(" ")
        start = end + 1
        text = data[start:start + int(length)].decode()
        out.append(f"{derive} {name}: {' '.join(text.split())}\n")
        at = start + int(length) + 1
    return out


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    out = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="vorle-record-") as work:
        record = os.path.join(work, "record")
        cargo(["test", "--workspace", "--doc"], record, os.path.join(work, "doc"))
        cargo(["test", "--workspace", "--no-run"], record, os.path.join(work, "tests"))
        cargo(["check", "--manifest-path", "bench/Cargo.toml", "-p", "vorle_corpus"], record,
              os.path.join(work, "bench"))
        calls = sorted(records(record))
    with open(out, "w") as f:
        f.writelines(calls)
    print(f"{len(calls)} calls recorded in {out}")


if __name__ == "__main__":
    main()
