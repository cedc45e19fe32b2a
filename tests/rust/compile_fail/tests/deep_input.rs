//! Token trees nested thousands deep, expanded on the 2 MiB thread the
//! compiler can run derives on (`-Z proc-macro-execution-strategy=cross-thread`,
//! reached on a stable compiler through RUSTC_BOOTSTRAP): handing the tokens
//! to the core and rebuilding its output must not take stack per level.

use std::fs;
use std::path::PathBuf;

use compile_fail::suite;

#[test]
fn deep_token_trees_expand_on_a_small_stack() {
    let depth = 8000;
    let deep = format!("m!({}{})", "(".repeat(depth), ")".repeat(depth));
    let source = format!(
        "use vorle::{{Deserialize, Serialize}};\n\
         macro_rules! m {{ ($($t:tt)*) => {{ u8 }} }}\n\
         // The where clause comes back in the impls, the field types in the Deserialize one.\n\
         #[derive(Serialize, Deserialize)]\n\
         pub struct Deep<T> where {deep}: Sized {{ pub a: T, pub b: {deep} }}\n",
        deep = deep
    );
    let workspace = PathBuf::from(env!("CARGO_MANIFEST_DIR")).join("../../..");
    let scratch = PathBuf::from(env!("CARGO_TARGET_TMPDIR")).join("compile-fail");
    let dir = scratch.join("deep");
    fs::create_dir_all(&dir).unwrap();
    let file = dir.join("deep.rs");
    fs::write(&file, source).unwrap();

    let rt = suite::build_runtime(&workspace, &scratch.join("target")).unwrap_or_else(|e| panic!("{}", e));
    let outcome = suite::compile_with(
        &rt,
        &file,
        &dir.join("out"),
        &["-Zproc-macro-execution-strategy=cross-thread"],
        &[("RUSTC_BOOTSTRAP", "1")],
    )
    .unwrap();
    assert!(outcome.compiled, "{:?}\n{}", outcome.errors, outcome.stderr);
}
