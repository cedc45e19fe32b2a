//! `Serialize` and `Deserialize` derives that return, for each item, the text
//! the real derives produced for it (recorded by the bridge's `timers`
//! feature into the file named by `VORLE_FLOOR_RECORD` when this crate is
//! built), parsed by the compiler. What a derive cannot go below: the output
//! tokens, made without computing them.
extern crate proc_macro;

use proc_macro::{TokenStream, TokenTree};
use std::collections::HashMap;
use std::sync::OnceLock;

const RECORD: &str = include_str!(env!("VORLE_FLOOR_RECORD"));

// (derive, item name) to output text. Records are `derive name len\ntext\n`.
fn outputs() -> &'static HashMap<(&'static str, &'static str), &'static str> {
    static MAP: OnceLock<HashMap<(&'static str, &'static str), &'static str>> = OnceLock::new();
    MAP.get_or_init(|| {
        let mut map = HashMap::new();
        let mut rest = RECORD;
        while let Some(eol) = rest.find('\n') {
            let mut head = rest[..eol].split(' ');
            let derive = head.next().unwrap();
            let name = head.next().unwrap();
            let len: usize = head.next().unwrap().parse().unwrap();
            let text = &rest[eol + 1..eol + 1 + len];
            map.insert((derive, name), text);
            rest = &rest[eol + 1 + len + 1..];
        }
        map
    })
}

fn item_name(input: TokenStream) -> String {
    let mut after_keyword = false;
    for tt in input {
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

fn replay(derive: &str, input: TokenStream) -> TokenStream {
    let name = item_name(input);
    let text = outputs().get(&(derive, name.as_str())).unwrap_or_else(|| panic!("no record of {} {}", derive, name));
    text.parse().unwrap()
}

#[proc_macro_derive(Serialize, attributes(vorle))]
pub fn derive_serialize(input: TokenStream) -> TokenStream {
    replay("Serialize", input)
}

#[proc_macro_derive(Deserialize, attributes(vorle))]
pub fn derive_deserialize(input: TokenStream) -> TokenStream {
    replay("Deserialize", input)
}
