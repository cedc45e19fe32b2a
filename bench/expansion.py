#!/usr/bin/env python3
"""Build and expansion speed of the derives.

    python3 bench/expansion.py [--runs N] [--jobs J] [--skip-clean-build] [--skip-expansion] [--per-unit]

Clean build: `cargo build -p vorle_derive` into an empty target directory,
with a compiler wrapper that logs every C++ compiler process; prints wall and
CPU (user+sys of cargo and everything it ran) and the largest compiler RSS.

Expansion: checks the corpus crate (bench/corpus, about 400 items deriving
both traits) with nightly `-Z time-passes`, its dependencies prebuilt, with
each derive: ours, a no-op derive, and the floor derive that returns our
recorded output parsed from text; and the corpus pre-expanded (our output
inlined as source). Prints the rustc `total` and `expand_crate` times, the
ratios, and the bridge's own timers (encode, core, rebuild) per call.

A benchmark, not a test: nothing asserts on times. Needs the nightly
toolchain (`cargo +nightly`) for `-Z time-passes` and `-Zunpretty=expanded`.
"""

import argparse
import os
import re
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

BENCH = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(BENCH)
TARGET = os.path.join(BENCH, "target")


def run(cmd, env=None, cwd=BENCH, capture=True):
    full_env = dict(os.environ, CARGO_INCREMENTAL="0")
    full_env.update(env or {})
    p = subprocess.run(cmd, cwd=cwd, env=full_env, stdout=subprocess.PIPE if capture else None,
                       stderr=subprocess.PIPE if capture else None, text=True)
    if p.returncode != 0:
        sys.stderr.write((p.stderr or "") + "\n")
        raise SystemExit(f"failed: {' '.join(cmd)}")
    return p


def summary(values, unit="s", scale=1.0):
    return f"min {min(values) * scale:8.3f} {unit}  median {statistics.median(values) * scale:8.3f} {unit}"


# ---------------------------------------------------------------- clean build

def wrapper_main(argv):
    """Runs the real compiler and appends `user sys maxrss_kib wall source` to $VORLE_CXX_LOG."""
    start = time.time()
    code = subprocess.call([os.environ.get("VORLE_REAL_CXX", "c++")] + argv)
    ru = resource.getrusage(resource.RUSAGE_CHILDREN)
    source = next((a for a in argv if a.endswith(".cpp")), "?")
    # A unity unit is named by its first source.
    first = ""
    if os.path.basename(source).startswith("unity_"):
        with open(source) as u:
            first = os.path.relpath(u.readline().split('"')[1], os.path.join(ROOT, "src")) + ",..."
    with open(os.environ["VORLE_CXX_LOG"], "a") as f:
        f.write(f"{ru.ru_utime} {ru.ru_stime} {ru.ru_maxrss} {time.time() - start} {source} {first}\n")
    return code


