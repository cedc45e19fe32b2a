//! Identifier enums and the keys of derived structs: every form a key comes
//! in, integer keys, names nothing matches, and their error texts.
#![deny(warnings)]

use vorle::Deserialize;
use vorle_test::{assert_de_tokens, assert_de_tokens_error, Token};

/// The six forms of one name: lent, borrowed and owned, text and bytes.
fn key_forms(name: &'static str) -> [Token<'static>; 6] {
    let bytes = name.as_bytes();
    [
        Token::Str(name),
        Token::BorrowedStr(name),
        Token::String(name),
        Token::Bytes(bytes),
        Token::BorrowedBytes(bytes),
        Token::ByteBuf(bytes),
    ]
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(field_identifier, rename_all = "snake_case")]
enum Key {
    FirstName,
    #[vorle(alias = "nick")]
    Nickname,
    Other(String),
}

#[test]
fn field_identifier_with_a_newtype_fall_through() {
    let cases: &[(&[Token], Key)] = &[
        (&[Token::Str("first_name")], Key::FirstName),
        (&[Token::Str("nick")], Key::Nickname),
        (&[Token::Str("nickname")], Key::Nickname),
        // Unmatched text and bytes are read as the last variant's field.
        (
            &[Token::Str("FirstName")],
            Key::Other("FirstName".to_owned()),
        ),
        (&[Token::Bytes(b"zz")], Key::Other("zz".to_owned())),
        (&[Token::BorrowedBytes(b"zz")], Key::Other("zz".to_owned())),
        (&[Token::U64(1)], Key::Nickname),
        (&[Token::U8(0)], Key::FirstName),
    ];
    for (tokens, expected) in cases {
        assert_de_tokens(expected, tokens);
    }
    // The bytes reach the field unconverted: invalid UTF-8 is its error.
    assert_de_tokens_error::<Key>(
        &[Token::Bytes(b"\xff")],
        "invalid value: byte array, expected a string",
    );
    // The fall-through never takes an integer.
    assert_de_tokens_error::<Key>(
        &[Token::U64(2)],
        "invalid value: integer `2`, expected field index 0 <= i < 2",
    );
}

#[test]
fn every_key_form_selects_the_same_entry() {
    for token in key_forms("nickname") {
        assert_de_tokens(&Key::Nickname, &[token]);
        assert_de_tokens(&Letter::B, &[token_renamed(token, "B")]);
    }
    for token in key_forms("elsewhere") {
        assert_de_tokens(&Key::Other("elsewhere".to_owned()), &[token]);
    }
}

/// The same form of another name.
fn token_renamed(token: Token<'static>, name: &'static str) -> Token<'static> {
    let bytes = name.as_bytes();
    match token {
        Token::Str(_) => Token::Str(name),
        Token::BorrowedStr(_) => Token::BorrowedStr(name),
        Token::String(_) => Token::String(name),
        Token::Bytes(_) => Token::Bytes(bytes),
        Token::BorrowedBytes(_) => Token::BorrowedBytes(bytes),
        Token::ByteBuf(_) => Token::ByteBuf(bytes),
        other => other,
    }
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(variant_identifier)]
enum Letter {
    A,
    B,
    C,
}

#[test]
fn variant_identifier_rejects_unknown_names() {
    for token in key_forms("D") {
        assert_de_tokens_error::<Letter>(
            &[token],
            "unknown variant `D`, expected one of `A`, `B`, `C`",
        );
    }
    // Bytes are named lossily.
    assert_de_tokens_error::<Letter>(
        &[Token::Bytes(b"D\xff")],
        "unknown variant `D\u{fffd}`, expected one of `A`, `B`, `C`",
    );
    assert_de_tokens(&Letter::C, &[Token::U32(2)]);
    assert_de_tokens_error::<Letter>(
        &[Token::U64(3)],
        "invalid value: integer `3`, expected variant index 0 <= i < 3",
    );
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(field_identifier)]
enum Known {
    Id,
    #[vorle(other)]
    Unknown,
}

#[test]
fn other_takes_every_unmatched_name_but_no_index() {
    for token in key_forms("Id") {
        assert_de_tokens(&Known::Id, &[token]);
    }
    for token in key_forms("id") {
        assert_de_tokens(&Known::Unknown, &[token]);
    }
    assert_de_tokens(&Known::Unknown, &[Token::Bytes(b"\xff")]);
    assert_de_tokens(&Known::Id, &[Token::U64(0)]);
    // `Unknown` is not an entry: it has no index.
    assert_de_tokens_error::<Known>(
        &[Token::U64(1)],
        "invalid value: integer `1`, expected field index 0 <= i < 1",
    );
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(field_identifier)]
enum NoFields {}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(field_identifier)]
enum Skipped {
    A,
    #[vorle(skip_deserializing)]
    B,
}

