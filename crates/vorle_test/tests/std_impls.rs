//! The runtime's impls for standard types, read and written through tokens.

use std::borrow::Cow;
use std::cell::{Cell, RefCell};
use std::collections::{BTreeMap, BTreeSet, HashMap};
use std::marker::PhantomData;
use std::rc::Rc;
use vorle_test::{
    assert_de_tokens, assert_de_tokens_error, assert_ser_tokens, assert_ser_tokens_error,
    assert_tokens, from_tokens, Token,
};

#[test]
fn scalars_round_trip() {
    assert_tokens(&true, &[Token::Bool(true)]);
    assert_tokens(&-5i8, &[Token::I8(-5)]);
    assert_tokens(&i128::MIN, &[Token::I128(i128::MIN)]);
    assert_tokens(&u128::MAX, &[Token::U128(u128::MAX)]);
    assert_tokens(&7usize, &[Token::U64(7)]);
    assert_tokens(&-7isize, &[Token::I64(-7)]);
    assert_tokens(&1.5f32, &[Token::F32(1.5)]);
    assert_tokens(&'x', &[Token::Char('x')]);
    assert_tokens(&(), &[Token::Unit]);
    assert_tokens(&String::from("hi"), &[Token::Str("hi")]);
}

#[test]
fn integers_accept_any_width_that_fits() {
    assert_de_tokens(&200u8, &[Token::U64(200)]);
    assert_de_tokens(&200u8, &[Token::I32(200)]);
    assert_de_tokens(&-3i64, &[Token::I8(-3)]);
    assert_de_tokens(&5u128, &[Token::U8(5)]);
    assert_de_tokens(&5u16, &[Token::U128(5)]);
    assert_de_tokens(&-9i16, &[Token::I128(-9)]);
    assert_de_tokens(&3.0f64, &[Token::U8(3)]);
    assert_de_tokens(&2.5f64, &[Token::F32(2.5)]);
}

#[test]
fn integers_out_of_range_or_of_another_kind() {
    assert_de_tokens_error::<u8>(&[Token::U16(256)], "invalid value: integer `256`, expected u8");
    assert_de_tokens_error::<u32>(&[Token::I8(-1)], "invalid value: integer `-1`, expected u32");
    assert_de_tokens_error::<i8>(
        &[Token::U128(u128::MAX)],
        "invalid value: 128-bit integer, expected i8",
    );
    assert_de_tokens_error::<u8>(
        &[Token::Str("1")],
        "invalid type: string \"1\", expected u8",
    );
    assert_de_tokens_error::<bool>(&[Token::U8(1)], "invalid type: integer `1`, expected a boolean");
}

#[test]
fn char_from_a_one_character_string() {
    assert_de_tokens(&'é', &[Token::Str("é")]);
    assert_de_tokens_error::<char>(
        &[Token::Str("ab")],
        "invalid value: string \"ab\", expected a character",
    );
}

#[test]
fn strings_from_every_form() {
    for token in [Token::Str("s"), Token::BorrowedStr("s"), Token::String("s")] {
        assert_de_tokens(&String::from("s"), &[token]);
    }
    assert_de_tokens(&String::from("b"), &[Token::Bytes(b"b")]);
    assert_de_tokens_error::<String>(
        &[Token::ByteBuf(b"\xff")],
        "invalid value: byte array, expected a string",
    );
}

#[test]
fn borrowed_str_and_bytes_need_input_that_lends() {
    let tokens = [Token::BorrowedStr("lent")];
    let s: &str = from_tokens(&tokens).unwrap();
    assert_eq!(s, "lent");
    let tokens = [Token::BorrowedBytes(b"lent")];
    let b: &[u8] = from_tokens(&tokens).unwrap();
    assert_eq!(b, b"lent");
    let tokens = [Token::BorrowedStr("as bytes")];
    let b: &[u8] = from_tokens(&tokens).unwrap();
    assert_eq!(b, b"as bytes");

    assert_de_tokens_error::<&str>(
        &[Token::Str("gone")],
        "invalid type: string \"gone\", expected a borrowed string",
    );
    assert_de_tokens_error::<&str>(
        &[Token::String("owned")],
        "invalid type: string \"owned\", expected a borrowed string",
    );
    assert_de_tokens_error::<&[u8]>(
        &[Token::Bytes(b"x")],
        "invalid type: byte array, expected a borrowed byte array",
    );
}

