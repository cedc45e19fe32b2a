//! A braced struct and a tuple struct, derived, through the token format.

use vorle::{Deserialize, Serialize};
use vorle_test::{
    assert_de_tokens, assert_de_tokens_error, assert_ser_errors_propagate, assert_tokens,
    from_tokens_recorded, Call, Token,
};

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct S {
    a: u8,
    #[vorle(skip_serializing_if = "Option::is_none")]
    b: Option<String>,
}

fn s(a: u8, b: Option<&str>) -> S {
    S { a, b: b.map(str::to_owned) }
}

#[test]
fn braced_struct_round_trips() {
    assert_tokens(
        &s(1, Some("x")),
        &[
            Token::Struct { name: "S", len: 2 },
            Token::Field("a"),
            Token::U8(1),
            Token::Field("b"),
            Token::Some,
            Token::Str("x"),
            Token::StructEnd,
        ],
    );
    assert_tokens(
        &s(1, None),
        &[
            Token::Struct { name: "S", len: 1 },
            Token::Field("a"),
            Token::U8(1),
            Token::SkipField("b"),
            Token::StructEnd,
        ],
    );
}

#[test]
fn braced_struct_errors_pass_through_every_call() {
    assert_ser_errors_propagate(
        &s(1, Some("x")),
        &[
            Token::Struct { name: "S", len: 2 },
            Token::Field("a"),
            Token::U8(1),
            Token::Field("b"),
            Token::Some,
            Token::Str("x"),
            Token::StructEnd,
        ],
    );
}

#[test]
fn braced_struct_reads_keys_in_any_form() {
    let value = s(3, None);
    let cases: [&[Token]; 4] = [
        // Keys by index, as bytes, an unknown key skipped with its nested value.
        &[Token::Map { len: None }, Token::U32(0), Token::U8(3), Token::MapEnd],
        &[Token::Map { len: None }, Token::Bytes(b"a"), Token::U8(3), Token::MapEnd],
        &[
            Token::Map { len: None },
            Token::Str("zz"),
            Token::Seq { len: None },
            Token::Map { len: None },
            Token::Str("k"),
            Token::Unit,
            Token::MapEnd,
            Token::SeqEnd,
            Token::String("a"),
            Token::U8(3),
            Token::MapEnd,
        ],
        // The sequence form.
        &[Token::Seq { len: Some(2) }, Token::U8(3), Token::None, Token::SeqEnd],
    ];
    for tokens in cases {
        assert_de_tokens(&value, tokens);
    }
}

#[test]
fn braced_struct_errors() {
    let cases: [(&[Token], &str); 4] = [
        (&[Token::Map { len: None }, Token::Str("b"), Token::None, Token::MapEnd], "missing field `a`"),
        (
            &[
                Token::Map { len: None },
                Token::Str("a"),
                Token::U8(1),
                Token::Str("a"),
                Token::U8(2),
                Token::MapEnd,
            ],
            "duplicate field `a`",
        ),
        (
            &[Token::Map { len: None }, Token::U64(2), Token::U8(1), Token::MapEnd],
            "invalid value: integer `2`, expected field index 0 <= i < 2",
        ),
        (
            &[Token::Seq { len: Some(1) }, Token::U8(1), Token::SeqEnd],
            "invalid length 1, expected struct S with 2 elements",
        ),
    ];
    for (tokens, message) in cases {
        assert_de_tokens_error::<S>(tokens, message);
    }
}

#[test]
fn braced_struct_passes_its_name_and_fields() {
    let tokens = [
        Token::Struct { name: "S", len: 1 },
        Token::Field("a"),
        Token::U8(1),
        Token::StructEnd,
    ];
    let (result, calls) = from_tokens_recorded::<S>(&tokens);
    assert_eq!(result.unwrap(), s(1, None));
    assert_eq!(
        calls,
        [
            Call::Struct { name: "S", fields: &["a", "b"] },
            Call::Plain("deserialize_identifier"),
            Call::Plain("deserialize_u8"),
        ]
    );
}

/// The skipped field counts in the length passed to the format, not in the
/// elements read.
#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct Pair(u8, #[vorle(skip)] u8, String);

#[test]
fn tuple_struct_round_trips() {
    let tokens = [
        Token::TupleStruct { name: "Pair", len: 2 },
        Token::U8(1),
        Token::Str("x"),
        Token::TupleStructEnd,
    ];
    assert_tokens(&Pair(1, 0, "x".to_owned()), &tokens);
    let (_, calls) = from_tokens_recorded::<Pair>(&tokens);
    assert_eq!(calls[0], Call::TupleStruct { name: "Pair", len: 3 });
}

#[test]
fn tuple_struct_errors() {
    let cases: [(&[Token], &str); 3] = [
        (
            &[Token::TupleStruct { name: "Pair", len: 1 }, Token::U8(1), Token::TupleStructEnd],
            "invalid length 1, expected tuple struct Pair with 2 elements",
        ),
        (
            &[
                Token::TupleStruct { name: "Pair", len: 3 },
                Token::U8(1),
                Token::Str("x"),
                Token::U8(2),
                Token::TupleStructEnd,
            ],
            "trailing tokens: expected TupleStructEnd, found U8(2)",
        ),
        (
            &[Token::TupleStruct { name: "Other", len: 2 }, Token::U8(1), Token::Str("x"), Token::TupleStructEnd],
            "deserialize_tuple_struct was given the name \"Pair\", but the token is \
             TupleStruct { name: \"Other\", len: 2 }",
        ),
    ];
    for (tokens, message) in cases {
        assert_de_tokens_error::<Pair>(tokens, message);
    }
}
