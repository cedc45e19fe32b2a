//! Compiles every case under tests/compile-fail with the real compiler and
//! compares its errors with the `.expected` file beside it: one line per
//! error, `LINE:COL: error: MESSAGE` as rustc's short format prints it, each
//! followed by the labels of its other spans, `  LINE:COL: label: TEXT`. `VORLE_BLESS=1`
//! writes the `.expected` files instead (review them before keeping them);
//! `VORLE_CASE=text` runs only the cases whose path contains `text`.

use std::env;
use std::fs;
use std::path::{Path, PathBuf};
use std::sync::atomic::{AtomicUsize, Ordering};
use std::sync::Mutex;
use std::thread;

use compile_fail::suite::{self, Runtime};

fn check_case(rt: &Runtime, root: &Path, case: &Path, out_root: &Path, bless: bool) -> Result<(), String> {
    let name = case.strip_prefix(root).unwrap_or(case).display().to_string();
    let out_dir = out_root.join(name.replace(['/', '\\', '.'], "_"));
    let outcome = suite::compile_case(rt, case, &out_dir).map_err(|e| format!("{}: {}", name, e))?;
    if outcome.compiled {
        return Err(format!("{}: compiled, but every case must fail", name));
    }
    let expected_path = case.with_extension("expected");
    let mut actual = outcome.errors.join("\n");
    actual.push('\n');
    if bless {
        return fs::write(&expected_path, actual).map_err(|e| format!("{}: {}", expected_path.display(), e));
    }
    let expected = fs::read_to_string(&expected_path)
        .map_err(|_| format!("{}: no {} (run with VORLE_BLESS=1 and review it)", name, expected_path.display()))?;
    let expected: Vec<&str> = expected.lines().map(str::trim_end).filter(|l| !l.is_empty()).collect();
    if expected == outcome.errors {
        return Ok(());
    }
    Err(format!(
        "{}: errors differ\n--- expected\n{}\n--- actual\n{}\n--- rustc\n{}",
        name,
        expected.join("\n"),
        outcome.errors.join("\n"),
        outcome.stderr
    ))
}

#[test]
fn compile_fail() {
    let manifest = PathBuf::from(env!("CARGO_MANIFEST_DIR"));
    let workspace = manifest.join("../../..");
    let root = workspace.join("tests/compile-fail");
    let scratch = PathBuf::from(env!("CARGO_TARGET_TMPDIR")).join("compile-fail");
    let bless = env::var_os("VORLE_BLESS").map_or(false, |v| v == "1");
    let only = env::var("VORLE_CASE").ok();

    let mut cases = suite::discover(&root).unwrap();
    if let Some(only) = &only {
        cases.retain(|c| c.to_string_lossy().contains(only.as_str()));
    }
    assert!(!cases.is_empty(), "no compile-fail cases under {}", root.display());
    let rt = suite::build_runtime(&workspace, &scratch.join("target")).unwrap_or_else(|e| panic!("{}", e));

    let next = AtomicUsize::new(0);
    let failures = Mutex::new(Vec::new());
    let jobs = thread::available_parallelism().map_or(4, |n| n.get()).min(cases.len());
    thread::scope(|s| {
        for _ in 0..jobs {
            s.spawn(|| loop {
                let i = next.fetch_add(1, Ordering::SeqCst);
                let Some(case) = cases.get(i) else { break };
                if let Err(e) = check_case(&rt, &root, case, &scratch.join("out"), bless) {
                    failures.lock().unwrap().push(e);
                }
            });
        }
    });
    let mut failures = failures.into_inner().unwrap();
    failures.sort();
    assert!(failures.is_empty(), "{} of {} cases failed:\n\n{}", failures.len(), cases.len(), failures.join("\n\n"));
    if bless {
        eprintln!("wrote the .expected files of {} cases; review them", cases.len());
    }
}
