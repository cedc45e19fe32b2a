//! Tuple and struct variants: read by the same visitors as structs, with
//! the names and counts of the variant.
#![deny(warnings)]

use std::collections::BTreeMap;

use vorle::{Deserialize, Serialize};
use vorle_test::{assert_de_tokens, assert_de_tokens_error, assert_tokens, from_tokens_recorded, Call, Token};

#[derive(Serialize, Deserialize, Debug, PartialEq)]
enum Plain {
    T(u8, #[vorle(skip_deserializing)] u8, u16),
    S {
        a: u8,
        #[vorle(skip_deserializing)]
        b: u8,
        #[vorle(rename = "see")]
        c: u16,
    },
}

#[test]
fn tuple_and_struct_variants() {
    let tokens = [
        Token::TupleVariant { name: "Plain", index: 0, variant: "T", len: 2 },
        Token::U8(1),
        Token::U16(3),
        Token::TupleVariantEnd,
    ];
    let (read, calls) = from_tokens_recorded::<Plain>(&tokens);
    assert_eq!(read.unwrap(), Plain::T(1, 0, 3));
    // The length counts the skipped field.
    assert!(calls.contains(&Call::TupleVariant { len: 3 }), "{:?}", calls);
    assert_de_tokens_error::<Plain>(
        &[Token::TupleVariant { name: "Plain", index: 0, variant: "T", len: 1 }, Token::U8(1), Token::TupleVariantEnd],
        "invalid length 1, expected tuple variant Plain::T with 2 elements",
    );

    let tokens = [
        Token::StructVariant { name: "Plain", index: 1, variant: "S", len: 2 },
        Token::Field("see"),
        Token::U16(3),
        Token::Field("a"),
        Token::U8(1),
        Token::StructVariantEnd,
    ];
    let (read, calls) = from_tokens_recorded::<Plain>(&tokens);
    assert_eq!(read.unwrap(), Plain::S { a: 1, b: 0, c: 3 });
    assert!(calls.contains(&Call::StructVariant { fields: &["a", "see"] }), "{:?}", calls);
    assert_de_tokens_error::<Plain>(
        &[Token::StructVariant { name: "Plain", index: 1, variant: "S", len: 1 }, Token::Field("a"), Token::U8(1), Token::StructVariantEnd],
        "missing field `see`",
    );
    assert_de_tokens_error::<Plain>(
        &[Token::Enum { name: "Plain" }, Token::Str("S"), Token::Bool(true)],
        "invalid type: boolean `true`, expected struct variant Plain::S",
    );
}

/// One variant's flattened field makes the container read every struct
/// variant as a map, through the variant's content as one value.
#[derive(Serialize, Deserialize, Debug, PartialEq)]
enum Flattening {
    A {
        a: u8,
        #[vorle(flatten)]
        rest: BTreeMap<String, u8>,
    },
    B {
        x: u8,
    },
    C(u8, u8),
    D {
        #[vorle(skip_deserializing)]
        z: u8,
    },
}

#[test]
fn a_flattened_field_anywhere_reads_all_struct_variants_as_maps() {
    assert_tokens(
        &Flattening::A { a: 1, rest: [("k".to_owned(), 2)].into_iter().collect() },
        &[
            Token::NewtypeVariant { name: "Flattening", index: 0, variant: "A" },
            Token::Map { len: None },
            Token::Str("a"),
            Token::U8(1),
            Token::Str("k"),
            Token::U8(2),
            Token::MapEnd,
        ],
    );
    let b = [Token::StructVariant { name: "Flattening", index: 1, variant: "B", len: 1 }, Token::Field("x"), Token::U8(1), Token::StructVariantEnd];
    assert_tokens(&Flattening::B { x: 1 }, &b);
    // Not through `struct_variant`, and with no `visit_seq`.
    let (_, calls) = from_tokens_recorded::<Flattening>(&b);
    assert!(!calls.iter().any(|c| matches!(c, Call::StructVariant { .. })), "{:?}", calls);
    assert_de_tokens_error::<Flattening>(
        &[Token::TupleVariant { name: "Flattening", index: 1, variant: "B", len: 1 }, Token::U8(1), Token::TupleVariantEnd],
        "invalid type: sequence, expected struct variant Flattening::B",
    );
    // Tuple variants are not affected.
    let c = [Token::TupleVariant { name: "Flattening", index: 2, variant: "C", len: 2 }, Token::U8(1), Token::U8(2), Token::TupleVariantEnd];
    assert_tokens(&Flattening::C(1, 2), &c);
    assert!(from_tokens_recorded::<Flattening>(&c).1.contains(&Call::TupleVariant { len: 2 }));
    // A variant that reads nothing still collects its keys.
    assert_de_tokens(
        &Flattening::D { z: 0 },
        &[Token::StructVariant { name: "Flattening", index: 3, variant: "D", len: 1 }, Token::Field("q"), Token::U8(1), Token::StructVariantEnd],
    );
}

#[derive(Deserialize, Debug, PartialEq)]
enum StaticFlattening {
    A {
        s: &'static str,
        #[vorle(flatten)]
        rest: BTreeMap<String, u8>,
    },
}

#[test]
fn the_seed_of_a_static_borrow() {
    static TOKENS: [Token<'static>; 7] = [
        Token::NewtypeVariant { name: "StaticFlattening", index: 0, variant: "A" },
        Token::Map { len: None },
        Token::Str("s"),
        Token::BorrowedStr("b"),
        Token::Str("k"),
        Token::U8(1),
        Token::MapEnd,
    ];
    let read: StaticFlattening = vorle_test::from_tokens(&TOKENS).unwrap();
    assert_eq!(read, StaticFlattening::A { s: "b", rest: [("k".to_owned(), 1)].into_iter().collect() });
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(untagged)]
enum Untagged {
    S { a: u8, b: u8 },
    T(u8, String),
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(tag = "t")]
enum Internal {
    S { a: u8 },
}

/// Read from buffered content as it comes: an untagged struct variant has
/// no `visit_seq`, an internally tagged one does.
#[test]
fn variants_read_from_buffered_content() {
    assert_de_tokens(&Untagged::S { a: 1, b: 2 }, &[Token::Map { len: None }, Token::Str("a"), Token::U8(1), Token::Str("b"), Token::U8(2), Token::MapEnd]);
    assert_de_tokens(&Untagged::T(1, "x".into()), &[Token::Seq { len: None }, Token::U8(1), Token::Str("x"), Token::SeqEnd]);
    assert_de_tokens_error::<Untagged>(
        &[Token::Seq { len: None }, Token::U8(1), Token::U8(2), Token::SeqEnd],
        "data did not match any variant of untagged enum Untagged",
    );
    assert_de_tokens(&Internal::S { a: 1 }, &[Token::Seq { len: None }, Token::Str("S"), Token::U8(1), Token::SeqEnd]);
}

#[derive(Deserialize, Debug, PartialEq)]
#[allow(non_camel_case_types)]
enum r#Keyword {
    r#fn { r#in: u8 },
    r#loop(u8, u8),
}

/// Messages keep the `r#` of the declared identifiers.
#[test]
fn raw_identifiers() {
    assert_de_tokens(
        &Keyword::r#fn { r#in: 2 },
        &[Token::StructVariant { name: "Keyword", index: 0, variant: "fn", len: 1 }, Token::Field("in"), Token::U8(2), Token::StructVariantEnd],
    );
    assert_de_tokens_error::<Keyword>(
        &[Token::Enum { name: "Keyword" }, Token::Str("fn"), Token::Bool(true)],
        "invalid type: boolean `true`, expected struct variant r#Keyword::r#fn",
    );
    assert_de_tokens_error::<Keyword>(
        &[Token::TupleVariant { name: "Keyword", index: 1, variant: "loop", len: 2 }, Token::U8(1), Token::TupleVariantEnd],
        "invalid length 1, expected tuple variant r#Keyword::r#loop with 2 elements",
    );
}
