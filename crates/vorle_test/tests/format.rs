//! The checks the token format itself makes.

#[path = "common/swallowing.rs"]
mod swallowing;

use swallowing::Swallowing;
use vorle::de::IgnoredAny;
use vorle::ser::SerializeStruct;
use vorle::{Serialize, Serializer};
use vorle_test::{
    assert_de_tokens_error, assert_ser_errors_propagate, assert_ser_tokens,
    assert_ser_tokens_error, from_tokens, from_tokens_recorded, Call, Token,
};

/// Announces two fields and writes one.
struct ShortStruct;

impl Serialize for ShortStruct {
    fn serialize<S: Serializer>(&self, serializer: S) -> Result<S::Ok, S::Error> {
        let mut state = serializer.serialize_struct("ShortStruct", 2)?;
        state.serialize_field("a", &1u8)?;
        state.end()
    }
}

#[test]
fn end_checks_the_announced_length() {
    assert_ser_tokens_error(
        &ShortStruct,
        &[Token::Struct { name: "ShortStruct", len: 2 }, Token::Field("a"), Token::U8(1)],
        "length mismatch: announced 2, wrote 1",
    );
}

#[test]
#[should_panic(expected = "token 1: serialized U8(2), expected U8(1)")]
fn a_different_token_panics() {
    assert_ser_tokens(&vec![2u8], &[Token::Seq { len: Some(1) }, Token::U8(1), Token::SeqEnd]);
}

#[test]
#[should_panic(expected = "serializer called again after it failed, with SeqEnd")]
fn a_swallowed_error_is_caught() {
    assert_ser_errors_propagate(&Swallowing, &[Token::Seq { len: Some(1) }, Token::U8(1), Token::SeqEnd]);
}

#[test]
fn propagated_errors_pass() {
    let value = vec![Some(1u8), None];
    assert_ser_errors_propagate(
        &value,
        &[Token::Seq { len: Some(2) }, Token::Some, Token::U8(1), Token::None, Token::SeqEnd],
    );
}

#[test]
fn compounds_must_be_read_to_their_end() {
    assert_de_tokens_error::<(u8,)>(
        &[Token::Tuple { len: 2 }, Token::U8(1), Token::U8(2), Token::TupleEnd],
        "trailing tokens: expected TupleEnd, found U8(2)",
    );
    assert_de_tokens_error::<u8>(&[Token::U8(1), Token::U8(2)], "tokens left unread: [U8(2)]");
    assert_de_tokens_error::<u8>(&[], "unexpected end of tokens");
    assert_de_tokens_error::<u8>(&[Token::MapEnd], "unexpected token MapEnd");
}

#[test]
fn names_are_checked_against_the_tokens() {
    assert_de_tokens_error::<std::marker::PhantomData<u8>>(
        &[Token::UnitStruct { name: "Other" }],
        "deserialize_unit_struct was given the name \"PhantomData\", but the token is \
         UnitStruct { name: \"Other\" }",
    );
}

#[test]
fn calls_are_recorded_in_order() {
    let tokens = [Token::Tuple { len: 2 }, Token::U8(1), Token::Str("a"), Token::TupleEnd];
    let (result, calls) = from_tokens_recorded::<(u8, String)>(&tokens);
    assert_eq!(result.unwrap(), (1, "a".to_owned()));
    assert_eq!(
        calls,
        [Call::Tuple { len: 2 }, Call::Plain("deserialize_u8"), Call::Plain("deserialize_string")]
    );
}

#[test]
fn ignored_values_are_skipped_whole() {
    let cases: [&[Token]; 4] = [
        &[Token::Some, Token::NewtypeStruct { name: "N" }, Token::U8(1)],
        &[Token::Enum { name: "E" }, Token::Str("V"), Token::Unit],
        &[
            Token::StructVariant { name: "E", index: 0, variant: "V", len: 1 },
            Token::Field("a"),
            Token::Seq { len: None },
            Token::U8(1),
            Token::SeqEnd,
            Token::SkipField("b"),
            Token::StructVariantEnd,
        ],
        &[Token::Map { len: None }, Token::U8(1), Token::Map { len: None }, Token::MapEnd, Token::MapEnd],
    ];
    for tokens in cases {
        assert_eq!(from_tokens::<IgnoredAny>(tokens), Ok(IgnoredAny), "{:?}", tokens);
    }
}
