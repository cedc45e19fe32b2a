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
    compile_with(rt, case, out_dir, &[], &[])
}

/// `compile_case` with more rustc arguments and environment variables.
pub fn compile_with(
    rt: &Runtime,
    case: &Path,
    out_dir: &Path,
    args: &[&str],
    envs: &[(&str, &str)],
) -> Result<Outcome, String> {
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
        .args(["--error-format=json", "--emit=metadata", "--color=never"])
        .arg("--out-dir")
        .arg(out_dir)
        .arg("--extern")
        .arg(extern_arg)
        .arg("-L")
        .arg(deps_arg)
        .args(args)
        .envs(envs.iter().copied())
        .arg(file)
        .output()
        .map_err(|e| format!("cannot run rustc: {}", e))?;
    let json = String::from_utf8_lossy(&output.stderr);
    let diagnostics: Vec<Value> = json.lines().filter_map(|l| json::parse(l).ok()).collect();
    let errors = error_lines(&diagnostics, &file.to_string_lossy());
    // Rendered diagnostics, and what is not JSON (a crash of the compiler).
    let mut stderr: String = diagnostics.iter().filter_map(|d| d.get("rendered")?.as_str()).collect();
    for line in json.lines().filter(|l| json::parse(l).is_err()) {
        stderr.push_str(line);
        stderr.push('\n');
    }
    Ok(Outcome { compiled: output.status.success(), errors, stderr })
}

/// The errors as rustc's short format prints them, `LINE:COL: error: MESSAGE`
/// (the primary span's label appended after `: `), with the case's file name
/// taken off; each followed by the labels of its other spans in the case,
/// `  LINE:COL: label: TEXT`, which is where a derive's error names a field.
/// Warnings and the closing summary are left out; an error located in
/// another file keeps that file's name.
pub fn error_lines(diagnostics: &[Value], file: &str) -> Vec<String> {
    let mut out = Vec::new();
    for d in diagnostics {
        if d.get("level").and_then(Value::as_str) != Some("error") {
            continue;
        }
        let message = d.get("message").and_then(Value::as_str).unwrap_or("");
        let spans = d.get("spans").map(Value::as_array).unwrap_or(&[]);
        if spans.is_empty() && message.starts_with("aborting due to") {
            continue;
        }
        let code = d.get("code").and_then(|c| c.get("code")).and_then(Value::as_str);
        let mut line = format!("error{}: {}", code.map(|c| format!("[{}]", c)).unwrap_or_default(), message);
        let primary = spans.iter().find(|s| matches!(s.get("is_primary"), Some(Value::Bool(true))));
        if let Some(p) = primary {
            if let Some(label) = p.get("label").and_then(Value::as_str) {
                line = format!("{}: {}", line, label);
            }
            line = format!("{} {}", location(p, file), line);
        }
        out.push(line);
        for s in spans {
            if matches!(s.get("is_primary"), Some(Value::Bool(true))) {
                continue;
            }
            let in_case = s.get("file_name").and_then(Value::as_str) == Some(file);
            if let (true, Some(label)) = (in_case, s.get("label").and_then(Value::as_str)) {
                out.push(format!("  {} label: {}", location(s, file), label));
            }
        }
    }
    out
}

/// `LINE:COL:`, after the file name when the span is in another file.
fn location(span: &Value, file: &str) -> String {
    let num = |key: &str| match span.get(key) {
        Some(Value::Number(n)) => n.clone(),
        _ => "?".to_string(),
    };
    let name = span.get("file_name").and_then(Value::as_str).unwrap_or("");
    let prefix = if name == file { String::new() } else { format!("{}:", name) };
    format!("{}{}:{}:", prefix, num("line_start"), num("column_start"))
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
    fn keeps_errors_with_their_labels_and_drops_the_rest() {
        let lines = [
            r#"{"level":"error","message":"Vorle does not support derive for unions","code":null,"spans":[{"file_name":"case.rs","line_start":3,"column_start":10,"is_primary":true,"label":null}]}"#,
            r#"{"level":"warning","message":"unused import","code":null,"spans":[{"file_name":"case.rs","line_start":1,"column_start":5,"is_primary":true,"label":null}]}"#,
            r#"{"level":"error","message":"the trait bound `X: Y` is not satisfied","code":{"code":"E0277"},"spans":[{"file_name":"case.rs","line_start":9,"column_start":10,"is_primary":true,"label":"unsatisfied"},{"file_name":"case.rs","line_start":11,"column_start":5,"is_primary":false,"label":"required here"},{"file_name":"lib.rs","line_start":1,"column_start":1,"is_primary":false,"label":"elsewhere"},{"file_name":"case.rs","line_start":12,"column_start":5,"is_primary":false,"label":null}]}"#,
            r#"{"level":"error","message":"elsewhere","code":null,"spans":[{"file_name":"other.rs","line_start":2,"column_start":2,"is_primary":true,"label":null}]}"#,
            r#"{"level":"error","message":"proc-macro derive panicked","code":null,"spans":[]}"#,
            r#"{"level":"error","message":"aborting due to 4 previous errors","code":null,"spans":[]}"#,
        ];
        let diagnostics: Vec<Value> = lines.iter().map(|l| json::parse(l).unwrap()).collect();
        assert_eq!(
            error_lines(&diagnostics, "case.rs"),
            [
                "3:10: error: Vorle does not support derive for unions",
                "9:10: error[E0277]: the trait bound `X: Y` is not satisfied: unsatisfied",
                "  11:5: label: required here",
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
