// Compiles the C++ core into a static library linked into this crate.
// Uses the system C++ compiler (CXX, default c++); nothing is downloaded.
//
// The core's sources are compiled as a few unity translation units, each a
// generated file in OUT_DIR that includes a group of the sources. Most of a
// source's compile time goes to the standard headers and the syntax tree's
// templates, which every source shares; grouping pays that once per group
// instead of once per source. A group holds sources of one layer (a
// directory of src/; the root's sources and bridge/ together), which include
// the same headers and instantiate the same templates; each layer gets a
// share of the groups by its size and is cut into runs of neighbouring
// sources. The number of groups is fixed, so the work does not depend on the
// machine: it bounds each compiler's memory and lets a few cores share the
// work; the largest groups start first. A group that fails to compile as one
// unit (two sources declaring the same internal name, say) is compiled source
// by source instead, with a warning.
//
// -O1: -O2 took a fifth more compile time for a tenth fewer instructions
// in the core over the benchmark corpus, a few per cent of a derive call
// inside the compiler, most of which is the compiler's own work on the
// tokens. -Og for internals/ (see opt_level).

use std::env;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::Command;
use std::sync::atomic::{AtomicUsize, Ordering};
use std::sync::Mutex;
use std::thread;

const GROUPS: usize = 7;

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

// A source's compile cost, roughly: its statements, plus the share of the
// headers every source pays. Counting statements rather than bytes keeps
// data tables from looking expensive.
fn weight(file: &Path) -> u64 {
    let text = fs::read(file).unwrap_or_else(|e| panic!("cannot read {}: {}", file.display(), e));
    20 + text.iter().filter(|&&b| b == b';').count() as u64
}

// The layer a source belongs to: its directory under the core, with bridge/
// counted as the root.
fn layer(core: &Path, file: &Path) -> PathBuf {
    let dir = file.parent().and_then(|d| d.strip_prefix(core).ok()).unwrap_or(Path::new(""));
    if dir == Path::new("bridge") {
        PathBuf::new()
    } else {
        dir.to_path_buf()
    }
}

// Splits the sorted sources into about `groups` groups, none spanning two
// layers: each layer gets groups in proportion to its weight (at least one)
// and is cut into runs of about equal weight. Largest group first.
fn balance(core: &Path, files: &[PathBuf], groups: usize) -> Vec<Vec<PathBuf>> {
    let mut files = files.to_vec();
    files.sort_by_key(|f| (layer(core, f), f.clone()));
    let weights: Vec<u64> = files.iter().map(|f| weight(f)).collect();
    let total: u64 = weights.iter().sum::<u64>().max(1);
    let mut out: Vec<(u64, Vec<PathBuf>)> = Vec::new();
    let mut start = 0;
    while start < files.len() {
        let here = layer(core, &files[start]);
        let end = (start..files.len()).find(|&i| layer(core, &files[i]) != here).unwrap_or(files.len());
        let layer_weight: u64 = weights[start..end].iter().sum();
        let k = ((layer_weight * groups as u64 + total / 2) / total).max(1);
        let first = out.len();
        out.extend((0..k).map(|_| (0, Vec::new())));
        let mut before = 0;
        for i in start..end {
            // The run that the middle of this source falls in.
            let g = ((2 * before + weights[i]) * k / (2 * layer_weight.max(1))).min(k - 1) as usize;
            out[first + g].0 += weights[i];
            out[first + g].1.push(files[i].clone());
            before += weights[i];
        }
        start = end;
    }
    out.retain(|(_, g)| !g.is_empty());
    out.sort_by(|a, b| b.0.cmp(&a.0));
    out.into_iter().map(|(_, g)| g).collect()
}

// The attribute reader, the checks and the input model (internals/) run
// once per item, field and attribute: at -Og they took 2% more instructions
// over the benchmark corpus and compiled in a quarter less time. The token,
// syntax and bridge layers and the generators stay at -O1: -Og there cost 4
// to 10%.
fn opt_level(layer: &Path) -> &'static str {
    if layer == Path::new("internals") {
        "-Og"
    } else {
        "-O1"
    }
}

