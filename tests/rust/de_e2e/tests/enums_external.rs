//! Externally tagged enums: every variant style read back from what the
//! derived Serialize writes, names and aliases, `other`, skipped variants
//! and variant indices, user functions on variants and on newtype fields.
#![deny(warnings)]

use vorle::{Deserialize, Deserializer, Serialize};
use vorle_test::{assert_de_tokens, assert_de_tokens_error, assert_ser_tokens, assert_tokens, Token};

mod common;

use common::{opaque, via_wrapped, Inner, Opaque};

#[derive(Serialize, Deserialize, Debug, PartialEq)]
enum External {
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
}

#[test]
fn every_style_round_trips() {
    let name = "External";
    assert_tokens(&External::Unit, &[Token::UnitVariant { name, index: 0, variant: "Unit" }]);
    assert_tokens(
        &External::Newtype(Inner { x: 1 }),
        &[
            Token::NewtypeVariant { name, index: 1, variant: "Newtype" },
            Token::Struct { name: "Inner", len: 1 },
            Token::Field("x"),
            Token::U8(1),
            Token::StructEnd,
        ],
    );
    // The unread field gets its default.
    assert_tokens(&External::UnitLike(0), &[Token::UnitVariant { name, index: 2, variant: "UnitLike" }]);
    assert_tokens(
        &External::Tuple(1, 2),
        &[
            Token::TupleVariant { name, index: 3, variant: "Tuple", len: 2 },
            Token::U8(1),
            Token::U16(2),
            Token::TupleVariantEnd,
        ],
    );
    assert_tokens(
        &External::Struct { a: 1, b: 0 },
        &[
            Token::StructVariant { name, index: 4, variant: "Struct", len: 1 },
            Token::Field("a"),
            Token::U8(1),
            Token::StructVariantEnd,
        ],
    );
    assert_tokens(
        &External::With(5),
        &[
            Token::NewtypeVariant { name, index: 5, variant: "With" },
            Token::Struct { name: "Wrapped", len: 1 },
            Token::Field("w"),
            Token::U8(5),
            Token::StructEnd,
        ],
    );
    assert_tokens(
        &External::FieldWith(Opaque(7)),
        &[Token::NewtypeVariant { name, index: 6, variant: "FieldWith" }, Token::U8(7)],
    );
}

#[test]
fn variant_errors() {
    let name = "External";
    let cases: [(&[Token], &str); 4] = [
        (
            &[Token::UnitVariant { name, index: 0, variant: "Nope" }],
            "unknown variant `Nope`, expected one of `Unit`, `Newtype`, `UnitLike`, `Tuple`, `Struct`, `With`, `FieldWith`",
        ),
        // A variant whose field is not read holds a unit variant.
        (
            &[Token::NewtypeVariant { name, index: 2, variant: "UnitLike" }, Token::U8(1)],
            "invalid type: newtype variant, expected unit variant",
        ),
        (
            &[Token::TupleVariant { name, index: 3, variant: "Tuple", len: 1 }, Token::U8(1), Token::TupleVariantEnd],
            "invalid length 1, expected tuple variant External::Tuple with 2 elements",
        ),
        (
            &[Token::StructVariant { name, index: 4, variant: "Struct", len: 0 }, Token::StructVariantEnd],
            "missing field `a`",
        ),
    ];
    for (tokens, message) in cases {
        assert_de_tokens_error::<External>(tokens, message);
    }
}

/// The Serialize side writes each variant's declared position, skipped
/// variants included; reading the index must give the same variant.
#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[allow(dead_code)] // `B` is never built
enum Indexed {
    A,
    #[vorle(skip)]
    B,
    C,
    D(u8),
}

#[test]
fn variant_indices_are_declared_positions() {
    assert_ser_tokens(&Indexed::C, &[Token::UnitVariant { name: "Indexed", index: 2, variant: "C" }]);
    let by_index = |index, content| [Token::Enum { name: "Indexed" }, Token::U32(index), content];
    assert_de_tokens(&Indexed::A, &by_index(0, Token::Unit));
    assert_de_tokens(&Indexed::C, &by_index(2, Token::Unit));
    assert_de_tokens(&Indexed::D(9), &by_index(3, Token::U8(9)));
    for index in [1, 4] {
        assert_de_tokens_error::<Indexed>(
            &by_index(index, Token::Unit),
            &format!("invalid value: integer `{}`, expected variant index 0 <= i < 4", index),
        );
    }
    // By name, the skipped variant is unknown.
    assert_de_tokens_error::<Indexed>(
        &[Token::UnitVariant { name: "Indexed", index: 1, variant: "B" }],
        "unknown variant `B`, expected one of `A`, `C`, `D`",
    );
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(rename = "Renamed", rename_all = "snake_case")]
#[allow(dead_code)] // `Skipped` is never built
enum Names {
    FirstOne,
    #[vorle(rename = "second", alias = "zweite")]
    SecondOne(u8),
    #[vorle(rename_all = "UPPERCASE")]
    ThirdOne { inner_field: u8 },
    #[vorle(skip_deserializing)]
    Skipped,
    #[vorle(other)]
    Unknown,
}