#[allow(non_camel_case_types)]
#[derive(Deserialize, Debug, PartialEq)]
#[vorle(field_identifier)]
enum Raw {
    r#type,
    r#match,
}

#[test]
fn names_and_indices_of_custom_identifiers() {
    assert_de_tokens_error::<NoFields>(
        &[Token::Str("x")],
        "unknown field `x`, there are no fields",
    );
    assert_de_tokens_error::<NoFields>(
        &[Token::U64(0)],
        "invalid value: integer `0`, expected field index 0 <= i < 0",
    );
    // The identifier names keys; a skipped variant is still one.
    assert_de_tokens(&Skipped::B, &[Token::Str("B")]);
    assert_de_tokens(&Skipped::B, &[Token::U64(1)]);
    assert_de_tokens_error::<Skipped>(
        &[Token::Str("C")],
        "unknown field `C`, expected one of `A`, `B`",
    );
    // Raw identifiers are accepted by their names without `r#`.
    assert_de_tokens(&Raw::r#type, &[Token::Str("type")]);
    assert_de_tokens(&Raw::r#match, &[Token::Bytes(b"match")]);
    assert_de_tokens_error::<Raw>(
        &[Token::Str("r#type")],
        "unknown field `r#type`, expected one of `type`, `match`",
    );
}

/// Two entries accepting the same text: the first in entry order wins.
#[derive(Deserialize, Debug, PartialEq)]
#[vorle(variant_identifier)]
enum Shared {
    #[vorle(alias = "x")]
    First,
    #[vorle(alias = "x", alias = "First")]
    Second,
}

#[test]
fn the_first_entry_accepting_a_text_wins() {
    for token in key_forms("x") {
        assert_de_tokens(&Shared::First, &[token]);
    }
    assert_de_tokens(&Shared::First, &[Token::Str("First")]);
    assert_de_tokens(&Shared::Second, &[Token::Str("Second")]);
}

/// A fall-through field of another type: the name is handed to it as is.
#[derive(Deserialize, Debug, PartialEq)]
#[vorle(field_identifier)]
enum Numbered {
    Name,
    Slot(char),
}

#[test]
fn the_fall_through_field_reports_its_own_error() {
    assert_de_tokens(&Numbered::Slot('q'), &[Token::Str("q")]);
    assert_de_tokens_error::<Numbered>(
        &[Token::Str("qq")],
        "invalid value: string \"qq\", expected a character",
    );
}

mod struct_keys {
    use super::key_forms;
    use std::collections::BTreeMap;
    use std::fmt;
    use vorle::de::{Deserializer, Error, Visitor};
    use vorle::Deserialize;
    use vorle_test::{assert_de_tokens, assert_de_tokens_error, Token};

    #[derive(Deserialize, Debug, PartialEq)]
    struct Point {
        x: u8,
        #[vorle(skip_deserializing)]
        skipped: u8,
        #[vorle(alias = "x")]
        y: Option<u8>,
    }

    fn point(x: u8, y: Option<u8>) -> Point {
        Point { x, skipped: 0, y }
    }

    #[test]
    fn index_keys_count_the_read_fields() {
        // `y` is the second field read, so its key is 1.
        assert_de_tokens(
            &point(1, Some(2)),
            &[
                Token::Map { len: None },
                Token::U64(1),
                Token::Some,
                Token::U8(2),
                Token::U8(0),
                Token::U8(1),
                Token::MapEnd,
            ],
        );
        // Unknown names are ignored, an index out of range is not.
        assert_de_tokens(
            &point(1, None),
            &[
                Token::Map { len: None },
                Token::Str("z"),
                Token::U8(9),
                Token::Str("x"),
                Token::U8(1),
                Token::MapEnd,
            ],
        );
        assert_de_tokens_error::<Point>(
            &[Token::Map { len: None }, Token::U64(7)],
            "invalid value: integer `7`, expected field index 0 <= i < 2",
        );
    }

    #[test]
    fn every_key_form_and_the_first_alias_wins() {
        for token in key_forms("y") {
            assert_de_tokens(
                &point(0, Some(5)),
                &[
                    Token::Map { len: None },
                    Token::Str("x"),
                    Token::U8(0),
                    token,
                    Token::Some,
                    Token::U8(5),
                    Token::MapEnd,
                ],
            );
        }
        // `x` is also an alias of `y`: the field declared first takes it.
        assert_de_tokens(
            &point(3, None),
            &[
                Token::Map { len: None },
                Token::Str("x"),
                Token::U8(3),
                Token::MapEnd,
            ],
        );
    }

    #[derive(Deserialize, Debug, PartialEq)]
    #[vorle(deny_unknown_fields)]
    struct Strict {
        a: u8,
    }

    #[test]
    fn unknown_keys_of_a_strict_struct() {
        for token in key_forms("zz") {
            assert_de_tokens_error::<Strict>(
                &[Token::Map { len: None }, token],
                "unknown field `zz`, expected `a`",
            );
        }
        assert_de_tokens_error::<Strict>(
            &[Token::Map { len: None }, Token::Bytes(b"z\xffz")],
            "unknown field `z\u{fffd}z`, expected `a`",
        );
    }

    /// A key that says how it was handed over.
    #[derive(Debug, PartialEq, Eq, PartialOrd, Ord)]
    struct Seen(String);

    impl<'de> Deserialize<'de> for Seen {
        fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Seen, D::Error> {
            struct SeenVisitor;
            impl<'de> Visitor<'de> for SeenVisitor {
                type Value = Seen;
                fn expecting(&self, f: &mut fmt::Formatter) -> fmt::Result {
                    f.write_str("any key")
                }
                fn visit_bool<E: Error>(self, v: bool) -> Result<Seen, E> {
                    Ok(Seen(format!("bool {}", v)))
                }
                fn visit_i64<E: Error>(self, v: i64) -> Result<Seen, E> {
                    Ok(Seen(format!("i64 {}", v)))
                }
                fn visit_u64<E: Error>(self, v: u64) -> Result<Seen, E> {
                    Ok(Seen(format!("u64 {}", v)))
                }
                fn visit_f64<E: Error>(self, v: f64) -> Result<Seen, E> {
                    Ok(Seen(format!("f64 {}", v)))
                }
                fn visit_char<E: Error>(self, v: char) -> Result<Seen, E> {
                    Ok(Seen(format!("char {}", v)))
                }
                fn visit_unit<E: Error>(self) -> Result<Seen, E> {
                    Ok(Seen("unit".to_owned()))
                }
                fn visit_str<E: Error>(self, v: &str) -> Result<Seen, E> {
                    Ok(Seen(format!("str {}", v)))
                }
                fn visit_borrowed_str<E: Error>(self, v: &'de str) -> Result<Seen, E> {
                    Ok(Seen(format!("borrowed str {}", v)))
                }
                fn visit_bytes<E: Error>(self, v: &[u8]) -> Result<Seen, E> {
                    Ok(Seen(format!("bytes {:?}", v)))
                }
                fn visit_borrowed_bytes<E: Error>(self, v: &'de [u8]) -> Result<Seen, E> {
                    Ok(Seen(format!("borrowed bytes {:?}", v)))
                }
            }
            deserializer.deserialize_any(SeenVisitor)
        }
    }

    #[derive(Deserialize, Debug, PartialEq)]
    struct Collected {
        a: u8,
        #[vorle(flatten)]
        rest: BTreeMap<Seen, u8>,
    }

    #[test]
    fn other_keys_are_kept_for_the_flattened_field() {
        let (keys, expected): (Vec<Token>, Vec<&str>) = [
            (Token::Bool(true), "bool true"),
            (Token::I8(-3), "i64 -3"),
            (Token::I64(-4), "i64 -4"),
            (Token::U8(5), "u64 5"),
            (Token::U64(0), "u64 0"),
            (Token::F32(1.5), "f64 1.5"),
            (Token::Char('x'), "char x"),
            (Token::Unit, "unit"),
            (Token::Str("k1"), "str k1"),
            (Token::String("k2"), "str k2"),
            (Token::BorrowedStr("k3"), "borrowed str k3"),
            (Token::Bytes(b"k4"), "bytes [107, 52]"),
            (Token::ByteBuf(b"k5"), "bytes [107, 53]"),
            (Token::BorrowedBytes(b"k6"), "borrowed bytes [107, 54]"),
        ]
        .into_iter()
        .unzip();
        let mut tokens = vec![Token::Map { len: None }, Token::Field("a"), Token::U8(1)];
        for (i, key) in keys.iter().enumerate() {
            tokens.extend([*key, Token::U8(i as u8)]);
        }
        tokens.push(Token::MapEnd);
        let rest = expected
            .iter()
            .enumerate()
            .map(|(i, k)| (Seen(k.to_string()), i as u8))
            .collect();
        // The integer key 0 is kept too: it never selects `a`.
        assert_de_tokens(&Collected { a: 1, rest }, &tokens);
    }

    #[derive(Deserialize, Debug, PartialEq)]
    struct Borrowing<'a> {
        #[vorle(flatten, borrow)]
        rest: BTreeMap<&'a str, u8>,
    }

    #[test]
    fn collected_keys_stay_borrowed_when_they_were() {
        let tokens = [
            Token::Map { len: None },
            Token::BorrowedStr("k"),
            Token::U8(1),
            Token::MapEnd,
        ];
        assert_de_tokens(
            &Borrowing {
                rest: [("k", 1)].into_iter().collect(),
            },
            &tokens,
        );
        assert_de_tokens_error::<Borrowing>(
            &[
                Token::Map { len: None },
                Token::Str("k"),
                Token::U8(1),
                Token::MapEnd,
            ],
            "invalid type: string \"k\", expected a borrowed string",
        );
    }
}
