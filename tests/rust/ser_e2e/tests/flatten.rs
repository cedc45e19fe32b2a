//! Flattened fields, in structs and in every enum representation: the body
//! becomes a map of unannounced length, into which the flattened values
//! write their own entries.
#![deny(warnings)]

#[macro_use]
mod common;

use std::collections::BTreeMap;
use vorle::Serialize;
use vorle_test::{assert_ser_tokens_error, Token};

#[derive(Serialize)]
struct Inner {
    x: u8,
    y: u8,
}

#[derive(Serialize)]
struct Outer {
    a: u8,
    #[vorle(flatten)]
    inner: Inner,
    #[vorle(flatten)]
    extra: BTreeMap<&'static str, u8>,
    #[vorle(flatten)]
    absent: Option<Inner>,
    #[vorle(flatten, skip_serializing_if = "BTreeMap::is_empty")]
    maybe: BTreeMap<&'static str, u8>,
}

#[derive(Serialize)]
#[vorle(tag = "t")]
struct TaggedOuter {
    #[vorle(flatten)]
    inner: Inner,
}

#[derive(Serialize)]
struct Tuple(u8, u8);

#[derive(Serialize)]
struct FlattensATuple {
    #[vorle(flatten)]
    t: Tuple,
}

#[test]
fn struct_fields_merge_into_one_map() {
    let extra = [("e", 5)].into_iter().collect();
    assert_ser_cases! {
        Outer { a: 1, inner: Inner { x: 2, y: 3 }, extra, absent: None, maybe: BTreeMap::new() } => [
            Token::Map { len: None },
            Token::Str("a"), Token::U8(1),
            Token::Str("x"), Token::U8(2),
            Token::Str("y"), Token::U8(3),
            Token::Str("e"), Token::U8(5),
            Token::MapEnd,
        ],
        Outer {
            a: 1,
            inner: Inner { x: 2, y: 3 },
            extra: BTreeMap::new(),
            absent: Some(Inner { x: 4, y: 5 }),
            maybe: [("m", 6)].into_iter().collect(),
        } => [
            Token::Map { len: None },
            Token::Str("a"), Token::U8(1),
            Token::Str("x"), Token::U8(2),
            Token::Str("y"), Token::U8(3),
            Token::Str("x"), Token::U8(4),
            Token::Str("y"), Token::U8(5),
            Token::Str("m"), Token::U8(6),
            Token::MapEnd,
        ],
        TaggedOuter { inner: Inner { x: 1, y: 2 } } => [
            Token::Map { len: None },
            Token::Str("t"), Token::Str("TaggedOuter"),
            Token::Str("x"), Token::U8(1),
            Token::Str("y"), Token::U8(2),
            Token::MapEnd,
        ],
    }
    assert_ser_tokens_error(
        &FlattensATuple { t: Tuple(1, 2) },
        &[Token::Map { len: None }],
        "can only flatten structs and maps (got a tuple struct)",
    );
}

macro_rules! flattening_enum {
    ($(#[$attr:meta])* enum $name:ident) => {
        #[derive(Serialize)]
        $(#[$attr])*
        #[allow(dead_code)] // skipped fields are never read
        enum $name {
            Flat {
                a: u8,
                #[vorle(flatten)]
                inner: Inner,
                #[vorle(skip_serializing)]
                skipped: u8,
            },
            Plain { a: u8 },
            OnlySkipped {
                #[vorle(flatten, skip_serializing)]
                inner: Inner,
            },
        }
    };
}

flattening_enum!(enum External);
flattening_enum!(#[vorle(tag = "t")] enum Internal);
flattening_enum!(#[vorle(tag = "t", content = "c")] enum Adjacent);
flattening_enum!(#[vorle(untagged)] enum Untagged);

fn flat() -> [Token<'static>; 6] {
    [Token::Str("a"), Token::U8(1), Token::Str("x"), Token::U8(2), Token::Str("y"), Token::U8(3)]
}

#[test]
fn variants_with_a_flattened_field_write_maps() {
    let map = Token::Map { len: None };
    let mut tokens = vec![Token::NewtypeVariant { name: "External", index: 0, variant: "Flat" }, map];
    tokens.extend(flat());
    tokens.push(Token::MapEnd);
    vorle_test::assert_ser_tokens(&External::Flat { a: 1, inner: Inner { x: 2, y: 3 }, skipped: 4 }, &tokens);

    let mut tokens = vec![map, Token::Str("t"), Token::Str("Flat")];
    tokens.extend(flat());
    tokens.push(Token::MapEnd);
    vorle_test::assert_ser_tokens(&Internal::Flat { a: 1, inner: Inner { x: 2, y: 3 }, skipped: 4 }, &tokens);

    let tag = Token::UnitVariant { name: "Adjacent", index: 0, variant: "Flat" };
    let mut tokens = vec![Token::Struct { name: "Adjacent", len: 2 }, Token::Field("t"), tag];
    tokens.extend([Token::Field("c"), map]);
    tokens.extend(flat());
    tokens.extend([Token::MapEnd, Token::StructEnd]);
    vorle_test::assert_ser_tokens(&Adjacent::Flat { a: 1, inner: Inner { x: 2, y: 3 }, skipped: 4 }, &tokens);

    let mut tokens = vec![map];
    tokens.extend(flat());
    tokens.push(Token::MapEnd);
    vorle_test::assert_ser_tokens(&Untagged::Flat { a: 1, inner: Inner { x: 2, y: 3 }, skipped: 4 }, &tokens);
}

#[test]
fn other_variants_stay_structs() {
    let a = [Token::Field("a"), Token::U8(1)];
    assert_ser_cases! {
        External::Plain { a: 1 } => [
            Token::StructVariant { name: "External", index: 1, variant: "Plain", len: 1 }, a[0], a[1], Token::StructVariantEnd,
        ],
        Internal::Plain { a: 1 } => [
            Token::Struct { name: "Internal", len: 2 }, Token::Field("t"), Token::Str("Plain"), a[0], a[1], Token::StructEnd,
        ],
        Untagged::Plain { a: 1 } => [Token::Struct { name: "Untagged", len: 1 }, a[0], a[1], Token::StructEnd],
    }
}

#[test]
fn only_a_skipped_flattened_field() {
    let inner = Inner { x: 1, y: 2 };
    assert_ser_cases! {
        Internal::OnlySkipped { inner } => [Token::Map { len: None }, Token::Str("t"), Token::Str("OnlySkipped"), Token::MapEnd],
    }
    let inner = Inner { x: 1, y: 2 };
    assert_ser_cases! {
        External::OnlySkipped { inner } => [
            Token::NewtypeVariant { name: "External", index: 2, variant: "OnlySkipped" },
            Token::Map { len: None }, Token::MapEnd,
        ],
    }
}

#[derive(Serialize)]
enum Choice {
    A,
    B(u8),
}

#[derive(Serialize)]
struct WithChoice {
    #[vorle(flatten)]
    choice: Choice,
    #[vorle(flatten)]
    other: Choice,
}

#[test]
fn flattened_enums_become_entries() {
    assert_ser_cases! {
        WithChoice { choice: Choice::B(7), other: Choice::A } => [
            Token::Map { len: None },
            Token::Str("B"), Token::U8(7),
            Token::Str("A"), Token::Unit,
            Token::MapEnd,
        ],
    }
}