def clean_build(runs, jobs, per_unit=False):
    work = tempfile.mkdtemp(prefix="vorle-clean-")
    wrapper = os.path.join(work, "cxx")
    with open(wrapper, "w") as f:
        f.write(f"#!/bin/sh\nexec {sys.executable} {os.path.abspath(__file__)} --cxx-wrapper \"$@\"\n")
    os.chmod(wrapper, 0o755)
    walls, cpus, rsss = [], [], []
    for i in range(runs):
        target = os.path.join(work, "target")
        shutil.rmtree(target, ignore_errors=True)
        log = os.path.join(work, f"cxx-{i}.log")
        env = dict(os.environ, CXX=wrapper, VORLE_REAL_CXX=os.environ.get("CXX", "c++"), VORLE_CXX_LOG=log)
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        start = time.time()
        p = subprocess.run(["cargo", "build", "--offline", "-j", str(jobs), "-p", "vorle_derive", "--target-dir", target],
                           cwd=ROOT, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        wall = time.time() - start
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        if p.returncode != 0:
            sys.stderr.write(p.stderr)
            raise SystemExit("clean build failed")
        cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
        procs = [line.split() for line in open(log)]
        rss = max(int(p[2]) for p in procs) / 1024
        walls.append(wall)
        cpus.append(cpu)
        rsss.append(rss)
        print(f"  run {i + 1}: wall {wall:6.2f} s, cpu {cpu:6.1f} s, {len(procs)} compiler processes, "
              f"largest {rss:5.0f} MiB", flush=True)
    shutil.rmtree(work, ignore_errors=True)
    if per_unit:
        print("compiler processes of the last run, slowest first:")
        for p in sorted(procs, key=lambda p: -float(p[3])):
            print(f"  {os.path.basename(p[4]):16} wall {float(p[3]):5.2f} s  cpu {float(p[0]) + float(p[1]):5.2f} s  "
                  f"{int(p[2]) / 1024:4.0f} MiB  {p[5] if len(p) > 5 else ''}")
    print(f"clean build of vorle_derive ({runs} runs, -j{jobs}, load {os.getloadavg()[0]:.1f}):")
    print(f"  wall            {summary(walls)}")
    print(f"  cpu (user+sys)  {summary(cpus)}")
    print(f"  largest cc RSS  min {min(rsss):6.0f} MiB  median {statistics.median(rsss):6.0f} MiB")


# ---------------------------------------------------------------- expansion

TIME_PASS = re.compile(r"^time:\s+([0-9.]+);.*\s(\S+)$")


CORPUS_SRC = os.path.join(BENCH, "corpus", "src", "lib.rs")
EXPANDED_SRC = os.path.join(TARGET, "vorle-expanded.rs")  # the lib path of bench/expanded


def check(package, features, env=None):
    """Re-checks one package with -Z time-passes; returns {pass: seconds}."""
    os.utime(EXPANDED_SRC if package == "vorle_expanded" else CORPUS_SRC)
    cmd = ["cargo", "+nightly", "rustc", "--offline", "-q", "-p", package, "--profile", "check"]
    if package == "vorle_expanded":
        cmd += ["--manifest-path", os.path.join(BENCH, "expanded", "Cargo.toml"), "--target-dir", TARGET]
    if features:
        cmd += ["--no-default-features", "--features", features]
    p = run(cmd + ["--", "-Z", "time-passes"], env=env)
    passes = {}
    for line in p.stderr.splitlines():
        m = TIME_PASS.match(line.strip())
        if m:
            passes[m.group(2)] = passes.get(m.group(2), 0.0) + float(m.group(1))
    return passes


def strip_helper_attributes(text):
    """Removes every `#[vorle(...)]`, skipping over string literals."""
    out = []
    i = 0
    while True:
        j = text.find("#[vorle(", i)
        if j < 0:
            out.append(text[i:])
            return "".join(out)
        out.append(text[i:j])
        k = j + 2
        depth = 0
        while True:
            c = text[k]
            if c == '"':
                k += 1
                while text[k] != '"':
                    k += 2 if text[k] == "\\" else 1
            elif c in "([":
                depth += 1
            elif c in ")]":
                depth -= 1
                if depth < 0:
                    break
            k += 1
        i = k + 1


def prepare(env_record, env_timers):
    for path in (env_record, env_timers):
        if os.path.exists(path):
            os.remove(path)
    # Dependencies of every variant, built once.
    for features in ("ours", "noop", "timers"):
        run(["cargo", "+nightly", "check", "--offline", "-q", "-p", "vorle_corpus", "--no-default-features",
             "--features", features])
    # One recording run: the output text of every call, for the floor derive
    # and the pre-expanded crate, and the encoded inputs, for the C++ replay
    # benchmark (bench/replay_bench.cpp).
    wire = os.path.join(TARGET, "vorle-wire.bin")
    if os.path.exists(wire):
        os.remove(wire)
    check("vorle_corpus", "timers", env={"VORLE_RECORD": env_record, "VORLE_RECORD_WIRE": wire})
    run(["cargo", "+nightly", "check", "--offline", "-q", "-p", "vorle_corpus", "--no-default-features",
         "--features", "floor"],
        env={"VORLE_FLOOR_RECORD": env_record})
    expanded = run(["cargo", "+nightly", "rustc", "--offline", "-q", "-p", "vorle_corpus", "--profile", "check",
                    "--no-default-features", "--features", "ours", "--", "-Zunpretty=expanded"]).stdout
    expanded = strip_helper_attributes(expanded)
    expanded = expanded.replace("macro_rules! try", "macro_rules! r#try")
    expanded = re.sub(r"^use vorle_derive::\{[^}]*\};\n", "", expanded, flags=re.M)
    with open(EXPANDED_SRC, "w") as f:
        f.write(expanded)
    run(["cargo", "+nightly", "check", "--offline", "-q", "--manifest-path",
         os.path.join(BENCH, "expanded", "Cargo.toml"), "--target-dir", TARGET])


def expansion(runs):
    record = os.path.join(TARGET, "vorle-record.txt")
    timers = os.path.join(TARGET, "vorle-timers.txt")
    os.makedirs(TARGET, exist_ok=True)
    if not os.path.exists(EXPANDED_SRC):
        open(EXPANDED_SRC, "w").close()
    prepare(record, timers)
    variants = [
        ("pre-expanded", "vorle_expanded", "", {}),
        ("ours", "vorle_corpus", "ours", {}),
        ("floor", "vorle_corpus", "floor", {"VORLE_FLOOR_RECORD": record}),
        ("no-op", "vorle_corpus", "noop", {}),
    ]
    totals = {name: [] for name, *_ in variants}
    expands = {name: [] for name, *_ in variants}
    ratios = {"ours/pre-expanded": [], "floor/pre-expanded": [], "ours/floor": [], "expand ours/no-op": [],
              "expand ours/floor": []}
    for _ in range(runs):
        run_totals = {}
        run_expands = {}
        for name, package, features, env in variants:
            passes = check(package, features, env)
            run_totals[name] = passes["total"]
            run_expands[name] = passes.get("expand_crate", 0.0)
            totals[name].append(passes["total"])
            expands[name].append(run_expands[name])
        ratios["ours/pre-expanded"].append(run_totals["ours"] / run_totals["pre-expanded"])
        ratios["floor/pre-expanded"].append(run_totals["floor"] / run_totals["pre-expanded"])
        ratios["ours/floor"].append(run_totals["ours"] / run_totals["floor"])
        ratios["expand ours/no-op"].append(run_expands["ours"] / run_expands["no-op"])
        ratios["expand ours/floor"].append(run_expands["ours"] / run_expands["floor"])
    for _ in range(runs):
        check("vorle_corpus", "timers", env={"VORLE_TIMERS": timers})

    print(f"expansion of the corpus ({runs} runs, nightly -Z time-passes, load {os.getloadavg()[0]:.1f}):")
    for name, *_ in variants:
        print(f"  {name:13} total   {summary(totals[name])}   expand_crate {summary(expands[name])}")
    for name, values in ratios.items():
        print(f"  {name:20} min {min(values):5.2f}x  median {statistics.median(values):5.2f}x")

    calls = [line.split() for line in open(timers)]
    per_run = len(calls) // runs
    print(f"bridge timers ({per_run} calls a run, {runs} runs):")
    for label, column in (("whole call", 2), ("encode", 3), ("core", 4), ("rebuild", 5)):
        per_call = [int(c[column]) / 1e3 for c in calls]
        run_sums = [sum(int(c[column]) for c in calls[r * per_run:(r + 1) * per_run]) / 1e6 for r in range(runs)]
        print(f"  {label:10} per run {summary(run_sums, 'ms', 1.0)}   per call median {statistics.median(per_call):7.1f} us"
              f"  max {max(per_call):8.1f} us")


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--cxx-wrapper":
        sys.exit(wrapper_main(sys.argv[2:]))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--jobs", type=int, default=8)
    ap.add_argument("--skip-clean-build", action="store_true")
    ap.add_argument("--skip-expansion", action="store_true")
    ap.add_argument("--per-unit", action="store_true", help="list the last clean build's compiler processes")
    args = ap.parse_args()
    if not args.skip_clean_build:
        clean_build(args.runs, args.jobs, args.per_unit)
    if not args.skip_expansion:
        expansion(args.runs)


if __name__ == "__main__":
    main()
