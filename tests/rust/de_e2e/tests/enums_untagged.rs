//! Untagged enums: every variant style read back from what the derived
//! Serialize writes, declaration order deciding between matches, the
//! no-match error, borrowing and nesting.
#![deny(warnings)]

use vorle::{Deserialize, Deserializer, Serialize, Serializer};
use vorle_test::{assert_de_tokens, assert_de_tokens_error, assert_tokens, from_tokens, Token};

mod common;

use common::{via_wrapped, Inner};

/// Neither Serialize nor Deserialize: only the user functions reach it.
#[derive(Debug, PartialEq)]
struct Opaque(char);

mod opaque {
    use super::*;
    pub fn serialize<S: Serializer>(o: &Opaque, s: S) -> Result<S::Ok, S::Error> {
        s.serialize_char(o.0)
    }
    pub fn deserialize<'de, D: Deserializer<'de>>(d: D) -> Result<Opaque, D::Error> {
        char::deserialize(d).map(Opaque)
    }
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
enum Nested {
    Leaf(u8),
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(untagged)]
enum Untagged<'a> {
    Unit,
    Newtype(Inner),
    Tuple(u8, u16),
    Struct {
        a: u8,
        #[vorle(skip)]
        b: u8,
    },
    #[vorle(with = "via_wrapped")]
    With(u8),
    FieldWith(#[vorle(with = "opaque")] Opaque),
    Borrowed(&'a str),
    Nested(Nested),
}

#[test]
fn every_style_round_trips() {
    assert_tokens(&Untagged::Unit, &[Token::Unit]);
    assert_tokens(
        &Untagged::Newtype(Inner { x: 1 }),
        &[Token::Struct { name: "Inner", len: 1 }, Token::Field("x"), Token::U8(1), Token::StructEnd],
    );
    assert_tokens(&Untagged::Tuple(1, 2), &[Token::Tuple { len: 2 }, Token::U8(1), Token::U16(2), Token::TupleEnd]);
    assert_tokens(
        &Untagged::Struct { a: 1, b: 0 },
        &[Token::Struct { name: "Untagged", len: 1 }, Token::Field("a"), Token::U8(1), Token::StructEnd],
    );
    assert_tokens(
        &Untagged::With(5),
        &[Token::Struct { name: "Wrapped", len: 1 }, Token::Field("w"), Token::U8(5), Token::StructEnd],
    );
    assert_tokens(&Untagged::FieldWith(Opaque('o')), &[Token::Char('o')]);
    assert_tokens(&Untagged::Borrowed("word"), &[Token::BorrowedStr("word")]);
    // Buffered content holds an externally tagged enum as a map of one entry.
    assert_de_tokens(
        &Untagged::Nested(Nested::Leaf(3)),
        &[Token::Map { len: Some(1) }, Token::Str("Leaf"), Token::U8(3), Token::MapEnd],
    );
    assert_de_tokens_error::<Untagged>(
        &[Token::NewtypeVariant { name: "Nested", index: 0, variant: "Leaf" }, Token::U8(3)],
        "untagged and internally tagged enums do not support enum input",
    );
}

#[test]
fn input_no_variant_accepts() {
    let cases: [&[Token]; 5] = [
        &[Token::Map { len: Some(1) }, Token::Str("Nope"), Token::U8(3), Token::MapEnd],
        // Transient and owned strings cannot be lent.
        &[Token::Str("word")],
        &[Token::String("word")],
        // An empty map is not unit.
        &[Token::Map { len: None }, Token::MapEnd],
        // A longer sequence is not the tuple.
        &[Token::Tuple { len: 3 }, Token::U8(1), Token::U8(2), Token::U8(3), Token::TupleEnd],
    ];
    for tokens in cases {
        assert_de_tokens_error::<Untagged>(tokens, "data did not match any variant of untagged enum Untagged");
    }
}

#[test]
fn a_borrowed_variant_keeps_the_input_borrow() {
    let text = String::from("lent");
    let tokens = [Token::BorrowedStr(&text)];
    match from_tokens::<Untagged>(&tokens) {
        Ok(Untagged::Borrowed(word)) => assert!(std::ptr::eq(word, text.as_str())),
        other => panic!("{:?}", other),
    }
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(untagged, rename = "Ignored")]
enum Order {
    First(u8),
    Second(u8),
    Unit,
    UnitLike(#[vorle(skip)] u8),
    Wide(u64),
}

#[test]
fn the_first_declared_match_wins() {
    assert_de_tokens(&Order::First(1), &[Token::U8(1)]);
    assert_de_tokens(&Order::Unit, &[Token::Unit]);
    // Written as unit, so read back as the earlier unit variant.
    assert_de_tokens(&Order::Unit, &[Token::None]);
    assert_tokens(&Order::Unit, &[Token::Unit]);
    vorle_test::assert_ser_tokens(&Order::UnitLike(4), &[Token::Unit]);
    assert_de_tokens(&Order::Wide(300), &[Token::U64(300)]);
    // The message names the type, never its rename.
    assert_de_tokens_error::<Order>(&[Token::Str("x")], "data did not match any variant of untagged enum Order");
}

#[derive(Deserialize, Debug, PartialEq)]
struct Flat {
    y: u8,
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(untagged)]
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
        &[Token::Map { len: None }, Token::Str("y"), Token::U8(2), Token::Str("a"), Token::U8(1), Token::MapEnd],
    );
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(tag = "t")]
enum Tagged {
    A { v: u8 },
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(untagged)]
enum Outer {
    Tagged(Tagged),
    Plain(u8),
}

#[test]
fn an_internally_tagged_enum_inside() {
    assert_de_tokens(
        &Outer::Tagged(Tagged::A { v: 1 }),
        &[Token::Map { len: None }, Token::Str("v"), Token::U8(1), Token::Str("t"), Token::Str("A"), Token::MapEnd],
    );
    assert_de_tokens(&Outer::Plain(2), &[Token::U8(2)]);
}
