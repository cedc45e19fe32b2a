//! The steps of the suite: one build of the runtime crate with its derives,
//! then one rustc call per case against that build.

use std::env;
use std::ffi::OsString;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::Command;

use crate::json::{self, Value};

/// Where the cases find the runtime: `--extern vorle=rlib -L dependency=deps`.
pub struct Runtime {
    pub rlib: PathBuf,
    pub deps: PathBuf,
}

fn tool(var: &str, default: &str) -> OsString {
    env::var_os(var).unwrap_or_else(|| default.into())
}

/// Builds `vorle` with `derive` into its own target directory (the outer
/// `cargo test` may hold the lock of its own) and finds the library among
/// cargo's artifact messages.
pub fn build_runtime(workspace: &Path, target_dir: &Path) -> Result<Runtime, String> {
    let output = Command::new(tool("CARGO", "cargo"))
        .current_dir(workspace)
        .args(["build", "--offline", "--quiet", "-p", "vorle", "--features", "derive", "--message-format=json"])
        .arg("--manifest-path")
        .arg(workspace.join("Cargo.toml"))
        .arg("--target-dir")
        .arg(target_dir)
        .output()
        .map_err(|e| format!("cannot run cargo: {}", e))?;
    let stdout = String::from_utf8_lossy(&output.stdout);
    if !output.status.success() {
        return Err(format!(
            "building vorle with its derives failed:\n{}\n{}",
            String::from_utf8_lossy(&output.stderr),
            compiler_messages(&stdout)
        ));
    }
    find_rlib(&stdout, "vorle")
}

/// The rendered compiler messages among cargo's JSON lines.
fn compiler_messages(stdout: &str) -> String {
    stdout
        .lines()
        .filter_map(|l| json::parse(l).ok())
        .filter_map(|v| v.get("message")?.get("rendered")?.as_str().map(str::to_owned))
        .collect()
}

/// The `.rlib` of the library target `name` in cargo's `--message-format=json`,
/// and the `deps` directory beside it where its own dependencies are (cargo
/// may report the rlib copied up out of `deps`).
pub fn find_rlib(stdout: &str, name: &str) -> Result<Runtime, String> {
    for line in stdout.lines() {
        let Ok(msg) = json::parse(line) else { continue };
        if msg.get("reason").and_then(Value::as_str) != Some("compiler-artifact") {
            continue;
        }
        let target = msg.get("target");
        if target.and_then(|t| t.get("name")).and_then(Value::as_str) != Some(name) {
            continue;
        }
        let kinds = target.and_then(|t| t.get("kind")).map(Value::as_array).unwrap_or(&[]);
        if !kinds.iter().any(|k| k.as_str() == Some("lib")) {
            continue;
        }
        let files: Vec<PathBuf> =
            msg.get("filenames").map(Value::as_array).unwrap_or(&[]).iter().filter_map(Value::as_str).map(PathBuf::from).collect();
        let Some(rlib) = files.iter().find(|f| f.extension().map_or(false, |e| e == "rlib")) else { continue };
        let in_deps = |f: &&PathBuf| f.parent().and_then(Path::file_name).map_or(false, |n| n == "deps");
        let deps = match files.iter().find(in_deps) {
            Some(f) => f.parent().unwrap().to_path_buf(),
            None => rlib.parent().ok_or("rlib without directory")?.join("deps"),
        };
        return Ok(Runtime { rlib: rlib.clone(), deps });
    }
    Err(format!("cargo reported no rlib for `{}`", name))
}

/// What compiling one case gave.
pub struct Outcome {
    pub compiled: bool,
    pub errors: Vec<String>,
    pub stderr: String,
}

/// Compiles `case` as an edition-2021 library against the runtime, writing
/// only metadata into `out_dir`.
pub fn compile_case(rt: &Runtime, case: &Path, out_dir: &Path) -> Result<Outcome, String> {
    let dir = case.parent().ok_or("case without directory")?;
    let file = case.file_name().ok_or("case without file name")?;
    fs::create_dir_all(out_dir).map_err(|e| format!("{}: {}", out_dir.display(), e))?;
    let mut extern_arg = OsString::from("vorle=");
    extern_arg.push(&rt.rlib);
    let mut deps_arg = OsString::from("dependency=");
    deps_arg.push(&rt.deps);
    let output = Command::new(tool("RUSTC", "rustc"))
        .current_dir(dir)
        .args(["--edition", "2021", "--crate-type", "lib", "--crate-name", "case"])
        .args(["--error-format=short", "--emit=metadata", "--color=never"])
        .arg("--out-dir")
        .arg(out_dir)
        .arg("--extern")
        .arg(extern_arg)
        .arg("-L")
        .arg(deps_arg)
        .arg(file)
        .output()
        .map_err(|e| format!("cannot run rustc: {}", e))?;
    let stderr = String::from_utf8_lossy(&output.stderr).into_owned();
    let errors = error_lines(&stderr, &file.to_string_lossy());
    Ok(Outcome { compiled: output.status.success(), errors, stderr })
}

