//! Adjacently tagged enums: every variant style read back from what the
//! derived Serialize writes, both key orders, other keys, the key errors,
//! the sequence form, the tag without content, and the tag through a format
//! that writes variants by index.
#![deny(warnings)]

use vorle::de::IgnoredAny;
use vorle::{Deserialize, Deserializer, Serialize};
use vorle_test::{assert_de_tokens, assert_de_tokens_error, assert_tokens, Token};

mod common;
mod positional;

use common::{opaque, via_wrapped, Inner, Opaque};

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(tag = "t", content = "c")]
enum Adjacent {
    Unit,
    Newtype(Inner),
    UnitLike(#[vorle(skip)] u8),
    Tuple(u8, u16),
    Struct {
        a: u8,
        #[vorle(skip)]
        b: u8,
    },
    #[vorle(with = "via_wrapped")]
    With(u8),
    FieldWith(#[vorle(with = "opaque")] Opaque),
    Optional(Option<u8>),
}

const INNER: [Token<'static>; 4] = [Token::Struct { name: "Inner", len: 1 }, Token::Field("x"), Token::U8(1), Token::StructEnd];
const TUPLE: [Token<'static>; 4] = [Token::Tuple { len: 2 }, Token::U8(1), Token::U16(2), Token::TupleEnd];

/// The struct the Serialize side writes: the tag (the variant at `index`,
/// as a unit variant), then the content if any.
fn written(index: u32, variant: &'static str, content: Option<&[Token<'static>]>) -> Vec<Token<'static>> {
    let len = if content.is_some() { 2 } else { 1 };
    let tag = Token::UnitVariant { name: "Adjacent", index, variant };
    let mut tokens = vec![Token::Struct { name: "Adjacent", len }, Token::Field("t"), tag];
    if let Some(content) = content {
        tokens.push(Token::Field("c"));
        tokens.extend_from_slice(content);
    }
    tokens.push(Token::StructEnd);
    tokens
}

#[test]
fn every_style_round_trips() {
    assert_tokens(&Adjacent::Unit, &written(0, "Unit", None));
    assert_tokens(&Adjacent::Newtype(Inner { x: 1 }), &written(1, "Newtype", Some(&INNER)));
    // Written as the tag alone, and read back with the field's default.
    assert_tokens(&Adjacent::UnitLike(0), &written(2, "UnitLike", None));
    assert_tokens(&Adjacent::Tuple(1, 2), &written(3, "Tuple", Some(&TUPLE)));
    assert_tokens(
        &Adjacent::Struct { a: 1, b: 0 },
        &written(
            4,
            "Struct",
            Some(&[Token::Struct { name: "Struct", len: 1 }, Token::Field("a"), Token::U8(1), Token::StructEnd]),
        ),
    );
    assert_tokens(
        &Adjacent::With(5),
        &written(
            5,
            "With",
            Some(&[Token::Struct { name: "Wrapped", len: 1 }, Token::Field("w"), Token::U8(5), Token::StructEnd]),
        ),
    );
    assert_tokens(&Adjacent::FieldWith(Opaque(7)), &written(6, "FieldWith", Some(&[Token::U8(7)])));
    assert_tokens(&Adjacent::Optional(None), &written(7, "Optional", Some(&[Token::None])));
}

fn map<'a>(entries: &[&[Token<'a>]]) -> Vec<Token<'a>> {
    let mut tokens = vec![Token::Map { len: None }];
    for entry in entries {
        tokens.extend_from_slice(entry);
    }
    tokens.push(Token::MapEnd);
    tokens
}

fn tag(variant: &'static str) -> Vec<Token<'static>> {
    vec![Token::Str("t"), Token::Str(variant)]
}

fn content<'a>(value: &[Token<'a>]) -> Vec<Token<'a>> {
    [&[Token::Str("c")][..], value].concat()
}

