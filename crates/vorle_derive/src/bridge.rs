//! Hands the compiler's tokens to the C++ core and rebuilds what it returns
//! (the byte format is in `wire`). Token trees may
//! nest as deep as the compiler allows, so both directions walk them with a
//! stack of their own instead of recursing.

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};
use std::str::FromStr;
use wire::{read, Lit, Sink, CLOSE, IDENT, LITERAL, OPEN, PUNCT};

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


#[derive(Clone, Copy)]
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
    #[cfg(feature = "timers")]
    {
        ::timers::wire_input(derive as u32, &buf);
        since = ::std::time::Instant::now();
    }

    let mut out: *mut u8 = ::std::ptr::null_mut();
    let mut out_len: usize = 0;
    let status =
        unsafe { vorle_core_derive(derive as u32, buf.as_ptr(), buf.len(), &mut out, &mut out_len) };
    if out.is_null() {
        panic!("vorle_derive: the C++ core returned no buffer");
    }
    let bytes = unsafe { ::std::slice::from_raw_parts(out, out_len) }.to_vec();
    unsafe { vorle_core_free(out) };
    #[cfg(feature = "timers")]
    ::timers::lap(::timers::CORE, &mut since);

    if status != 0 {
        panic!("{}", String::from_utf8_lossy(&bytes));
    }
    let mut builder = Builder {
        tables: &tables,
        open: Vec::new(),
        trees: Vec::new(),
        lexed: None,
    };
    let result = read(&bytes, tables.spans.len(), tables.literals.len(), &mut builder)
        .map(|()| builder.trees.into_iter().collect::<TokenStream>());
    #[cfg(feature = "timers")]
    ::timers::lap(::timers::REBUILD, &mut since);
    match result {
        Ok(stream) => stream,
        Err(what) => panic!("vorle_derive: the C++ core returned a malformed token buffer: {}", what),
    }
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
    // The open groups, innermost last, each with its remaining trees.
    let mut open = vec![stream.into_iter()];
    loop {
        let next = match open.last_mut() {
            Some(trees) => trees.next(),
            None => break,
        };
        let tt = match next {
            Some(tt) => tt,
            None => {
                open.pop();
                if !open.is_empty() {
                    buf.push(CLOSE);
                }
                continue;
            }
        };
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
                open.push(group.stream().into_iter());
            }
        }
    }
}

/// A decimal integer with no suffix or one the generated code uses, made
/// without the compiler: parsing text adds a source file each time.
fn integer(text: &str) -> Option<Literal> {
    let digits = text.bytes().take_while(|b| b.is_ascii_digit()).count();
    if digits == 0 || digits > 19 || (digits > 1 && text.as_bytes()[0] == b'0') {
        return None;
    }
    let n: u64 = text[..digits].parse().ok()?;
    match &text[digits..] {
        "" => Some(Literal::u64_unsuffixed(n)),
        "u64" => Some(Literal::u64_suffixed(n)),
        "u32" if n <= u64::from(u32::MAX) => Some(Literal::u32_suffixed(n as u32)),
        "usize" if n <= usize::MAX as u64 => Some(Literal::usize_suffixed(n as usize)),
        _ => None,
    }
}

/// Rebuilds the compiler's tokens, with a stack of the open groups.
struct Builder<'t> {
    tables: &'t Tables,
    open: Vec<(Delimiter, Span, Vec<TokenTree>)>,
    trees: Vec<TokenTree>,
    /// The groups of the text record not yet placed.
    lexed: Option<::proc_macro::token_stream::IntoIter>,
}

impl<'t> Builder<'t> {
    fn push(&mut self, tree: TokenTree) {
        self.trees.push(tree);
    }
}

impl<'t> Sink for Builder<'t> {
    fn ident(&mut self, span: usize, raw: bool, text: &str) {
        let s = self.tables.spans[span];
        self.push(TokenTree::Ident(if raw { Ident::new_raw(text, s) } else { Ident::new(text, s) }));
    }

    fn punct(&mut self, span: usize, ch: char, joint: bool) {
        let mut p = Punct::new(ch, if joint { Spacing::Joint } else { Spacing::Alone });
        p.set_span(self.tables.spans[span]);
        self.push(TokenTree::Punct(p));
    }

    fn literal(&mut self, span: usize, lit: Lit) -> Result<(), String> {
        let mut lit = match lit {
            Lit::Input(index) => self.tables.literals[index].clone(),
            Lit::Text(text) => match integer(text) {
                Some(lit) => lit,
                None => match Literal::from_str(text) {
                    Ok(lit) => lit,
                    Err(_) => return Err(format!("`{}` is no literal", text)),
                },
            },
            Lit::Str(value) => Literal::string(value),
            Lit::Bytes(bytes) => Literal::byte_string(bytes),
        };
        lit.set_span(self.tables.spans[span]);
        self.push(TokenTree::Literal(lit));
        Ok(())
    }

    fn open(&mut self, span: usize, delimiter: Delimiter) {
        let outer = ::std::mem::replace(&mut self.trees, Vec::new());
        self.open.push((delimiter, self.tables.spans[span], outer));
    }

    fn close(&mut self) {
        let (delimiter, span, outer) = self.open.pop().expect("read balances the groups");
        let inner = ::std::mem::replace(&mut self.trees, outer);
        let mut g = Group::new(delimiter, inner.into_iter().collect());
        g.set_span(span);
        self.push(TokenTree::Group(g));
    }

    // The text lexes as the compiler lexes source: every token and group
    // takes the call-site span, which is what the core asked for.
    fn text(&mut self, text: &str) -> Result<(), String> {
        match TokenStream::from_str(text) {
            Ok(stream) => {
                self.lexed = Some(stream.into_iter());
                Ok(())
            }
            Err(_) => Err("the text record does not lex".to_string()),
        }
    }

    fn lexed(&mut self, delimiter: Delimiter) -> Result<(), String> {
        match self.lexed.as_mut().and_then(|groups| groups.next()) {
            Some(TokenTree::Group(g)) => {
                if g.delimiter() != delimiter {
                    return Err(format!("a lexed group is {:?}, not {:?}", g.delimiter(), delimiter));
                }
                self.push(TokenTree::Group(g));
                Ok(())
            }
            Some(_) => Err("the text holds a token outside its groups".to_string()),
            None => Err("a lexed group is not in the text".to_string()),
        }
    }

    fn finish(&mut self) -> Result<(), String> {
        match self.lexed.as_mut().and_then(|groups| groups.next()) {
            Some(_) => Err("the text holds more than its lexed groups".to_string()),
            None => Ok(()),
        }
    }
}
