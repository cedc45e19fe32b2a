//! User deserialize functions on fields (`deserialize_with`, `with`, the
//! implied borrowing functions), read through the local wrapper type.
#![deny(warnings)]

use std::borrow::Cow;
use std::marker::PhantomData;

use vorle::de::Error as _;
use vorle::{Deserialize, Deserializer};
use vorle_test::{assert_de_tokens, assert_de_tokens_error, from_tokens, Token};

/// Reads a `u32` written as decimal text.
fn decimal<'de, D: Deserializer<'de>>(d: D) -> Result<u32, D::Error> {
    let s = String::deserialize(d)?;
    s.parse().map_err(|_| D::Error::custom(format_args!("not decimal: {:?}", s)))
}

mod hex {
    use vorle::de::Error as _;
    use vorle::{Deserialize, Deserializer};

    pub fn deserialize<'de, D: Deserializer<'de>>(d: D) -> Result<u8, D::Error> {
        let s = <&str>::deserialize(d)?;
        u8::from_str_radix(s, 16).map_err(|_| D::Error::custom("not hex"))
    }
}

/// The wrapper is generic over the struct's parameters; `T` itself needs no
/// bound for the read field.
#[derive(Deserialize, Debug, PartialEq)]
struct Generic<T> {
    #[vorle(deserialize_with = "decimal")]
    n: u32,
    #[vorle(with = "hex")]
    h: u8,
    t: T,
    marker: PhantomData<T>,
}

#[derive(Deserialize, Debug, PartialEq)]
struct Tuple(#[vorle(deserialize_with = "decimal")] u32, u8);

#[test]
fn fields_read_through_the_function_in_maps_and_sequences() {
    let value = Generic { n: 42, h: 255, t: true, marker: PhantomData };
    assert_de_tokens(
        &value,
        &[
            Token::Struct { name: "Generic", len: 4 },
            Token::Field("n"),
            Token::Str("42"),
            Token::Field("h"),
            Token::BorrowedStr("ff"),
            Token::Field("t"),
            Token::Bool(true),
            Token::Field("marker"),
            Token::Unit,
            Token::StructEnd,
        ],
    );
    assert_de_tokens(
        &value,
        &[
            Token::Seq { len: Some(4) },
            Token::Str("42"),
            Token::BorrowedStr("ff"),
            Token::Bool(true),
            Token::Unit,
            Token::SeqEnd,
        ],
    );
    assert_de_tokens(
        &Tuple(7, 1),
        &[Token::TupleStruct { name: "Tuple", len: 2 }, Token::String("7"), Token::U8(1), Token::TupleStructEnd],
    );
}

#[test]
fn the_functions_errors_come_through_unchanged() {
    assert_de_tokens_error::<Generic<bool>>(
        &[Token::Map { len: None }, Token::Str("n"), Token::Str("4x"), Token::MapEnd],
        "not decimal: \"4x\"",
    );
    assert_de_tokens_error::<Generic<bool>>(
        &[Token::Seq { len: None }, Token::Str("4"), Token::BorrowedStr("zz"), Token::SeqEnd],
        "not hex",
    );
    assert_de_tokens_error::<Tuple>(
        &[Token::Seq { len: None }, Token::Bool(true), Token::SeqEnd],
        "invalid type: boolean `true`, expected a string",
    );
}

/// A `'static` borrow: the impl and the wrapper are for `'static` input.
#[derive(Deserialize, Debug, PartialEq)]
struct Static {
    name: &'static str,
    #[vorle(deserialize_with = "decimal")]
    n: u32,
}

#[test]
fn static_borrowing_struct_reads_through_the_function() {
    static TOKENS: [Token<'static>; 6] = [
        Token::Struct { name: "Static", len: 2 },
        Token::Field("name"),
        Token::BorrowedStr("static"),
        Token::Field("n"),
        Token::Str("3"),
        Token::StructEnd,
    ];
    assert_eq!(from_tokens::<Static>(&TOKENS).unwrap(), Static { name: "static", n: 3 });
}

#[derive(Deserialize, Debug, PartialEq)]
struct Cows<'a> {
    #[vorle(borrow)]
    bytes: Cow<'a, [u8]>,
    #[vorle(borrow)]
    text: Cow<'a, str>,
    /// Owned unless asked to borrow.
    owned: Cow<'a, str>,
}

