//! Struct bodies of every style: what they read from sequences and maps,
//! the names they pass, and their errors.
#![deny(warnings)]

mod entries;

use entries::map;

use std::marker::PhantomData;

use vorle::{Deserialize, Serialize};
use vorle_test::{assert_de_tokens, assert_de_tokens_error, assert_tokens, from_tokens_recorded, Call, Token};

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Unit;

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Empty {}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct EmptyTuple();

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Newtype(u8);

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Pair(u8, String);

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Braced {
    a: u8,
    b: Option<u16>,
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Generic<T, U> {
    t: T,
    u: Vec<U>,
}

/// Const parameters need no use, so a unit struct may have one.
#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Sized<const N: usize>;

#[test]
fn every_style_round_trips() {
    assert_tokens(&Unit, &[Token::UnitStruct { name: "Unit" }]);
    assert_tokens(&Empty {}, &[Token::Struct { name: "Empty", len: 0 }, Token::StructEnd]);
    assert_tokens(&EmptyTuple(), &[Token::TupleStruct { name: "EmptyTuple", len: 0 }, Token::TupleStructEnd]);
    assert_tokens(&Newtype(7), &[Token::NewtypeStruct { name: "Newtype" }, Token::U8(7)]);
    assert_tokens(
        &Pair(1, "x".into()),
        &[Token::TupleStruct { name: "Pair", len: 2 }, Token::U8(1), Token::Str("x"), Token::TupleStructEnd],
    );
    assert_tokens(
        &Braced { a: 1, b: Some(2) },
        &[
            Token::Struct { name: "Braced", len: 2 },
            Token::Field("a"),
            Token::U8(1),
            Token::Field("b"),
            Token::Some,
            Token::U16(2),
            Token::StructEnd,
        ],
    );
    assert_tokens(
        &Generic { t: true, u: vec!['c'] },
        &[
            Token::Struct { name: "Generic", len: 2 },
            Token::Field("t"),
            Token::Bool(true),
            Token::Field("u"),
            Token::Seq { len: Some(1) },
            Token::Char('c'),
            Token::SeqEnd,
            Token::StructEnd,
        ],
    );
    assert_tokens(&Sized::<3>, &[Token::UnitStruct { name: "Sized" }]);
}

#[test]
fn the_other_shape_is_read_too() {
    // Braced structs from a sequence, in declaration order; any key order
    // from a map; a newtype struct from a sequence or from its bare value
    // (the hint is only a hint for a self-describing input).
    assert_de_tokens(
        &Braced { a: 1, b: None },
        &[Token::Seq { len: Some(2) }, Token::U8(1), Token::None, Token::SeqEnd],
    );
    assert_de_tokens(
        &Braced { a: 1, b: Some(2) },
        &[Token::Map { len: None }, Token::Str("b"), Token::Some, Token::U16(2), Token::String("a"), Token::U8(1), Token::MapEnd],
    );
    assert_de_tokens(&Newtype(3), &[Token::Seq { len: Some(1) }, Token::U8(3), Token::SeqEnd]);
    assert_de_tokens(&Pair(1, "x".into()), &[Token::Tuple { len: 2 }, Token::U8(1), Token::String("x"), Token::TupleEnd]);
    assert_de_tokens(&EmptyTuple(), &[Token::Seq { len: Some(0) }, Token::SeqEnd]);
    assert_de_tokens(&Empty {}, &[Token::Map { len: Some(0) }, Token::MapEnd]);
    assert_de_tokens(&Unit, &[Token::Unit]);
}

#[test]
fn errors_name_the_type_and_the_field() {
    assert_de_tokens_error::<Unit>(&[Token::Bool(true)], "invalid type: boolean `true`, expected unit struct Unit");
    assert_de_tokens_error::<Pair>(
        &[Token::Seq { len: Some(1) }, Token::U8(1), Token::SeqEnd],
        "invalid length 1, expected tuple struct Pair with 2 elements",
    );
    assert_de_tokens_error::<Newtype>(
        &[Token::Seq { len: Some(0) }, Token::SeqEnd],
        "invalid length 0, expected tuple struct Newtype with 1 element",
    );
    assert_de_tokens_error::<Newtype>(&[Token::Str("x")], "invalid type: string \"x\", expected tuple struct Newtype");
    assert_de_tokens_error::<Newtype>(
        &[Token::NewtypeStruct { name: "Newtype" }, Token::Str("x")],
        "invalid type: string \"x\", expected u8",
    );
    assert_de_tokens_error::<Braced>(&[Token::Bool(true)], "invalid type: boolean `true`, expected struct Braced");
    assert_de_tokens_error::<Braced>(
        &[Token::Seq { len: Some(0) }, Token::SeqEnd],
        "invalid length 0, expected struct Braced with 2 elements",
    );
    // Elements left unread are the format's to report.
    assert_de_tokens_error::<Pair>(
        &[Token::Seq { len: Some(3) }, Token::U8(1), Token::Str("x"), Token::U8(2), Token::SeqEnd],
        "trailing tokens: expected SeqEnd, found U8(2)",
    );
    // A missing `Option` is `None`; anything else is missing.
    assert_de_tokens(&Braced { a: 1, b: None }, &[Token::Map { len: None }, Token::Str("a"), Token::U8(1), Token::MapEnd]);
    assert_de_tokens_error::<Braced>(
        &[Token::Map { len: None }, Token::Str("b"), Token::None, Token::MapEnd],
        "missing field `a`",
    );
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(rename = "Other", rename_all = "SCREAMING_SNAKE_CASE")]
struct Renamed {
    first_field: u8,
    #[vorle(rename(deserialize = "why"))]
    second_field: u8,
    #[vorle(alias = "x", alias = "third")]
    third_field: u8,
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(rename = "u")]
struct RenamedUnit;

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(rename = "t")]
struct RenamedTuple(u8, u8);

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(rename = "n")]
struct RenamedNewtype(u8);

