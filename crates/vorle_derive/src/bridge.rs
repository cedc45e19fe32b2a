//! Hands the compiler's tokens to the C++ core and rebuilds what it returns.
//! The byte format is described in `src/bridge/wire.hpp`.

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};
use std::str::FromStr;

extern "C" {
    fn vorle_core_derive(
        derive: u32,
        input: *const u8,
        input_len: usize,
        out: *mut *mut u8,
        out_len: *mut usize,
    ) -> i32;
    fn vorle_core_free(p: *mut u8);
}

const IDENT: u8 = 0;
const PUNCT: u8 = 1;
const LITERAL: u8 = 2;
const OPEN: u8 = 3;
const CLOSE: u8 = 4;

pub enum Derive {
    Serialize = 0,
    Deserialize = 1,
}

/// What one call saw of its input: span 0 is the call site, then every
/// token and group in order; literals are kept to be cloned verbatim.
struct Tables {
    spans: Vec<Span>,
    literals: Vec<Literal>,
}

pub fn expand(derive: Derive, input: TokenStream) -> TokenStream {
    let mut tables = Tables {
        spans: vec![Span::call_site()],
        literals: Vec::new(),
    };
    #[cfg(feature = "timers")]
    let mut since = ::std::time::Instant::now();
    let mut buf = Vec::new();
    encode(&mut buf, &mut tables, input);
    #[cfg(feature = "timers")]
    ::timers::lap(::timers::ENCODE, &mut since);

    let mut out: *mut u8 = ::std::ptr::null_mut();
    let mut out_len: usize = 0;
    let status =
        unsafe { vorle_core_derive(derive as u32, buf.as_ptr(), buf.len(), &mut out, &mut out_len) };
    let bytes = unsafe { ::std::slice::from_raw_parts(out, out_len) }.to_vec();
    unsafe { vorle_core_free(out) };
    #[cfg(feature = "timers")]
    ::timers::lap(::timers::CORE, &mut since);

    if status != 0 {
        panic!("{}", String::from_utf8_lossy(&bytes));
    }
    let mut reader = Reader { bytes: &bytes, pos: 0 };
    let output = decode(&mut reader, &tables, false);
    #[cfg(feature = "timers")]
    ::timers::lap(::timers::REBUILD, &mut since);
    output
}

fn put_u32(buf: &mut Vec<u8>, v: u32) {
    buf.extend_from_slice(&[v as u8, (v >> 8) as u8, (v >> 16) as u8, (v >> 24) as u8]);
}

fn put_bytes(buf: &mut Vec<u8>, s: &[u8]) {
    put_u32(buf, s.len() as u32);
    buf.extend_from_slice(s);
}

fn new_span(tables: &mut Tables, span: Span) -> u32 {
    tables.spans.push(span);
    (tables.spans.len() - 1) as u32
}

fn encode(buf: &mut Vec<u8>, tables: &mut Tables, stream: TokenStream) {
    for tt in stream {
        match tt {
            TokenTree::Ident(ident) => {
                buf.push(IDENT);
                put_u32(buf, new_span(tables, ident.span()));
                let text = ident.to_string();
                let (raw, name) = if text.starts_with("r#") {
                    (1, &text[2..])
                } else {
                    (0, &text[..])
                };
                buf.push(raw);
                put_bytes(buf, name.as_bytes());
            }
            TokenTree::Punct(punct) => {
                buf.push(PUNCT);
                put_u32(buf, new_span(tables, punct.span()));
                buf.push(punct.as_char() as u8);
                buf.push(if punct.spacing() == Spacing::Joint { 1 } else { 0 });
            }
            TokenTree::Literal(lit) => {
                buf.push(LITERAL);
                put_u32(buf, new_span(tables, lit.span()));
                put_bytes(buf, lit.to_string().as_bytes());
                tables.literals.push(lit);
            }
            TokenTree::Group(group) => {
                buf.push(OPEN);
                put_u32(buf, new_span(tables, group.span()));
                buf.push(match group.delimiter() {
                    Delimiter::Parenthesis => 0,
                    Delimiter::Brace => 1,
                    Delimiter::Bracket => 2,
                    Delimiter::None => 3,
                });
                encode(buf, tables, group.stream());
                buf.push(CLOSE);
            }
        }
    }
}

struct Reader<'a> {
    bytes: &'a [u8],
    pos: usize,
}

impl<'a> Reader<'a> {
    fn done(&self) -> bool {
        self.pos == self.bytes.len()
    }

    fn u8(&mut self) -> u8 {
        let v = self.bytes[self.pos];
        self.pos += 1;
        v
    }

    fn u32(&mut self) -> u32 {
        let b = &self.bytes[self.pos..self.pos + 4];
        self.pos += 4;
        u32::from(b[0]) | u32::from(b[1]) << 8 | u32::from(b[2]) << 16 | u32::from(b[3]) << 24
    }

    fn bytes(&mut self) -> &'a [u8] {
        let len = self.u32() as usize;
        let s = &self.bytes[self.pos..self.pos + len];
        self.pos += len;
        s
    }

    fn text(&mut self) -> &'a str {
        ::std::str::from_utf8(self.bytes()).expect("core produced invalid UTF-8")
    }
}

fn span(tables: &Tables, id: u32) -> Span {
    tables.spans.get(id as usize).cloned().unwrap_or_else(Span::call_site)
}

fn decode(r: &mut Reader, tables: &Tables, in_group: bool) -> TokenStream {
    let mut trees: Vec<TokenTree> = Vec::new();
    while !r.done() {
        let tag = r.u8();
        let tree = match tag {
            IDENT => {
                let s = span(tables, r.u32());
                let raw = r.u8() != 0;
                let text = r.text();
                TokenTree::Ident(if raw {
                    Ident::new_raw(text, s)
                } else {
                    Ident::new(text, s)
                })
            }
            PUNCT => {
                let s = span(tables, r.u32());
                let ch = r.u8() as char;
                let spacing = if r.u8() != 0 {
                    Spacing::Joint
                } else {
                    Spacing::Alone
                };
                let mut p = Punct::new(ch, spacing);
                p.set_span(s);
                TokenTree::Punct(p)
            }
            LITERAL => {
                let s = span(tables, r.u32());
                let mut lit = match r.u8() {
                    0 => tables.literals[r.u32() as usize].clone(),
                    1 => Literal::from_str(r.text()).expect("core produced an invalid literal"),
                    2 => Literal::string(r.text()),
                    3 => Literal::byte_string(r.bytes()),
                    _ => panic!("core produced an unknown literal form"),
                };
                lit.set_span(s);
                TokenTree::Literal(lit)
            }
            OPEN => {
                let s = span(tables, r.u32());
                let delimiter = match r.u8() {
                    0 => Delimiter::Parenthesis,
                    1 => Delimiter::Brace,
                    2 => Delimiter::Bracket,
                    _ => Delimiter::None,
                };
                let mut g = Group::new(delimiter, decode(r, tables, true));
                g.set_span(s);
                TokenTree::Group(g)
            }
            CLOSE if in_group => break,
            _ => panic!("core produced a malformed token buffer"),
        };
        trees.push(tree);
    }
    trees.into_iter().collect()
}
