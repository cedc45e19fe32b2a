//! An untagged enum: the input is buffered once and each variant is tried
//! on a borrowing replay of it.

use vorle::{Deserialize, Serialize};
use vorle_test::{assert_de_tokens_error, assert_tokens, from_tokens, Token};

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(untagged)]
enum Un<'a> {
    Pair(u8, u8),
    Triple(u8, u8, u8),
    Word(&'a str),
    Nothing,
}

#[test]
fn each_variant_round_trips() {
    assert_tokens(&Un::Pair(1, 2), &[Token::Tuple { len: 2 }, Token::U8(1), Token::U8(2), Token::TupleEnd]);
    assert_tokens(
        &Un::Triple(1, 2, 3),
        &[Token::Tuple { len: 3 }, Token::U8(1), Token::U8(2), Token::U8(3), Token::TupleEnd],
    );
    assert_tokens(&Un::Word("w"), &[Token::BorrowedStr("w")]);
    assert_tokens(&Un::Nothing, &[Token::Unit]);
}

#[test]
fn a_shorter_variant_does_not_match_longer_input() {
    let tokens = [Token::Seq { len: None }, Token::U8(1), Token::U8(2), Token::U8(3), Token::SeqEnd];
    assert_eq!(from_tokens::<Un>(&tokens), Ok(Un::Triple(1, 2, 3)));
}

#[test]
fn a_borrowed_variant_keeps_the_input_borrow() {
    let text = String::from("lent");
    let tokens = [Token::BorrowedStr(&text)];
    match from_tokens::<Un>(&tokens) {
        Ok(Un::Word(word)) => assert!(std::ptr::eq(word, text.as_str())),
        other => panic!("{:?}", other),
    }
}

#[test]
fn input_no_variant_accepts() {
    let cases: [&[Token]; 4] = [
        // Transient and owned strings cannot be lent.
        &[Token::Str("w")],
        &[Token::String("w")],
        // An empty map is not unit.
        &[Token::Map { len: None }, Token::MapEnd],
        &[Token::Tuple { len: 1 }, Token::U8(1), Token::TupleEnd],
    ];
    for tokens in cases {
        assert_de_tokens_error::<Un>(tokens, "data did not match any variant of untagged enum Un");
    }
}
