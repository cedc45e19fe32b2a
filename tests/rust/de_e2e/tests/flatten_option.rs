//! A flattened `Option` is `None` when none of its keys is there, and
//! reports its value's error once one is.
#![deny(warnings)]

mod entries;

use entries::map;

use vorle::{Deserialize, Serialize};
use vorle_test::{assert_de_tokens, assert_de_tokens_error, assert_tokens, Token};

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Inner {
    k: u8,
    #[vorle(default)]
    j: u8,
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct FlatOpt {
    a: u8,
    #[vorle(flatten)]
    m: Option<Inner>,
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(deny_unknown_fields)]
struct StrictOpt {
    a: u8,
    #[vorle(flatten)]
    m: Option<Inner>,
}

/// Reads from no keys at all.
#[derive(Deserialize, Debug, PartialEq)]
struct AllDefault {
    #[vorle(default)]
    j: u8,
}

#[derive(Deserialize, Debug, PartialEq)]
struct FlatDefault {
    #[vorle(flatten)]
    m: Option<AllDefault>,
}

#[derive(Deserialize, Debug, PartialEq)]
enum Choice {
    A(u8),
}

#[derive(Deserialize, Debug, PartialEq)]
struct FlatChoice {
    a: u8,
    #[vorle(flatten)]
    c: Option<Choice>,
}

fn opt(m: Option<(u8, u8)>) -> FlatOpt {
    FlatOpt { a: 1, m: m.map(|(k, j)| Inner { k, j }) }
}

#[test]
fn absent_keys_give_none_present_ones_some() {
    let cases: [(&[Token], FlatOpt); 4] = [
        (&[Token::Str("a"), Token::U8(1)], opt(None)),
        (&[Token::Str("a"), Token::U8(1), Token::Str("zz"), Token::Bool(true)], opt(None)),
        (&[Token::Str("k"), Token::U8(2), Token::Str("a"), Token::U8(1)], opt(Some((2, 0)))),
        (&[Token::Str("a"), Token::U8(1), Token::Str("j"), Token::U8(3), Token::Str("k"), Token::U8(2)], opt(Some((2, 3)))),
    ];
    for (entries, value) in cases {
        assert_de_tokens(&value, &map(entries));
    }
    assert_de_tokens(&FlatDefault { m: Some(AllDefault { j: 0 }) }, &map(&[]));
    assert_de_tokens(&FlatChoice { a: 1, c: None }, &map(&[Token::Str("a"), Token::U8(1)]));
    assert_de_tokens(&FlatChoice { a: 1, c: Some(Choice::A(2)) }, &map(&[Token::Str("A"), Token::U8(2), Token::Str("a"), Token::U8(1)]));
}

#[test]
fn once_a_key_is_there_the_error_is_reported() {
    assert_de_tokens_error::<FlatOpt>(&map(&[Token::Str("a"), Token::U8(1), Token::Str("j"), Token::U8(3)]), "missing field `k`");
    assert_de_tokens_error::<FlatOpt>(
        &map(&[Token::Str("a"), Token::U8(1), Token::Str("k"), Token::Str("x")]),
        "invalid type: string \"x\", expected u8",
    );
}

#[test]
fn an_absent_option_leaves_the_entries_as_they_were() {
    assert_de_tokens(&StrictOpt { a: 1, m: None }, &map(&[Token::Str("a"), Token::U8(1)]));
    assert_de_tokens_error::<StrictOpt>(
        &map(&[Token::Str("a"), Token::U8(1), Token::Str("zz"), Token::U8(0)]),
        "unknown field `zz`",
    );
}

#[test]
fn round_trip() {
    let written = |inner: &[Token<'static>]| {
        let mut tokens = vec![Token::Str("a"), Token::U8(1)];
        tokens.extend_from_slice(inner);
        map(&tokens)
    };
    assert_tokens(&opt(None), &written(&[]));
    assert_tokens(&opt(Some((2, 3))), &written(&[Token::Str("k"), Token::U8(2), Token::Str("j"), Token::U8(3)]));
}
