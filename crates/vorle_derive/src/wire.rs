//! The byte format in which tokens cross to and from the C++ core, as
//! described in `src/bridge/wire.hpp`, and the checked reading of the core's
//! output.

use proc_macro::Delimiter;

pub const IDENT: u8 = 0;
pub const PUNCT: u8 = 1;
pub const LITERAL: u8 = 2;
pub const OPEN: u8 = 3;
pub const CLOSE: u8 = 4;
pub const TEXT: u8 = 5;
pub const LEXED: u8 = 6;

/// A literal record of the core's output.
#[derive(Debug, PartialEq)]
pub enum Lit<'a> {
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
pub trait Sink {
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
    u32::from(bytes[at])
        | u32::from(bytes[at + 1]) << 8
        | u32::from(bytes[at + 2]) << 16
        | u32::from(bytes[at + 3]) << 24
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

/// The delimiter numbered `d` in the record at `at`.
fn delimiter_of(d: u8, at: usize) -> Result<Delimiter, String> {
    match d {
        0 => Ok(Delimiter::Parenthesis),
        1 => Ok(Delimiter::Brace),
        2 => Ok(Delimiter::Bracket),
        3 => Ok(Delimiter::None),
        d => Err(format!("unknown delimiter {} at byte {}", d, at)),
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
pub fn read<S: Sink>(bytes: &[u8], spans: usize, literals: usize, sink: &mut S) -> Result<(), String> {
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
            // Text has no invisible groups.
            let delimiter = match delimiter_of(bytes[at + 1], at)? {
                Delimiter::None => return Err(format!("unknown delimiter 3 at byte {}", at)),
                d => d,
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
                        if byte == 1 {
                            Lit::Text(text)
                        } else {
                            Lit::Str(text)
                        }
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
                let delimiter = delimiter_of(byte, at)?;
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