const OTHER: [Token<'static>; 2] = [Token::Str("z"), Token::Seq { len: Some(0) }];
const OTHER_END: [Token<'static>; 1] = [Token::SeqEnd];

#[test]
fn keys_in_either_order_and_other_keys_skipped() {
    let other: Vec<Token> = [&OTHER[..], &OTHER_END].concat();
    let cases: Vec<(Adjacent, &'static str, Vec<Token<'static>>)> = vec![
        (Adjacent::Unit, "Unit", vec![Token::Unit]),
        (Adjacent::Newtype(Inner { x: 1 }), "Newtype", INNER.to_vec()),
        (Adjacent::UnitLike(0), "UnitLike", vec![Token::Unit]),
        (Adjacent::Tuple(1, 2), "Tuple", TUPLE.to_vec()),
        (Adjacent::FieldWith(Opaque(7)), "FieldWith", vec![Token::U8(7)]),
    ];
    for (value, variant, value_tokens) in &cases {
        let (t, c) = (tag(variant), content(value_tokens));
        for entries in [
            vec![&t[..], &c],
            vec![&c[..], &t],
            vec![&other[..], &t, &c],
            vec![&t[..], &other, &c],
            vec![&c[..], &other, &t],
            vec![&t[..], &c, &other],
            vec![&c[..], &t, &other, &other],
        ] {
            assert_de_tokens(value, &map(&entries));
        }
    }
    // The tag alone.
    assert_de_tokens(&Adjacent::Unit, &map(&[&tag("Unit"), &other]));
    assert_de_tokens(&Adjacent::Optional(None), &map(&[&other, &tag("Optional")]));
}

#[test]
fn key_errors() {
    let other: Vec<Token> = [&OTHER[..], &OTHER_END].concat();
    let cases: Vec<(Vec<Token<'static>>, &str)> = vec![
        (map(&[]), "missing field `t`"),
        (map(&[&other]), "missing field `t`"),
        (map(&[&content(&[Token::Unit])]), "missing field `t`"),
        (map(&[&tag("Unit"), &tag("Unit")]), "duplicate field `t`"),
        (map(&[&tag("Unit"), &content(&[Token::Unit]), &tag("Unit")]), "duplicate field `t`"),
        (map(&[&content(&[Token::Unit]), &content(&[Token::Unit])]), "duplicate field `c`"),
        (map(&[&tag("Unit"), &content(&[Token::Unit]), &other, &content(&[Token::Unit])]), "duplicate field `c`"),
        (map(&[&content(&[Token::Unit]), &tag("Unit"), &content(&[Token::Unit])]), "duplicate field `c`"),
        (
            map(&[&tag("Nope")]),
            "unknown variant `Nope`, expected one of `Unit`, `Newtype`, `UnitLike`, `Tuple`, `Struct`, `With`, `FieldWith`, `Optional`",
        ),
        // Variants that need content.
        (map(&[&tag("Newtype")]), "missing field `c`"),
        (map(&[&tag("Tuple")]), "missing field `c`"),
        (map(&[&tag("Struct")]), "missing field `c`"),
        (map(&[&tag("With")]), "missing field `c`"),
        (map(&[&tag("FieldWith")]), "missing field `c`"),
    ];
    for (tokens, message) in &cases {
        assert_de_tokens_error::<Adjacent>(tokens, message);
    }
}

#[test]
fn sequence_form() {
    let seq = |elements: &[Token<'static>]| [&[Token::Seq { len: None }][..], elements, &[Token::SeqEnd]].concat();
    assert_de_tokens(&Adjacent::Tuple(1, 2), &seq(&[&[Token::Str("Tuple")][..], &TUPLE].concat()));
    assert_de_tokens(&Adjacent::Unit, &seq(&[Token::Str("Unit"), Token::Unit]));
    // Both elements are needed, also for a unit variant.
    assert_de_tokens_error::<Adjacent>(&seq(&[]), "invalid length 0, expected adjacently tagged enum Adjacent");
    assert_de_tokens_error::<Adjacent>(
        &seq(&[Token::Str("Unit")]),
        "invalid length 1, expected adjacently tagged enum Adjacent",
    );
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(tag = "t", content = "c", deny_unknown_fields)]
enum Strict {
    Unit,
    Newtype(u8),
}

#[test]
fn deny_unknown_fields_rejects_other_keys() {
    let t = tag("Newtype");
    let c = content(&[Token::U8(1)]);
    assert_de_tokens(&Strict::Newtype(1), &map(&[&t, &c]));
    assert_de_tokens(&Strict::Newtype(1), &map(&[&c, &t]));
    assert_de_tokens(&Strict::Unit, &map(&[&tag("Unit")]));
    let z = [Token::Str("z"), Token::U8(0)];
    for entries in [vec![&z[..], &t, &c], vec![&t[..], &z, &c], vec![&t[..], &c, &z], vec![&c[..], &z, &t]] {
        assert_de_tokens_error::<Strict>(&map(&entries), "invalid value: string \"z\", expected \"t\" or \"c\"");
    }
}

fn read_default<'de, D: Deserializer<'de>, T: Default>(d: D) -> Result<T, D::Error> {
    IgnoredAny::deserialize(d).map(|_| T::default())
}

/// The field types need no Deserialize: one is never read, the other only
/// through a user function.
#[derive(Deserialize, Debug, PartialEq)]
#[vorle(tag = "t", content = "c")]
enum NoContentBounds<T> {
    UnitLike(#[vorle(skip_deserializing)] T),
    FieldFn(#[vorle(deserialize_with = "read_default")] T),
}

#[test]
fn tag_without_content_for_newtypes() {
    type E = NoContentBounds<Opaque>;
    assert_de_tokens(&E::UnitLike(Opaque(0)), &map(&[&tag("UnitLike")]));
    assert_de_tokens(&E::UnitLike(Opaque(0)), &map(&[&tag("UnitLike"), &content(&[Token::Unit])]));
    assert_de_tokens(&E::FieldFn(Opaque(0)), &map(&[&tag("FieldFn"), &content(&[Token::U8(3)])]));
    assert_de_tokens_error::<E>(&map(&[&tag("FieldFn")]), "missing field `c`");
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(tag = "t", content = "c")]
enum Borrowing<'a> {
    Text(&'a str),
    Struct { s: &'a str },
}

#[test]
fn borrowing_before_and_after_the_tag() {
    let text = String::from("lent");
    let lent = [Token::BorrowedStr(&text)];
    for entries in [[tag("Text"), content(&lent)], [content(&lent), tag("Text")]] {
        let tokens = map(&[&entries[0], &entries[1]]);
        match vorle_test::from_tokens::<Borrowing>(&tokens) {
            Ok(Borrowing::Text(s)) => assert!(std::ptr::eq(s, text.as_str())),
            other => panic!("{:?}", other),
        }
    }
    assert_de_tokens_error::<Borrowing>(
        &map(&[&content(&[Token::Str("w")]), &tag("Text")]),
        "invalid type: string \"w\", expected a borrowed string",
    );
}

/// The tag names its variant as a unit variant does, so a format that
/// writes variants by index writes the index that the reader takes.
#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(tag = "t", content = "c")]
enum Cmd {
    Go,
    Stop,
    Data(u32, [u8; 2]),
}

#[test]
fn the_tag_is_written_as_a_unit_variant() {
    let tag = |index, variant| [Token::Field("t"), Token::UnitVariant { name: "Cmd", index, variant }];
    assert_tokens(&Cmd::Go, &[&[Token::Struct { name: "Cmd", len: 1 }][..], &tag(0, "Go"), &[Token::StructEnd]].concat());
    assert_tokens(&Cmd::Stop, &[&[Token::Struct { name: "Cmd", len: 1 }][..], &tag(1, "Stop"), &[Token::StructEnd]].concat());
    assert_tokens(
        &Cmd::Data(7, [8, 9]),
        &[
            &[Token::Struct { name: "Cmd", len: 2 }][..],
            &tag(2, "Data"),
            &[Token::Field("c"), Token::Tuple { len: 2 }, Token::U32(7)],
            &[Token::Tuple { len: 2 }, Token::U8(8), Token::U8(9), Token::TupleEnd, Token::TupleEnd],
            &[Token::StructEnd],
        ]
        .concat(),
    );
}

/// A format without names reads the tag as the variant's index, which is
/// what it is written as now. A variant with content round-trips; a unit
/// variant, written as its tag alone, fails to read (the reader asks for its
/// content through `deserialize_any`) instead of being read as another one.
#[test]
fn the_tag_is_the_index_a_format_without_names_reads() {
    let data = Cmd::Data(1, [2, 3]);
    let bytes = positional::to_bytes(&data).unwrap();
    assert_eq!(bytes, [2, 0, 0, 0, 1, 0, 0, 0, 2, 3]);
    assert_eq!(positional::from_bytes::<Cmd>(&bytes), Ok(data));

    for (cmd, written) in [(Cmd::Go, [0, 0, 0, 0]), (Cmd::Stop, [1, 0, 0, 0])] {
        let bytes = positional::to_bytes(&cmd).unwrap();
        assert_eq!(bytes, written);
        let read = positional::from_bytes::<Cmd>(&bytes);
        assert_eq!(read.map_err(|e| e.message().to_owned()), Err(positional::NOT_SELF_DESCRIBING.to_owned()));
    }
}
