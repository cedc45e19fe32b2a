//! Internally tagged enums: every variant style read back from what the
//! derived Serialize writes, the tag anywhere in the map, tag errors,
//! borrowing through the buffered content, flattening and nesting.
#![deny(warnings)]

use std::collections::BTreeMap;
use vorle::{Deserialize, Deserializer, Serialize, Serializer};
use vorle_test::{assert_de_tokens, assert_de_tokens_error, assert_tokens, Token};

mod common;

use common::{via_wrapped, Inner};

/// Neither Serialize nor Deserialize; written as an `Inner`.
#[derive(Debug, PartialEq)]
struct Opaque(u8);

mod opaque {
    use super::*;
    pub fn serialize<S: Serializer>(o: &Opaque, s: S) -> Result<S::Ok, S::Error> {
        Inner { x: o.0 }.serialize(s)
    }
    pub fn deserialize<'de, D: Deserializer<'de>>(d: D) -> Result<Opaque, D::Error> {
        Inner::deserialize(d).map(|inner| Opaque(inner.x))
    }
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(tag = "kind")]
enum Nested {
    Leaf { v: u8 },
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(tag = "t")]
enum Internal {
    Unit,
    Newtype(Inner),
    UnitLike(#[vorle(skip)] u8),
    Struct {
        a: u8,
        #[vorle(skip)]
        b: u8,
    },
    #[vorle(with = "via_wrapped")]
    With(u8),
    FieldWith(#[vorle(with = "opaque")] Opaque),
    Map(BTreeMap<String, u8>),
    Nested(Nested),
}

fn tagged(name: &'static str, len: usize, tag: &'static str, rest: &[Token<'static>]) -> Vec<Token<'static>> {
    let mut tokens = vec![Token::Struct { name, len }, Token::Field("t"), Token::Str(tag)];
    tokens.extend_from_slice(rest);
    tokens.push(Token::StructEnd);
    tokens
}

#[test]
fn every_style_round_trips() {
    assert_tokens(&Internal::Unit, &tagged("Internal", 1, "Unit", &[]));
    assert_tokens(&Internal::Newtype(Inner { x: 1 }), &tagged("Inner", 2, "Newtype", &[Token::Field("x"), Token::U8(1)]));
    assert_tokens(&Internal::UnitLike(0), &tagged("Internal", 1, "UnitLike", &[]));
    assert_tokens(
        &Internal::Struct { a: 1, b: 0 },
        &tagged("Internal", 2, "Struct", &[Token::Field("a"), Token::U8(1)]),
    );
    assert_tokens(&Internal::With(5), &tagged("Wrapped", 2, "With", &[Token::Field("w"), Token::U8(5)]));
    assert_tokens(
        &Internal::FieldWith(Opaque(7)),
        &tagged("Inner", 2, "FieldWith", &[Token::Field("x"), Token::U8(7)]),
    );
    assert_tokens(
        &Internal::Map(BTreeMap::from([("k".to_owned(), 1)])),
        &[Token::Map { len: Some(2) }, Token::Str("t"), Token::Str("Map"), Token::Str("k"), Token::U8(1), Token::MapEnd],
    );
    assert_tokens(
        &Internal::Nested(Nested::Leaf { v: 2 }),
        &[
            Token::Struct { name: "Nested", len: 3 },
            Token::Field("t"),
            Token::Str("Nested"),
            Token::Field("kind"),
            Token::Str("Leaf"),
            Token::Field("v"),
            Token::U8(2),
            Token::StructEnd,
        ],
    );
}

#[test]
fn the_tag_may_stand_anywhere() {
    let map = |entries: &[Token<'static>]| {
        let mut tokens = vec![Token::Map { len: None }];
        tokens.extend_from_slice(entries);
        tokens.push(Token::MapEnd);
        tokens
    };
    let (t, a, extra) = ([Token::Str("t"), Token::Str("Struct")], [Token::Str("a"), Token::U8(1)], [Token::Str("z"), Token::U8(0)]);
    let value = Internal::Struct { a: 1, b: 0 };
    for order in [
        [&t[..], &a, &extra].concat(),
        [&a[..], &t, &extra].concat(),
        [&a[..], &extra, &t].concat(),
    ] {
        assert_de_tokens(&value, &map(&order));
    }
    // A unit variant passes over whatever else the map holds.
    assert_de_tokens(&Internal::Unit, &map(&[Token::Str("z"), Token::U8(0), Token::Str("t"), Token::Str("Unit")]));
}

#[test]
fn tag_errors() {
    let cases: [(&[Token], &str); 4] = [
        (&[Token::Map { len: None }, Token::Str("a"), Token::U8(1), Token::MapEnd], "missing field `t`"),
        (
            &[Token::Map { len: None }, Token::Str("t"), Token::Str("Unit"), Token::Str("t"), Token::Str("Unit"), Token::MapEnd],
            "duplicate field `t`",
        ),
        (
            &[Token::Map { len: None }, Token::Str("t"), Token::Str("Nope"), Token::MapEnd],
            "unknown variant `Nope`, expected one of `Unit`, `Newtype`, `UnitLike`, `Struct`, `With`, `FieldWith`, `Map`, `Nested`",
        ),
        (
            &[Token::Map { len: None }, Token::Str("t"), Token::Str("Struct"), Token::MapEnd],
            "missing field `a`",
        ),
    ];
    for (tokens, message) in cases {
        assert_de_tokens_error::<Internal>(tokens, message);
    }
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(tag = "t", deny_unknown_fields)]
#[allow(dead_code)] // `Skipped` is never built
enum Strict {
    Unit,
    Struct { a: u8 },
    #[vorle(skip_deserializing)]
    Skipped,
}

#[test]
fn deny_unknown_fields_reaches_unit_and_struct_variants() {
    let tokens = |variant, rest: &[Token<'static>]| {
        let mut tokens = vec![Token::Map { len: None }, Token::Str("t"), Token::Str(variant)];
        tokens.extend_from_slice(rest);
        tokens.push(Token::MapEnd);
        tokens
    };
    assert_de_tokens(&Strict::Unit, &tokens("Unit", &[]));
    assert_de_tokens_error::<Strict>(&tokens("Unit", &[Token::Str("z"), Token::U8(0)]), "unknown field `z`, there are no fields");
    assert_de_tokens_error::<Strict>(
        &tokens("Struct", &[Token::Str("a"), Token::U8(1), Token::Str("z"), Token::U8(0)]),
        "unknown field `z`, expected `a`",
    );
    assert_de_tokens_error::<Strict>(&tokens("Skipped", &[]), "unknown variant `Skipped`, expected one of `Unit`, `Struct`");
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(tag = "t")]
enum Borrowing<'a> {
    Text { s: &'a str },
    #[vorle(other)]
    Other,
}

#[test]
fn borrowing_through_buffered_content() {
    let text = String::from("lent");
    let tokens = [Token::Map { len: None }, Token::Str("t"), Token::Str("Text"), Token::Str("s"), Token::BorrowedStr(&text), Token::MapEnd];
    match vorle_test::from_tokens::<Borrowing>(&tokens) {
        Ok(Borrowing::Text { s }) => assert!(std::ptr::eq(s, text.as_str())),
        other => panic!("{:?}", other),
    }
    assert_de_tokens_error::<Borrowing>(
        &[Token::Map { len: None }, Token::Str("t"), Token::Str("Text"), Token::Str("s"), Token::Str("w"), Token::MapEnd],
        "invalid type: string \"w\", expected a borrowed string",
    );
    assert_de_tokens(&Borrowing::Other, &[Token::Map { len: None }, Token::Str("t"), Token::Str("Else"), Token::MapEnd]);
}

#[derive(Deserialize, Debug, PartialEq)]
struct Flat {
    y: u8,
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(tag = "t")]
enum Flattened {
    WithFlat {
        a: u8,
        #[vorle(flatten)]
        rest: Flat,
    },
}

#[test]
fn struct_variants_with_flattened_fields() {
    assert_de_tokens(
        &Flattened::WithFlat { a: 1, rest: Flat { y: 2 } },
        &[
            Token::Map { len: None },
            Token::Str("y"),
            Token::U8(2),
            Token::Str("t"),
            Token::Str("WithFlat"),
            Token::Str("a"),
            Token::U8(1),
            Token::MapEnd,
        ],
    );
}
