//! Struct bodies: every style, names, skipping and packed layouts.
#![deny(warnings)]

#[macro_use]
mod common;

use vorle::Serialize;
use vorle_test::Token;

#[derive(Serialize)]
struct Unit;

#[derive(Serialize)]
struct Empty {}

#[derive(Serialize)]
struct EmptyTuple();

#[derive(Serialize)]
struct Newtype(u8);

#[derive(Serialize)]
struct Pair(u8, &'static str);

#[derive(Serialize)]
struct Braced {
    a: u8,
    b: Option<u16>,
}

#[derive(Serialize)]
#[vorle(rename = "Other")]
struct RenamedUnit;

#[derive(Serialize)]
#[vorle(rename = "Other", rename_all = "SCREAMING_SNAKE_CASE")]
struct Renamed {
    first_field: u8,
    #[vorle(rename = "explicit")]
    second_field: u8,
}

#[test]
fn every_style() {
    assert_ser_cases! {
        Unit => [Token::UnitStruct { name: "Unit" }],
        Empty {} => [Token::Struct { name: "Empty", len: 0 }, Token::StructEnd],
        EmptyTuple() => [Token::TupleStruct { name: "EmptyTuple", len: 0 }, Token::TupleStructEnd],
        Newtype(7) => [Token::NewtypeStruct { name: "Newtype" }, Token::U8(7)],
        Pair(1, "x") => [Token::TupleStruct { name: "Pair", len: 2 }, Token::U8(1), Token::Str("x"), Token::TupleStructEnd],
        Braced { a: 1, b: Some(2) } => [
            Token::Struct { name: "Braced", len: 2 },
            Token::Field("a"), Token::U8(1),
            Token::Field("b"), Token::Some, Token::U16(2),
            Token::StructEnd,
        ],
    }
}

#[test]
fn names_are_renamed() {
    assert_ser_cases! {
        RenamedUnit => [Token::UnitStruct { name: "Other" }],
        Renamed { first_field: 1, second_field: 2 } => [
            Token::Struct { name: "Other", len: 2 },
            Token::Field("FIRST_FIELD"), Token::U8(1),
            Token::Field("explicit"), Token::U8(2),
            Token::StructEnd,
        ],
    }
}

/// Names are written back as string literals, whatever they hold.
#[derive(Serialize)]
#[vorle(rename = "quote\"back\\slash")]
struct Escaped {
    #[vorle(rename = "ünï\u{1F600}\n")]
    a: u8,
    r#type: u8,
    r#match: Newtype,
}

#[test]
fn raw_identifiers_and_escaped_names() {
    assert_ser_cases! {
        Escaped { a: 1, r#type: 2, r#match: Newtype(3) } => [
            Token::Struct { name: "quote\"back\\slash", len: 3 },
            Token::Field("ünï\u{1F600}\n"), Token::U8(1),
            Token::Field("type"), Token::U8(2),
            Token::Field("match"), Token::NewtypeStruct { name: "Newtype" }, Token::U8(3),
            Token::StructEnd,
        ],
    }
}

fn is_zero(n: &u8) -> bool {
    *n == 0
}

#[derive(Serialize)]
#[allow(dead_code)] // skipped fields are never read
struct Skips {
    #[vorle(skip_serializing)]
    first: u8,
    #[vorle(skip_serializing_if = "is_zero")]
    maybe: u8,
    #[vorle(skip)]
    never: u8,
    last: u8,
}

#[derive(Serialize)]
#[allow(dead_code)]
struct TupleSkips(#[vorle(skip_serializing)] u8, #[vorle(skip_serializing_if = "is_zero")] u8, u8);

#[derive(Serialize)]
#[allow(dead_code)]
struct AllSkipped {
    #[vorle(skip_serializing)]
    a: u8,
}

#[derive(Serialize)]
#[vorle(tag = "kind")]
#[allow(dead_code)]
struct Tagged {
    #[vorle(skip_serializing_if = "is_zero")]
    a: u8,
    #[vorle(skip_serializing)]
    b: u8,
}

#[derive(Serialize)]
#[vorle(tag = "kind")]
#[allow(dead_code)]
struct TaggedEmpty {
    #[vorle(skip_serializing)]
    b: u8,
}

/// The announced length counts exactly the fields written, and a predicate
/// that holds reports the key it left out (struct form only).
#[test]
fn skipping_and_the_announced_length() {
    assert_ser_cases! {
        Skips { first: 1, maybe: 0, never: 3, last: 4 } => [
            Token::Struct { name: "Skips", len: 1 },
            Token::SkipField("maybe"),
            Token::Field("last"), Token::U8(4),
            Token::StructEnd,
        ],
        Skips { first: 1, maybe: 2, never: 3, last: 4 } => [
            Token::Struct { name: "Skips", len: 2 },
            Token::Field("maybe"), Token::U8(2),
            Token::Field("last"), Token::U8(4),
            Token::StructEnd,
        ],
        TupleSkips(1, 0, 3) => [Token::TupleStruct { name: "TupleSkips", len: 1 }, Token::U8(3), Token::TupleStructEnd],
        TupleSkips(1, 2, 3) => [
            Token::TupleStruct { name: "TupleSkips", len: 2 }, Token::U8(2), Token::U8(3), Token::TupleStructEnd,
        ],
        AllSkipped { a: 1 } => [Token::Struct { name: "AllSkipped", len: 0 }, Token::StructEnd],
        Tagged { a: 0, b: 1 } => [
            Token::Struct { name: "Tagged", len: 1 },
            Token::Field("kind"), Token::Str("Tagged"),
            Token::SkipField("a"),
            Token::StructEnd,
        ],
        Tagged { a: 5, b: 1 } => [
            Token::Struct { name: "Tagged", len: 2 },
            Token::Field("kind"), Token::Str("Tagged"),
            Token::Field("a"), Token::U8(5),
            Token::StructEnd,
        ],
        TaggedEmpty { b: 1 } => [
            Token::Struct { name: "TaggedEmpty", len: 1 }, Token::Field("kind"), Token::Str("TaggedEmpty"), Token::StructEnd,
        ],
    }
}

/// A newtype struct's field is always written, and its type parameter is
/// bounded as if it were not skipped.
#[derive(Serialize)]
struct SkippedNewtype<T>(#[vorle(skip_serializing)] T);

#[test]
fn newtype_field_is_always_written() {
    assert_ser_cases! {
        SkippedNewtype(3u8) => [Token::NewtypeStruct { name: "SkippedNewtype" }, Token::U8(3)],
    }
}

/// Packed fields are copied out before they are borrowed; predicates and
/// serialize functions see the copy.
#[derive(Serialize)]
#[repr(C, packed)]
struct Packed {
    a: u8,
    b: u32,
    #[vorle(skip_serializing_if = "is_zero")]
    c: u8,
    #[vorle(serialize_with = "twice")]
    d: u32,
}

/// `packed` alone is read too.
#[derive(Serialize)]
#[repr(packed)]
#[allow(clippy::repr_packed_without_abi)]
struct PackedTuple(u8, u64);

#[derive(Serialize)]
#[repr(C, packed(2))]
struct PackedNewtype(u32);

fn twice<S: vorle::Serializer>(n: &u32, s: S) -> Result<S::Ok, S::Error> {
    s.serialize_u32(*n * 2)
}

#[test]
fn packed_structs() {
    assert_ser_cases! {
        Packed { a: 1, b: 2, c: 0, d: 4 } => [
            Token::Struct { name: "Packed", len: 3 },
            Token::Field("a"), Token::U8(1),
            Token::Field("b"), Token::U32(2),
            Token::SkipField("c"),
            Token::Field("d"), Token::U32(8),
            Token::StructEnd,
        ],
        PackedTuple(1, 2) => [Token::TupleStruct { name: "PackedTuple", len: 2 }, Token::U8(1), Token::U64(2), Token::TupleStructEnd],
        PackedNewtype(9) => [Token::NewtypeStruct { name: "PackedNewtype" }, Token::U32(9)],
    }
}