/// The format is told the renamed names; messages name the type itself.
#[test]
fn names_passed_to_the_format_are_renamed() {
    let tokens = [
        Token::Struct { name: "Other", len: 3 },
        Token::Field("FIRST_FIELD"),
        Token::U8(1),
        Token::Field("why"),
        Token::U8(2),
        Token::Field("x"),
        Token::U8(3),
        Token::StructEnd,
    ];
    let (read, calls) = from_tokens_recorded::<Renamed>(&tokens);
    assert_eq!(read.unwrap(), Renamed { first_field: 1, second_field: 2, third_field: 3 });
    // Aliases are accepted but not listed.
    assert_eq!(calls[0], Call::Struct { name: "Other", fields: &["FIRST_FIELD", "why", "THIRD_FIELD"] });

    let cases: [(&[Token], Call); 3] = [
        (&[Token::UnitStruct { name: "u" }], Call::UnitStruct { name: "u" }),
        (&[Token::Seq { len: None }, Token::U8(1), Token::U8(2), Token::SeqEnd], Call::TupleStruct { name: "t", len: 2 }),
        (&[Token::U8(1)], Call::NewtypeStruct { name: "n" }),
    ];
    for (tokens, call) in &cases {
        let calls = match call {
            Call::UnitStruct { .. } => from_tokens_recorded::<RenamedUnit>(tokens).1,
            Call::TupleStruct { .. } => from_tokens_recorded::<RenamedTuple>(tokens).1,
            _ => from_tokens_recorded::<RenamedNewtype>(tokens).1,
        };
        assert_eq!(&calls[0], call);
    }
    assert_de_tokens_error::<RenamedUnit>(&[Token::U8(1)], "invalid type: integer `1`, expected unit struct RenamedUnit");
    assert_de_tokens_error::<RenamedTuple>(
        &[Token::Seq { len: None }, Token::SeqEnd],
        "invalid length 0, expected tuple struct RenamedTuple with 2 elements",
    );
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(deny_unknown_fields)]
struct Strict {
    #[vorle(alias = "alpha")]
    a: u8,
    #[vorle(rename(deserialize = "why"))]
    y: u8,
}

#[derive(Deserialize, Debug, PartialEq)]
struct Lenient {
    #[vorle(alias = "alpha")]
    a: u8,
}