/// The errors of rustc's short format, `LINE:COL: error: MESSAGE`, with the
/// case's file name taken off; warnings and the closing summary are left out.
/// An error located elsewhere keeps its whole line.
pub fn error_lines(stderr: &str, file: &str) -> Vec<String> {
    let prefix = format!("{}:", file);
    let mut out = Vec::new();
    for line in stderr.lines() {
        let line = line.trim_end();
        if let Some(rest) = line.strip_prefix(&prefix) {
            if is_located_error(rest) {
                out.push(rest.to_string());
                continue;
            }
        }
        let unlocated = line.starts_with("error") && !line.starts_with("error: aborting due to");
        if unlocated || line.split_once(": ").map_or(false, |(loc, rest)| rest.starts_with("error") && loc.contains(':')) {
            out.push(line.to_string());
        }
    }
    out
}

fn is_located_error(rest: &str) -> bool {
    let mut parts = rest.splitn(3, ':');
    let digits = |s: Option<&str>| s.map_or(false, |s| !s.is_empty() && s.bytes().all(|b| b.is_ascii_digit()));
    digits(parts.next()) && digits(parts.next()) && parts.next().map_or(false, |m| m.starts_with(" error"))
}

/// Every `<group>/<case>.rs` under `root`, sorted.
pub fn discover(root: &Path) -> Result<Vec<PathBuf>, String> {
    let mut cases = Vec::new();
    let groups = fs::read_dir(root).map_err(|e| format!("{}: {}", root.display(), e))?;
    for group in groups {
        let group = group.map_err(|e| e.to_string())?.path();
        if !group.is_dir() {
            continue;
        }
        for entry in fs::read_dir(&group).map_err(|e| format!("{}: {}", group.display(), e))? {
            let path = entry.map_err(|e| e.to_string())?.path();
            if path.extension().map_or(false, |e| e == "rs") {
                cases.push(path);
            }
        }
    }
    cases.sort();
    Ok(cases)
}

#[cfg(test)]
mod tests {
    use super::*;

    #[test]
    fn keeps_errors_and_drops_the_rest() {
        let stderr = "\
case.rs:3:10: error: Vorle does not support derive for unions
case.rs:1:5: warning: unused import: `Deserialize`
case.rs:9:1: error[E0277]: the trait bound `X: Y` is not satisfied
other.rs:2:2: error: elsewhere
error: proc-macro derive panicked
warning: 1 warning emitted
error: aborting due to 4 previous errors; 1 warning emitted
Some errors have detailed explanations: E0277.
";
        assert_eq!(
            error_lines(stderr, "case.rs"),
            [
                "3:10: error: Vorle does not support derive for unions",
                "9:1: error[E0277]: the trait bound `X: Y` is not satisfied",
                "other.rs:2:2: error: elsewhere",
                "error: proc-macro derive panicked",
            ]
        );
    }

    #[test]
    fn finds_the_library_artifact() {
        let stdout = concat!(
            r#"{"reason":"compiler-artifact","target":{"kind":["proc-macro"],"name":"vorle_derive"},"filenames":["/t/deps/libvorle_derive-1.so"]}"#,
            "\n",
            r#"{"reason":"build-script-executed","package_id":"x"}"#,
            "\n",
            r#"{"reason":"compiler-artifact","target":{"kind":["lib"],"name":"vorle"},"filenames":["/t/libvorle.rlib","/t/deps/libvorle-2.rmeta"]}"#,
            "\n",
            r#"{"reason":"compiler-artifact","target":{"kind":["lib"],"name":"other"},"filenames":["/u/libother.rlib"]}"#,
            "\n",
            r#"{"reason":"build-finished","success":true}"#,
        );
        let rt = find_rlib(stdout, "vorle").unwrap();
        assert_eq!(rt.rlib, PathBuf::from("/t/libvorle.rlib"));
        assert_eq!(rt.deps, PathBuf::from("/t/deps"));
        assert_eq!(find_rlib(stdout, "other").unwrap().deps, PathBuf::from("/u/deps"));
        assert!(find_rlib(stdout, "missing").is_err());
    }
}