fn is_borrowed<T: ?Sized + ToOwned>(c: &Cow<'_, T>) -> bool {
    matches!(c, Cow::Borrowed(_))
}

#[test]
fn borrow_on_cow_borrows_from_borrowed_input_only() {
    struct Case {
        bytes: Token<'static>,
        text: Token<'static>,
        borrowed: bool,
    }
    let cases = [
        Case { bytes: Token::BorrowedBytes(b"ab"), text: Token::BorrowedStr("cd"), borrowed: true },
        Case { bytes: Token::Bytes(b"ab"), text: Token::Str("cd"), borrowed: false },
        Case { bytes: Token::ByteBuf(b"ab"), text: Token::String("cd"), borrowed: false },
        // Text read as bytes and bytes read as text keep the input's form.
        Case { bytes: Token::BorrowedStr("ab"), text: Token::BorrowedBytes(b"cd"), borrowed: true },
        Case { bytes: Token::Str("ab"), text: Token::Bytes(b"cd"), borrowed: false },
    ];
    for case in &cases {
        let tokens = [
            Token::Map { len: Some(3) },
            Token::Str("bytes"),
            case.bytes,
            Token::Str("text"),
            case.text,
            Token::Str("owned"),
            Token::BorrowedStr("ef"),
            Token::MapEnd,
        ];
        let read: Cows = from_tokens(&tokens).unwrap();
        assert_eq!((&*read.bytes, &*read.text, &*read.owned), (&b"ab"[..], "cd", "ef"));
        assert_eq!((is_borrowed(&read.bytes), is_borrowed(&read.text)), (case.borrowed, case.borrowed));
        assert!(!is_borrowed(&read.owned));
    }
    assert_de_tokens_error::<Cows>(
        &[Token::Map { len: None }, Token::Str("text"), Token::Bytes(b"\xff"), Token::MapEnd],
        "invalid value: byte array, expected a string",
    );
}

fn pair<'de, D: Deserializer<'de>>(d: D) -> Result<(u8, u8), D::Error> {
    let s = String::deserialize(d)?;
    let (a, b) = s.split_once(',').ok_or_else(|| D::Error::custom("not a pair"))?;
    let num = |t: &str| t.parse::<u8>().map_err(|_| D::Error::custom("not a number"));
    Ok((num(a)?, num(b)?))
}

fn nothing<'de, D: Deserializer<'de>>(d: D) -> Result<(), D::Error> {
    String::deserialize(d).map(drop)
}

/// A variant's function reads all its fields at once.
#[derive(Deserialize, Debug, PartialEq)]
enum Shape<T> {
    #[vorle(deserialize_with = "nothing")]
    Unit,
    #[vorle(deserialize_with = "decimal")]
    New(u32),
    #[vorle(deserialize_with = "pair")]
    Tuple(u8, u8),
    #[vorle(deserialize_with = "decimal")]
    One { n: u32 },
    #[vorle(deserialize_with = "pair")]
    Two { a: u8, b: u8 },
    Plain(T),
}

#[test]
fn variants_read_through_the_function() {
    let variant = |index, variant| Token::NewtypeVariant { name: "Shape", index, variant };
    let cases = [
        (Shape::Unit, variant(0, "Unit"), "ignored"),
        (Shape::New(12), variant(1, "New"), "12"),
        (Shape::Tuple(1, 2), variant(2, "Tuple"), "1,2"),
        (Shape::One { n: 3 }, variant(3, "One"), "3"),
        (Shape::Two { a: 4, b: 5 }, variant(4, "Two"), "4,5"),
    ];
    for (value, token, text) in cases {
        assert_de_tokens::<Shape<bool>>(&value, &[token, Token::Str(text)]);
    }
    assert_de_tokens(&Shape::Plain(true), &[variant(5, "Plain"), Token::Bool(true)]);
    assert_de_tokens_error::<Shape<bool>>(&[variant(4, "Two"), Token::Str("4")], "not a pair");
}