#[test]
fn wrappers_are_transparent() {
    assert_tokens(&Some(3u8), &[Token::Some, Token::U8(3)]);
    assert_tokens(&None::<u8>, &[Token::None]);
    assert_de_tokens(&None::<u8>, &[Token::Unit]);
    assert_tokens(&Box::new(1u8), &[Token::U8(1)]);
    assert_tokens(&Rc::new(1u8), &[Token::U8(1)]);
    assert_tokens(&Cell::new(1u8), &[Token::U8(1)]);
    assert_tokens(&RefCell::new(1u8), &[Token::U8(1)]);
    assert_ser_tokens(&&&1u8, &[Token::U8(1)]);
    assert_ser_tokens(&&mut 1u8, &[Token::U8(1)]);
    assert_ser_tokens("str", &[Token::Str("str")]);
}

#[test]
fn a_mutably_borrowed_cell_is_an_error() {
    let cell = RefCell::new(1u8);
    let _guard = cell.borrow_mut();
    assert_ser_tokens_error(&cell, &[], "already mutably borrowed");
}

#[test]
fn cow_is_owned_unless_borrowing_is_asked_for() {
    let tokens = [Token::BorrowedStr("x")];
    let cow: Cow<'_, str> = from_tokens(&tokens).unwrap();
    assert!(matches!(cow, Cow::Owned(ref s) if s == "x"));
    assert_ser_tokens(&Cow::Borrowed("x"), &[Token::Str("x")]);
}

/// A type that is neither `Serialize` nor `Deserialize`.
struct Opaque;

#[test]
fn phantom_data_needs_no_bound() {
    assert_ser_tokens(&PhantomData::<Opaque>, &[Token::UnitStruct { name: "PhantomData" }]);
    let tokens = [Token::UnitStruct { name: "PhantomData" }];
    let _: PhantomData<Opaque> = from_tokens(&tokens).unwrap();
}

#[test]
fn sequences_and_arrays() {
    let seq = [Token::Seq { len: Some(2) }, Token::U8(1), Token::U8(2), Token::SeqEnd];
    assert_tokens(&vec![1u8, 2], &seq);
    assert_tokens(&BTreeSet::from([1u8, 2]), &seq);
    assert_ser_tokens(&[1u8, 2][..], &seq);
    assert_tokens(
        &[1u8, 2],
        &[Token::Tuple { len: 2 }, Token::U8(1), Token::U8(2), Token::TupleEnd],
    );
    assert_de_tokens_error::<[u8; 3]>(
        &[Token::Tuple { len: 2 }, Token::U8(1), Token::U8(2), Token::TupleEnd],
        "invalid length 2, expected an array of length 3",
    );
}

type Sixteen = (u8, u8, u8, u8, u8, u8, u8, u8, u8, u8, u8, u8, u8, u8, u8, u8);

#[test]
fn tuples() {
    assert_tokens(
        &(1u8, "a".to_owned(), true),
        &[Token::Tuple { len: 3 }, Token::U8(1), Token::Str("a"), Token::Bool(true), Token::TupleEnd],
    );
    let sixteen = (0u8, 1u8, 2u8, 3u8, 4u8, 5u8, 6u8, 7u8, 8u8, 9u8, 10u8, 11u8, 12u8, 13u8, 14u8, 15u8);
    let mut tokens = vec![Token::Tuple { len: 16 }];
    tokens.extend((0..16).map(Token::U8));
    tokens.push(Token::TupleEnd);
    assert_ser_tokens(&sixteen, &tokens);
    let read: Sixteen = from_tokens(&tokens).unwrap();
    assert_eq!((read.0, read.15), (0, 15));
    assert_de_tokens_error::<(u8, u8)>(
        &[Token::Tuple { len: 1 }, Token::U8(1), Token::TupleEnd],
        "invalid length 1, expected a tuple of size 2",
    );
}

#[test]
fn maps() {
    let tokens = [
        Token::Map { len: Some(2) },
        Token::Str("a"),
        Token::U8(1),
        Token::Str("b"),
        Token::U8(2),
        Token::MapEnd,
    ];
    let map = BTreeMap::from([("a".to_owned(), 1u8), ("b".to_owned(), 2u8)]);
    assert_tokens(&map, &tokens);
    let one = HashMap::from([("a".to_owned(), 1u8)]);
    assert_tokens(&one, &[Token::Map { len: Some(1) }, Token::Str("a"), Token::U8(1), Token::MapEnd]);
    // A struct's tokens read as a map too.
    assert_de_tokens(
        &one,
        &[Token::Struct { name: "S", len: 1 }, Token::Field("a"), Token::U8(1), Token::StructEnd],
    );
}