struct Compiler {
    cxx: String,
    include: PathBuf,
}

impl Compiler {
    fn compile(&self, source: &Path, object: &Path, opt: &str) -> Result<(), String> {
        let output = Command::new(&self.cxx)
            .args(["-std=c++20", opt, "-fPIC", "-c"])
            .arg("-I")
            .arg(&self.include)
            .arg(source)
            .arg("-o")
            .arg(object)
            .output()
            .unwrap_or_else(|e| panic!("cannot run the C++ compiler `{}`: {}", self.cxx, e));
        if output.status.success() {
            Ok(())
        } else {
            Err(format!("{}:\n{}", source.display(), String::from_utf8_lossy(&output.stderr)))
        }
    }
}

// Compiles one group into its objects: the unity unit, or each source.
fn build_group(cc: &Compiler, out_dir: &Path, n: usize, group: &[PathBuf]) -> Result<Vec<PathBuf>, String> {
    let unit = out_dir.join(format!("unity_{}.cpp", n));
    let text: String = group.iter().map(|f| format!("#include \"{}\"\n", f.display())).collect();
    fs::write(&unit, text).unwrap_or_else(|e| panic!("cannot write {}: {}", unit.display(), e));
    let object = unit.with_extension("o");
    let opt = opt_level(&layer(&cc.include, &group[0]));
    let unity_error = match cc.compile(&unit, &object, opt) {
        Ok(()) => return Ok(vec![object]),
        Err(e) => e,
    };
    let mut objects = Vec::new();
    for (i, f) in group.iter().enumerate() {
        let object = out_dir.join(format!("unity_{}_{}.o", n, i));
        cc.compile(f, &object, opt)?;
        objects.push(object);
    }
    let first = unity_error.lines().find(|l| l.contains("error")).unwrap_or("");
    println!(
        "cargo:warning=the C++ sources {} do not compile as one unit ({}); compiled one by one",
        group
            .iter()
            .map(|f| f.strip_prefix(&cc.include).unwrap_or(f).display().to_string())
            .collect::<Vec<_>>()
            .join(", "),
        first
    );
    Ok(objects)
}

fn main() {
    let manifest = PathBuf::from(env::var("CARGO_MANIFEST_DIR").unwrap());
    let core = manifest.join("../../src").canonicalize().expect("C++ core not found at ../../src");
    let out_dir = PathBuf::from(env::var("OUT_DIR").unwrap());
    let cc = Compiler { cxx: env::var("CXX").unwrap_or_else(|_| "c++".to_string()), include: core.clone() };
    println!("cargo:rerun-if-changed={}", core.display());
    println!("cargo:rerun-if-env-changed=CXX");
    println!("cargo:rerun-if-env-changed=CXXSTDLIB");

    let mut files = Vec::new();
    sources(&core, &mut files);
    let groups = balance(&core, &files, GROUPS);

    let jobs = env::var("NUM_JOBS")
        .ok()
        .and_then(|n| n.parse::<usize>().ok())
        .or_else(|| thread::available_parallelism().ok().map(|n| n.get()))
        .unwrap_or(4)
        .clamp(1, groups.len().max(1));
    let next = AtomicUsize::new(0);
    let objects = Mutex::new(Vec::new());
    let failures = Mutex::new(Vec::new());
    thread::scope(|s| {
        for _ in 0..jobs {
            s.spawn(|| loop {
                let n = next.fetch_add(1, Ordering::SeqCst);
                if n >= groups.len() {
                    break;
                }
                match build_group(&cc, &out_dir, n, &groups[n]) {
                    Ok(o) => objects.lock().unwrap().extend(o),
                    Err(e) => failures.lock().unwrap().push(e),
                }
            });
        }
    });
    let failures = failures.into_inner().unwrap();
    if !failures.is_empty() {
        panic!("C++ core failed to compile:\n{}", failures.join("\n"));
    }
    let mut objects = objects.into_inner().unwrap();
    objects.sort();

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
