// Compiles the C++ core into a static library linked into this crate.
// Uses the system C++ compiler (CXX, default c++); nothing is downloaded.

use std::env;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::Command;
use std::sync::atomic::{AtomicUsize, Ordering};
use std::sync::Mutex;
use std::thread;

fn sources(dir: &Path, out: &mut Vec<PathBuf>) {
    let mut entries: Vec<_> = fs::read_dir(dir)
        .unwrap_or_else(|e| panic!("cannot read {}: {}", dir.display(), e))
        .map(|e| e.unwrap().path())
        .collect();
    entries.sort();
    for path in entries {
        if path.is_dir() {
            sources(&path, out);
        } else if path.extension().map_or(false, |e| e == "cpp") {
            out.push(path);
        }
    }
}

fn main() {
    let manifest = PathBuf::from(env::var("CARGO_MANIFEST_DIR").unwrap());
    let core = manifest.join("../../src").canonicalize().expect("C++ core not found at ../../src");
    let out_dir = PathBuf::from(env::var("OUT_DIR").unwrap());
    let cxx = env::var("CXX").unwrap_or_else(|_| "c++".to_string());
    println!("cargo:rerun-if-changed={}", core.display());
    println!("cargo:rerun-if-env-changed=CXX");
    println!("cargo:rerun-if-env-changed=CXXSTDLIB");

    let mut files = Vec::new();
    sources(&core, &mut files);

    let objects: Vec<PathBuf> = files
        .iter()
        .map(|f| {
            let rel = f.strip_prefix(&core).unwrap().to_string_lossy().replace(['/', '\\'], "_");
            out_dir.join(rel).with_extension("o")
        })
        .collect();

    let jobs = thread::available_parallelism().map_or(4, |n| n.get());
    let next = AtomicUsize::new(0);
    let failures = Mutex::new(Vec::new());
    thread::scope(|s| {
        for _ in 0..jobs {
            s.spawn(|| loop {
                let i = next.fetch_add(1, Ordering::SeqCst);
                if i >= files.len() {
                    break;
                }
                let output = Command::new(&cxx)
                    .args(["-std=c++20", "-O2", "-fPIC", "-c"])
                    .arg("-I")
                    .arg(&core)
                    .arg(&files[i])
                    .arg("-o")
                    .arg(&objects[i])
                    .output()
                    .unwrap_or_else(|e| panic!("cannot run the C++ compiler `{}`: {}", cxx, e));
                if !output.status.success() {
                    failures.lock().unwrap().push(format!(
                        "{}:\n{}",
                        files[i].display(),
                        String::from_utf8_lossy(&output.stderr)
                    ));
                }
            });
        }
    });
    let failures = failures.into_inner().unwrap();
    if !failures.is_empty() {
        panic!("C++ core failed to compile:\n{}", failures.join("\n"));
    }

    let lib = out_dir.join("libvorle_core.a");
    let _ = fs::remove_file(&lib);
    let status = Command::new(env::var("AR").unwrap_or_else(|_| "ar".to_string()))
        .arg("crs")
        .arg(&lib)
        .args(&objects)
        .status()
        .expect("cannot run ar");
    assert!(status.success(), "ar failed");

    println!("cargo:rustc-link-search=native={}", out_dir.display());
    println!("cargo:rustc-link-lib=static=vorle_core");
    let stdlib = env::var("CXXSTDLIB").unwrap_or_else(|_| "stdc++".to_string());
    println!("cargo:rustc-link-lib=dylib={}", stdlib);
}