#[test]
fn duplicate_and_unknown_keys() {
    // The second occurrence fails before its value is read: the value here
    // would not even be a `u8`.
    let cases: [(&[Token<'static>], &str); 5] = [
        (&[Token::Str("a"), Token::U8(1), Token::Str("a"), Token::Str("not read")], "duplicate field `a`"),
        (&[Token::Str("alpha"), Token::U8(1), Token::Str("a"), Token::Unit], "duplicate field `a`"),
        (&[Token::Str("zz"), Token::U8(1)], "unknown field `zz`, expected one of `a`, `why`"),
        // The serialize name is not accepted on the deserialize side.
        (&[Token::Str("y"), Token::U8(1)], "unknown field `y`, expected one of `a`, `why`"),
        (&[Token::Str("a"), Token::U8(1)], "missing field `why`"),
    ];
    for (tokens, message) in &cases {
        assert_de_tokens_error::<Strict>(&map(tokens), message);
    }
    assert_de_tokens(
        &Strict { a: 1, y: 2 },
        &map(&[Token::Bytes(b"why"), Token::U8(2), Token::BorrowedStr("alpha"), Token::U8(1)]),
    );
    // Without `deny_unknown_fields` an unknown key's value is passed over,
    // whatever its shape.
    assert_de_tokens(
        &Lenient { a: 1 },
        &map(&[
            Token::Str("zz"),
            Token::Seq { len: None },
            Token::Map { len: None },
            Token::Str("k"),
            Token::Unit,
            Token::MapEnd,
            Token::SeqEnd,
            Token::Str("alpha"),
            Token::U8(1),
        ]),
    );
    assert_de_tokens_error::<Lenient>(
        &map(&[Token::Str("a"), Token::U8(1), Token::Str("alpha"), Token::U8(2)]),
        "duplicate field `a`",
    );
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(deny_unknown_fields)]
struct NothingRead {
    #[vorle(skip_deserializing)]
    a: u8,
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(deny_unknown_fields)]
struct NoFields {}

#[test]
fn no_field_read_and_unknown_keys_denied() {
    assert_de_tokens(&NothingRead { a: 0 }, &[Token::Map { len: Some(0) }, Token::MapEnd]);
    assert_de_tokens(&NoFields {}, &[Token::Struct { name: "NoFields", len: 0 }, Token::StructEnd]);
    assert_de_tokens_error::<NothingRead>(
        &[Token::Map { len: None }, Token::Str("a"), Token::U8(1), Token::MapEnd],
        "unknown field `a`, there are no fields",
    );
    assert_de_tokens_error::<NoFields>(
        &[Token::Map { len: None }, Token::U64(0), Token::U8(1), Token::MapEnd],
        "invalid value: integer `0`, expected field index 0 <= i < 0",
    );
    // From a sequence nothing is read at all.
    assert_de_tokens(&NothingRead { a: 0 }, &[Token::Seq { len: Some(0) }, Token::SeqEnd]);
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct WithSkipped {
    a: u8,
    #[vorle(skip_deserializing)]
    skipped: u8,
    c: u16,
}

#[derive(Deserialize, Debug, PartialEq)]
struct TupleWithSkipped(u8, #[vorle(skip_deserializing)] u8, #[vorle(default)] u16, u32);

#[test]
fn skipped_fields_are_not_read_and_not_counted() {
    assert_de_tokens(
        &WithSkipped { a: 1, skipped: 0, c: 3 },
        &[
            Token::Struct { name: "WithSkipped", len: 3 },
            Token::Field("a"),
            Token::U8(1),
            Token::Field("skipped"),
            Token::U8(9),
            Token::Field("c"),
            Token::U16(3),
            Token::StructEnd,
        ],
    );
    assert_de_tokens(&WithSkipped { a: 1, skipped: 0, c: 3 }, &[Token::Seq { len: None }, Token::U8(1), Token::U16(3), Token::SeqEnd]);
    assert_de_tokens_error::<WithSkipped>(
        &[Token::Seq { len: None }, Token::U8(1), Token::SeqEnd],
        "invalid length 1, expected struct WithSkipped with 2 elements",
    );
    let (_, calls) = from_tokens_recorded::<WithSkipped>(&[Token::Map { len: None }, Token::MapEnd]);
    assert_eq!(calls[0], Call::Struct { name: "WithSkipped", fields: &["a", "c"] });

    // The length passed to the format counts every declared field; the
    // position in the error counts only the read ones, defaulted included.
    let tokens = [Token::Seq { len: None }, Token::U8(1), Token::U16(2), Token::SeqEnd];
    let (read, calls) = from_tokens_recorded::<TupleWithSkipped>(&tokens);
    assert_eq!(read.unwrap_err().message(), "invalid length 2, expected tuple struct TupleWithSkipped with 3 elements");
    assert_eq!(calls[0], Call::TupleStruct { name: "TupleWithSkipped", len: 4 });
    assert_de_tokens(
        &TupleWithSkipped(1, 0, 0, 4),
        &[Token::Seq { len: None }, Token::U8(1), Token::U16(0), Token::U32(4), Token::SeqEnd],
    );
}

/// No `Deserialize`, only `Default`: a skipped field's type needs no more.
#[derive(Default, Debug, PartialEq)]
struct NotDeserialize(u8);

#[derive(Deserialize, Debug, PartialEq)]
struct SkippedNewtype<T>(#[vorle(skip_deserializing)] T);

#[derive(Deserialize, Debug, PartialEq)]
struct SkippedBraced<T> {
    #[vorle(skip_deserializing)]
    t: T,
    n: u8,
}

#[test]
fn a_skipped_newtype_field_is_drained_not_read() {
    // Read through `visit_newtype_struct` as through `visit_seq`: the inner
    // value is passed over and the field takes its default.
    assert_de_tokens(
        &SkippedNewtype(NotDeserialize(0)),
        &[Token::NewtypeStruct { name: "SkippedNewtype" }, Token::Seq { len: None }, Token::U8(9), Token::SeqEnd],
    );
    assert_de_tokens(&SkippedNewtype(5u8 - 5), &[Token::NewtypeStruct { name: "SkippedNewtype" }, Token::U8(9)]);
    assert_de_tokens(&SkippedNewtype(NotDeserialize(0)), &[Token::Seq { len: Some(0) }, Token::SeqEnd]);
    assert_de_tokens(
        &SkippedBraced { t: NotDeserialize(0), n: 1 },
        &[Token::Map { len: None }, Token::Str("t"), Token::U8(7), Token::Str("n"), Token::U8(1), Token::MapEnd],
    );
}

#[derive(Deserialize, Debug, PartialEq)]
#[allow(non_camel_case_types)]
struct r#Raw {
    r#type: u8,
    r#match: PhantomData<u8>,
}

/// Names given to the format drop the `r#`; messages keep it, as the
/// identifiers are declared.
#[test]
fn raw_identifiers() {
    let tokens = [Token::Struct { name: "Raw", len: 1 }, Token::Field("type"), Token::U8(1), Token::Field("match"), Token::Unit, Token::StructEnd];
    let (read, calls) = from_tokens_recorded::<Raw>(&tokens);
    assert_eq!(read.unwrap(), Raw { r#type: 1, r#match: PhantomData });
    assert_eq!(calls[0], Call::Struct { name: "Raw", fields: &["type", "match"] });
    assert_de_tokens_error::<Raw>(&[Token::Bool(true)], "invalid type: boolean `true`, expected struct r#Raw");
    assert_de_tokens_error::<Raw>(
        &[Token::Seq { len: None }, Token::SeqEnd],
        "invalid length 0, expected struct r#Raw with 2 elements",
    );
}

#[derive(Deserialize, Debug, PartialEq)]
struct Borrowing<'a, 'b> {
    s: &'a str,
    b: &'b [u8],
    o: Option<&'a str>,
}

#[derive(Deserialize, Debug, PartialEq)]
struct BorrowingTuple<'a>(&'a str, u8);

#[test]
fn borrowed_fields_point_into_the_input() {
    let tokens = [
        Token::Map { len: None },
        Token::Str("s"),
        Token::BorrowedStr("text"),
        Token::Str("b"),
        Token::BorrowedBytes(b"ab"),
        Token::Str("o"),
        Token::Some,
        Token::BorrowedStr("opt"),
        Token::MapEnd,
    ];
    assert_de_tokens(&Borrowing { s: "text", b: b"ab", o: Some("opt") }, &tokens);
    assert_de_tokens(
        &BorrowingTuple("x", 1),
        &[Token::Seq { len: None }, Token::BorrowedStr("x"), Token::U8(1), Token::SeqEnd],
    );
    assert_de_tokens_error::<BorrowingTuple>(
        &[Token::Seq { len: None }, Token::String("x"), Token::U8(1), Token::SeqEnd],
        "invalid type: string \"x\", expected a borrowed string",
    );
}
