//! Timers and output recording for the expansion benchmark (`bench/`), built
//! only with the `timers` feature. `VORLE_TIMERS=<file>` appends one line per
//! call: the derive, the item's name, and the nanoseconds of the whole call
//! and of its phases (encoding the input, the C++ core, rebuilding the
//! output); `VORLE_RECORD=<file>` appends each call's output as text, which
//! the benchmark's floor derive returns without computing it;
//! `VORLE_RECORD_WIRE=<file>` appends each call's encoded input as the core
//! receives it (u32 derive, u32 length, bytes, little-endian), which the C++
//! replay benchmark runs again outside the compiler.

use proc_macro::{TokenStream, TokenTree};
use std::cell::Cell;
use std::env;
use std::fs::OpenOptions;
use std::io::Write;
use std::time::Instant;

pub const ENCODE: usize = 0;
pub const CORE: usize = 1;
pub const REBUILD: usize = 2;

thread_local! {
    static PHASES: Cell<[u64; 3]> = Cell::new([0; 3]);
}

/// Marks the end of a phase begun at `*since` and starts the next one.
pub fn lap(phase: usize, since: &mut Instant) {
    let now = Instant::now();
    let ns = now.duration_since(*since).as_nanos() as u64;
    PHASES.with(|p| {
        let mut v = p.get();
        v[phase] += ns;
        p.set(v);
    });
    *since = now;
}

/// The identifier after `struct`, `enum` or `union`.
fn item_name(input: &TokenStream) -> String {
    let mut after_keyword = false;
    for tt in input.clone() {
        if let TokenTree::Ident(ident) = tt {
            let text = ident.to_string();
            if after_keyword {
                return text;
            }
            after_keyword = text == "struct" || text == "enum" || text == "union";
        }
    }
    String::new()
}

fn append(var: &str, text: &str) {
    append_bytes(var, text.as_bytes());
}

fn append_bytes(var: &str, bytes: &[u8]) {
    if let Ok(path) = env::var(var) {
        let mut file = OpenOptions::new()
            .create(true)
            .append(true)
            .open(&path)
            .unwrap_or_else(|e| panic!("cannot open {}: {}", path, e));
        file.write_all(bytes).unwrap_or_else(|e| panic!("cannot write {}: {}", path, e));
    }
}

/// Records the encoded input of a call.
pub fn wire_input(derive: u32, bytes: &[u8]) {
    let mut record = Vec::with_capacity(8 + bytes.len());
    record.extend_from_slice(&derive.to_le_bytes());
    record.extend_from_slice(&(bytes.len() as u32).to_le_bytes());
    record.extend_from_slice(bytes);
    append_bytes("VORLE_RECORD_WIRE", &record);
}

/// Runs one derive call, then appends its times and output.
pub fn call<F: FnOnce(TokenStream) -> TokenStream>(derive: &str, input: TokenStream, f: F) -> TokenStream {
    let name = item_name(&input);
    PHASES.with(|p| p.set([0; 3]));
    let start = Instant::now();
    let output = f(input);
    let total = start.elapsed().as_nanos() as u64;
    let phases = PHASES.with(|p| p.get());
    append(
        "VORLE_TIMERS",
        &format!("{} {} {} {} {} {}\n", derive, name, total, phases[ENCODE], phases[CORE], phases[REBUILD]),
    );
    let text = output.to_string();
    append("VORLE_RECORD", &format!("{} {} {}\n{}\n", derive, name, text.len(), text));
    output
}
