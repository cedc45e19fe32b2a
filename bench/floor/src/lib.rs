//! `Serialize` and `Deserialize` derives that return, call by call, the text
//! the real derives produced (recorded by the bridge's `timers` feature into
//! the file named by `VORLE_FLOOR_RECORD` when this crate is built), parsed
//! by the compiler. What a derive cannot go below: the output tokens, made
//! without computing them. The compiler expands the derives in the same
//! order on every run, so the n-th call of a derive replays its n-th record.
extern crate proc_macro;

use proc_macro::TokenStream;
use std::sync::atomic::{AtomicUsize, Ordering};
use std::sync::OnceLock;

const RECORD: &str = include_str!(env!("VORLE_FLOOR_RECORD"));

// The recorded texts of one derive, in call order. Records are
// `derive name len\ntext\n`.
fn outputs(derive: &str) -> Vec<&'static str> {
    let mut texts = Vec::new();
    let mut rest = RECORD;
    while let Some(eol) = rest.find('\n') {
        let mut head = rest[..eol].split(' ');
        let of = head.next().unwrap();
        let len: usize = head.nth(1).unwrap().parse().unwrap();
        if of == derive {
            texts.push(&rest[eol + 1..eol + 1 + len]);
        }
        rest = &rest[eol + 1 + len + 1..];
    }
    texts
}

fn replay(texts: &OnceLock<Vec<&'static str>>, next: &AtomicUsize, derive: &str) -> TokenStream {
    let texts = texts.get_or_init(|| outputs(derive));
    let n = next.fetch_add(1, Ordering::Relaxed);
    let text = texts.get(n).unwrap_or_else(|| panic!("no record of {} call {}", derive, n));
    text.parse().unwrap()
}

#[proc_macro_derive(Serialize, attributes(vorle))]
pub fn derive_serialize(_input: TokenStream) -> TokenStream {
    static TEXTS: OnceLock<Vec<&'static str>> = OnceLock::new();
    static NEXT: AtomicUsize = AtomicUsize::new(0);
    replay(&TEXTS, &NEXT, "Serialize")
}

#[proc_macro_derive(Deserialize, attributes(vorle))]
pub fn derive_deserialize(_input: TokenStream) -> TokenStream {
    static TEXTS: OnceLock<Vec<&'static str>> = OnceLock::new();
    static NEXT: AtomicUsize = AtomicUsize::new(0);
    replay(&TEXTS, &NEXT, "Deserialize")
}
