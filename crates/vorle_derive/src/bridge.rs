//! Hands the compiler's tokens to the C++ core and rebuilds what it returns.
//! The byte format is described in `src/bridge/wire.hpp`. Token trees may
//! nest as deep as the compiler allows, so both directions walk them with a
//! stack of their own instead of recursing.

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
const TEXT: u8 = 5;
const LEXED: u8 = 6;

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

/// A literal record of the core's output.
#[derive(Debug, PartialEq)]
enum Lit<'a> {
    /// The input literal with this index, cloned.
    Input(usize),
    /// Literal text to parse.
    Text(&'a str),
    /// A string literal holding this value.
    Str(&'a str),
    /// A byte string literal holding these bytes.
    Bytes(&'a [u8]),
}

/// What the records of the output turn into, in order; `open` and `close`
/// are balanced. Span ids and input literal indices are in range.
trait Sink {
    fn ident(&mut self, span: usize, raw: bool, text: &str);
    fn punct(&mut self, span: usize, ch: char, joint: bool);
    fn literal(&mut self, span: usize, lit: Lit) -> Result<(), String>;
    fn open(&mut self, span: usize, delimiter: Delimiter);
    fn close(&mut self);
    /// The source text of the groups that follow as `lexed`.
    fn text(&mut self, text: &str) -> Result<(), String>;
    /// The next group of the text, which must have this delimiter.
    fn lexed(&mut self, delimiter: Delimiter) -> Result<(), String>;
    /// After the last record.
    fn finish(&mut self) -> Result<(), String>;
}

/// The little-endian u32 at `at`; the caller has checked the length.
#[inline(always)]
fn u32_at(bytes: &[u8], at: usize) -> u32 {
    u32::from(bytes[at]) | u32::from(bytes[at + 1]) << 8 | u32::from(bytes[at + 2]) << 16 | u32::from(bytes[at + 3]) << 24
}

fn cut_off(at: usize) -> String {
    format!("a record is cut off at byte {}", at)
}

/// The length-prefixed bytes at `at` and the position after them.
fn bytes_at(bytes: &[u8], at: usize) -> Result<(&[u8], usize), String> {
    if bytes.len() - at < 4 {
        return Err(cut_off(at));
    }
    let len = u32_at(bytes, at) as usize;
    if bytes.len() - at - 4 < len {
        return Err(cut_off(at + 4));
    }
    Ok((&bytes[at + 4..at + 4 + len], at + 4 + len))
}

fn text_at(bytes: &[u8], at: usize) -> Result<(&str, usize), String> {
    let (b, next) = bytes_at(bytes, at)?;
    match ::std::str::from_utf8(b) {
        Ok(text) => Ok((text, next)),
        Err(_) => Err(format!("the text at byte {} is not UTF-8", at)),
    }
}

/// The punctuation characters the compiler's tokens are made of.
fn is_punct_char(ch: u8) -> bool {
    match ch {
        b'=' | b'<' | b'>' | b'!' | b'~' | b'+' | b'-' | b'*' | b'/' | b'%' | b'^' | b'&' | b'|' | b'@' | b'.'
        | b',' | b';' | b':' | b'#' | b'$' | b'?' | b'\'' => true,
        _ => false,
    }
}

/// Reads the core's output into `sink`, checking every record; `spans` and
/// `literals` are the sizes of the input's tables. Every record but Close
/// starts with the tag, the span and one byte; each is read with one check
/// of the length, as this crate usually runs unoptimised.
fn read<S: Sink>(bytes: &[u8], spans: usize, literals: usize, sink: &mut S) -> Result<(), String> {
    let mut pos = 0;
    let mut depth = 0usize;
    while pos < bytes.len() {
        let at = pos;
        let tag = bytes[at];
        if tag == CLOSE {
            if depth == 0 {
                return Err(format!("a group is closed at byte {} that was never opened", at));
            }
            depth -= 1;
            sink.close();
            pos += 1;
            continue;
        }
        if tag == TEXT {
            if at != 0 {
                return Err(format!("a text record at byte {} is not the first", at));
            }
            let (text, next) = text_at(bytes, at + 1)?;
            sink.text(text)?;
            pos = next;
            continue;
        }
        if tag == LEXED {
            if bytes.len() - at < 2 {
                return Err(cut_off(at + 1));
            }
            let delimiter = match bytes[at + 1] {
                0 => Delimiter::Parenthesis,
                1 => Delimiter::Brace,
                2 => Delimiter::Bracket,
                d => return Err(format!("unknown delimiter {} at byte {}", d, at)),
            };
            sink.lexed(delimiter)?;
            pos = at + 2;
            continue;
        }
        if tag > LEXED {
            return Err(format!("unknown record {} at byte {}", tag, at));
        }
        if bytes.len() - at < 6 {
            return Err(cut_off(at + 1));
        }
        let span = u32_at(bytes, at + 1) as usize;
        if span >= spans {
            return Err(format!("span {} is not one of the {} spans", span, spans));
        }
        let byte = bytes[at + 5];
        pos = at + 6;
        match tag {
            IDENT => {
                let (text, next) = text_at(bytes, pos)?;
                sink.ident(span, byte != 0, text);
                pos = next;
            }
            PUNCT => {
                if !is_punct_char(byte) {
                    return Err(format!("{:?} at byte {} is no punctuation", byte as char, at));
                }
                if pos == bytes.len() {
                    return Err(cut_off(pos));
                }
                sink.punct(span, byte as char, bytes[pos] != 0);
                pos += 1;
            }
            LITERAL => {
                let lit = match byte {
                    0 => {
                        if bytes.len() - pos < 4 {
                            return Err(cut_off(pos));
                        }
                        let index = u32_at(bytes, pos) as usize;
                        if index >= literals {
                            return Err(format!("input literal {} is not one of the {}", index, literals));
                        }
                        pos += 4;
                        Lit::Input(index)
                    }
                    1 | 2 => {
                        let (text, next) = text_at(bytes, pos)?;
                        pos = next;
                        if byte == 1 { Lit::Text(text) } else { Lit::Str(text) }
                    }
                    3 => {
                        let (b, next) = bytes_at(bytes, pos)?;
                        pos = next;
                        Lit::Bytes(b)
                    }
                    form => return Err(format!("unknown literal form {} at byte {}", form, at)),
                };
                sink.literal(span, lit)?;
            }
            _ => {
                let delimiter = match byte {
                    0 => Delimiter::Parenthesis,
                    1 => Delimiter::Brace,
                    2 => Delimiter::Bracket,
                    3 => Delimiter::None,
                    d => return Err(format!("unknown delimiter {} at byte {}", d, at)),
                };
                depth += 1;
                sink.open(span, delimiter);
            }
        }
    }
    if depth > 0 {
        return Err(format!("{} groups are not closed", depth));
    }
    sink.finish()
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
        "u32" if n <= u64::from(u32::max_value()) => Some(Literal::u32_suffixed(n as u32)),
        "usize" if n <= usize::max_value() as u64 => Some(Literal::usize_suffixed(n as usize)),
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

#[cfg(test)]
mod tests {
    use super::*;

    /// The records as text: `a@1 (@2 '+'~@0 lit:"x"@3 )`.
    #[derive(Default)]
    struct Record(Vec<String>);

    impl Sink for Record {
        fn ident(&mut self, span: usize, raw: bool, text: &str) {
            self.0.push(format!("{}{}@{}", if raw { "r#" } else { "" }, text, span));
        }
        fn punct(&mut self, span: usize, ch: char, joint: bool) {
            self.0.push(format!("{:?}{}@{}", ch, if joint { "~" } else { "" }, span));
        }
        fn literal(&mut self, span: usize, lit: Lit) -> Result<(), String> {
            self.0.push(format!("{:?}@{}", lit, span));
            Ok(())
        }
        fn open(&mut self, span: usize, delimiter: Delimiter) {
            self.0.push(format!("{:?}@{}", delimiter, span));
        }
        fn close(&mut self) {
            self.0.push(")".to_string());
        }
        fn text(&mut self, text: &str) -> Result<(), String> {
            self.0.push(format!("text {:?}", text));
            Ok(())
        }
        fn lexed(&mut self, delimiter: Delimiter) -> Result<(), String> {
            self.0.push(format!("lexed {:?}", delimiter));
            Ok(())
        }
        fn finish(&mut self) -> Result<(), String> {
            Ok(())
        }
    }

    fn u32le(v: u32) -> Vec<u8> {
        vec![v as u8, (v >> 8) as u8, (v >> 16) as u8, (v >> 24) as u8]
    }

    fn bytes(b: &[u8]) -> Vec<u8> {
        let mut out = u32le(b.len() as u32);
        out.extend_from_slice(b);
        out
    }

    fn records(parts: &[&[u8]]) -> Vec<u8> {
        parts.concat()
    }

    fn read_all(buf: &[u8]) -> Result<Vec<String>, String> {
        let mut sink = Record::default();
        read(buf, 4, 2, &mut sink).map(|()| sink.0)
    }

    #[test]
    fn reads_every_record() {
        let buf = records(&[
            &[TEXT],
            &bytes(b"{ a } ( )"),
            &[LEXED, 1],
            &[IDENT],
            &u32le(1),
            &[1],
            &bytes(b"type"),
            &[OPEN],
            &u32le(2),
            &[3],
            &[PUNCT],
            &u32le(0),
            &[b'+', 1],
            &[LITERAL],
            &u32le(3),
            &[0],
            &u32le(1),
            &[LITERAL],
            &u32le(0),
            &[1],
            &bytes(b"1u8"),
            &[CLOSE],
            &[LITERAL],
            &u32le(0),
            &[2],
            &bytes(b"a\"b"),
            &[LITERAL],
            &u32le(0),
            &[3],
            &bytes(b"\xff"),
            &[LEXED, 0],
        ]);
        assert_eq!(
            read_all(&buf).unwrap(),
            [
                "text \"{ a } ( )\"",
                "lexed Brace",
                "r#type@1",
                "None@2",
                "'+'~@0",
                "Input(1)@3",
                "Text(\"1u8\")@0",
                ")",
                "Str(\"a\\\"b\")@0",
                "Bytes([255])@0",
                "lexed Parenthesis",
            ]
        );
    }

    #[test]
    fn malformed_buffers_are_errors_that_say_why() {
        let ident = |span: u32, text: &[u8]| records(&[&[IDENT], &u32le(span), &[0], &bytes(text)]);
        let cases: Vec<(Vec<u8>, &str)> = vec![
            (vec![IDENT], "cut off at byte 1"),
            (records(&[&[IDENT], &u32le(0), &[0], &u32le(5), b"ab"]), "cut off at byte 10"),
            (ident(4, b"a"), "span 4 is not one of the 4 spans"),
            (ident(0, b"\xff"), "not UTF-8"),
            (records(&[&[PUNCT], &u32le(0), &[b'a', 0]]), "'a' at byte 0 is no punctuation"),
            (records(&[&[LITERAL], &u32le(0), &[0], &u32le(2)]), "input literal 2 is not one of the 2"),
            (records(&[&[LITERAL], &u32le(0), &[4]]), "unknown literal form 4"),
            (records(&[&[OPEN], &u32le(0), &[4]]), "unknown delimiter 4"),
            (records(&[&[OPEN], &u32le(0), &[0]]), "1 groups are not closed"),
            (vec![CLOSE], "closed at byte 0 that was never opened"),
            (records(&[&[OPEN], &u32le(0), &[0], &[CLOSE, CLOSE]]), "closed at byte 7"),
            (vec![9], "unknown record 9 at byte 0"),
            (records(&[&[PUNCT], &u32le(0), &[b'+', 0], &[TEXT], &bytes(b"()")]), "text record at byte 7 is not the first"),
            (records(&[&[TEXT], &u32le(3), b"()"]), "cut off at byte 5"),
            (vec![LEXED], "cut off at byte 1"),
            (vec![LEXED, 3], "unknown delimiter 3 at byte 0"),
        ];
        for (buf, expected) in cases {
            match read_all(&buf) {
                Ok(r) => panic!("{:?} read as {:?}", buf, r),
                Err(e) => assert!(e.contains(expected), "{:?}: {}", buf, e),
            }
        }
    }
}
