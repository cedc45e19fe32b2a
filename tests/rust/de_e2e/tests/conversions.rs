//! `from` and `try_from`: the value is read as another type and converted.
#![deny(warnings)]

use std::convert::TryFrom;
use std::fmt;
use std::marker::PhantomData;

use vorle::Deserialize;
use vorle_test::{assert_de_tokens, assert_de_tokens_error, Token};

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(from = "u8")]
struct Level {
    doubled: u16,
}

impl From<u8> for Level {
    fn from(n: u8) -> Self {
        Level { doubled: u16::from(n) * 2 }
    }
}

/// The fields are never read, but their types are still bounded.
#[derive(Deserialize, Debug, PartialEq)]
#[vorle(from = "Vec<T>")]
struct Stack<T> {
    items: Vec<T>,
    marker: PhantomData<T>,
}

impl<T> From<Vec<T>> for Stack<T> {
    fn from(mut items: Vec<T>) -> Self {
        items.reverse();
        Stack { items, marker: PhantomData }
    }
}

#[test]
fn from_converts_what_the_other_type_read() {
    assert_de_tokens(&Level { doubled: 8 }, &[Token::U8(4)]);
    assert_de_tokens(
        &Stack { items: vec![2u8, 1], marker: PhantomData },
        &[Token::Seq { len: Some(2) }, Token::U8(1), Token::U8(2), Token::SeqEnd],
    );
}

#[test]
fn from_reports_the_other_types_errors() {
    assert_de_tokens_error::<Level>(&[Token::Str("4")], "invalid type: string \"4\", expected u8");
    assert_de_tokens_error::<Stack<u8>>(&[Token::U8(1)], "invalid type: integer `1`, expected a sequence");
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(try_from = "u16")]
struct Small(u8);

#[derive(Debug)]
struct TooBig(u16);

impl fmt::Display for TooBig {
    fn fmt(&self, f: &mut fmt::Formatter) -> fmt::Result {
        write!(f, "{} does not fit in \"Small\"", self.0)
    }
}

impl TryFrom<u16> for Small {
    type Error = TooBig;
    fn try_from(n: u16) -> Result<Self, TooBig> {
        u8::try_from(n).map(Small).map_err(|_| TooBig(n))
    }
}

#[test]
fn try_from_converts_or_reports_the_conversion_error() {
    assert_de_tokens(&Small(200), &[Token::U16(200)]);
    assert_de_tokens_error::<Small>(&[Token::U16(300)], "300 does not fit in \"Small\"");
    assert_de_tokens_error::<Small>(&[Token::Bool(false)], "invalid type: boolean `false`, expected u16");
}

/// With an identifier kind, `from` still decides the body.
#[derive(Deserialize, Debug, PartialEq)]
#[vorle(from = "String", field_identifier)]
enum Key {
    Named,
    Other,
}

impl From<String> for Key {
    fn from(s: String) -> Self {
        if s == "named" {
            Key::Named
        } else {
            Key::Other
        }
    }
}

#[test]
fn from_wins_over_an_identifier_kind() {
    assert_de_tokens(&Key::Named, &[Token::Str("named")]);
    assert_de_tokens(&Key::Other, &[Token::String("Named")]);
    // An identifier would take the index; a string does not.
    assert_de_tokens_error::<Key>(&[Token::U64(0)], "invalid type: integer `0`, expected a string");
}