#[test]
fn names_aliases_and_other() {
    assert_tokens(&Names::FirstOne, &[Token::UnitVariant { name: "Renamed", index: 0, variant: "first_one" }]);
    assert_tokens(
        &Names::SecondOne(2),
        &[Token::NewtypeVariant { name: "Renamed", index: 1, variant: "second" }, Token::U8(2)],
    );
    assert_de_tokens(
        &Names::SecondOne(2),
        &[Token::NewtypeVariant { name: "Renamed", index: 1, variant: "zweite" }, Token::U8(2)],
    );
    assert_tokens(
        &Names::ThirdOne { inner_field: 3 },
        &[
            Token::StructVariant { name: "Renamed", index: 2, variant: "third_one", len: 1 },
            Token::Field("INNER_FIELD"),
            Token::U8(3),
            Token::StructVariantEnd,
        ],
    );
    // Unknown names, the skipped variant's among them, fall to `other`;
    // an index never does.
    for variant in ["skipped", "Skipped", "FirstOne", "anything"] {
        assert_de_tokens(&Names::Unknown, &[Token::UnitVariant { name: "Renamed", index: 0, variant }]);
    }
    assert_de_tokens_error::<Names>(
        &[Token::Enum { name: "Renamed" }, Token::U32(3), Token::Unit],
        "invalid value: integer `3`, expected variant index 0 <= i < 5",
    );
    assert_de_tokens(&Names::Unknown, &[Token::Enum { name: "Renamed" }, Token::U32(4), Token::Unit]);
}

fn pair_from_seq<'de, D: Deserializer<'de>>(d: D) -> Result<(u8, u8), D::Error> {
    <[u8; 2]>::deserialize(d).map(|[a, b]| (a, b))
}

#[derive(Deserialize, Debug, PartialEq)]
enum VariantWith {
    #[vorle(deserialize_with = "pair_from_seq")]
    Struct { a: u8, b: u8 },
    #[vorle(deserialize_with = "pair_from_seq")]
    Tuple(u8, u8),
}

#[test]
fn deserialize_with_on_compound_variants() {
    let pair = |variant| {
        [
            Token::NewtypeVariant { name: "VariantWith", index: 0, variant },
            Token::Tuple { len: 2 },
            Token::U8(1),
            Token::U8(2),
            Token::TupleEnd,
        ]
    };
    assert_de_tokens(&VariantWith::Struct { a: 1, b: 2 }, &pair("Struct"));
    assert_de_tokens(&VariantWith::Tuple(1, 2), &pair("Tuple"));
}

#[derive(Deserialize, Debug, PartialEq)]
struct Flat {
    y: u8,
}

#[derive(Deserialize, Debug, PartialEq)]
enum Flattened {
    Plain { a: u8 },
    WithFlat {
        a: u8,
        #[vorle(flatten)]
        rest: Flat,
    },
}

#[test]
fn struct_variants_with_flattened_fields() {
    let name = "Flattened";
    assert_de_tokens(
        &Flattened::WithFlat { a: 1, rest: Flat { y: 2 } },
        &[
            Token::NewtypeVariant { name, index: 1, variant: "WithFlat" },
            Token::Map { len: None },
            Token::Str("y"),
            Token::U8(2),
            Token::Str("a"),
            Token::U8(1),
            Token::MapEnd,
        ],
    );
    // Every struct variant of such an enum is read as a map.
    assert_de_tokens(
        &Flattened::Plain { a: 1 },
        &[
            Token::StructVariant { name, index: 0, variant: "Plain", len: 1 },
            Token::Field("a"),
            Token::U8(1),
            Token::StructVariantEnd,
        ],
    );
}

mod other {
    #[derive(Debug, PartialEq)]
    pub enum Shape {
        Dot,
        Line(u8),
        Rect { w: u8, h: u8 },
    }
}

#[derive(Deserialize)]
#[vorle(remote = "other::Shape")]
enum ShapeDef {
    Dot,
    Line(u8),
    Rect { w: u8, h: u8 },
}

#[derive(Deserialize, Debug, PartialEq)]
struct Drawing {
    #[vorle(with = "ShapeDef")]
    shape: other::Shape,
}

#[test]
fn remote_mirror() {
    let drawing = |shape: &[Token<'static>]| {
        let mut tokens = vec![Token::Struct { name: "Drawing", len: 1 }, Token::Field("shape")];
        tokens.extend_from_slice(shape);
        tokens.push(Token::StructEnd);
        tokens
    };
    let name = "ShapeDef";
    assert_de_tokens(
        &Drawing { shape: other::Shape::Dot },
        &drawing(&[Token::UnitVariant { name, index: 0, variant: "Dot" }]),
    );
    assert_de_tokens(
        &Drawing { shape: other::Shape::Line(3) },
        &drawing(&[Token::NewtypeVariant { name, index: 1, variant: "Line" }, Token::U8(3)]),
    );
    assert_de_tokens(
        &Drawing { shape: other::Shape::Rect { w: 1, h: 2 } },
        &drawing(&[
            Token::StructVariant { name, index: 2, variant: "Rect", len: 2 },
            Token::Field("w"),
            Token::U8(1),
            Token::Field("h"),
            Token::U8(2),
            Token::StructVariantEnd,
        ]),
    );
    assert_de_tokens_error::<Drawing>(
        &drawing(&[Token::U8(1)]),
        "invalid type: integer `1`, expected enum Shape",
    );
}
