//! Numbers read through buffered content (untagged and internally tagged
//! enums, flattened fields) come back as they were written: 128-bit integers
//! beyond the 64-bit range as well as those that fit, and `f32` bit for bit.
#![deny(warnings)]

mod entries;

use entries::map;

use std::collections::BTreeMap;

use vorle::{Deserialize, Serialize};
use vorle_test::{assert_de_tokens_error, assert_tokens, from_tokens, Token};

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(untagged)]
enum Loose {
    Big(u128),
    Wide(i128),
    Row { n: u128 },
}

/// Buffers again what `Loose` buffers: `deserialize_any` of the content.
#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(untagged)]
enum Nest {
    Loose(Loose),
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
enum Side {
    L,
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(tag = "t")]
enum Tagged {
    Big { n: u128 },
    Wide { n: i128 },
    Choice { c: Side },
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Span {
    lo: i128,
    hi: u128,
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Row {
    id: u8,
    #[vorle(flatten)]
    span: Span,
    #[vorle(flatten)]
    rest: BTreeMap<String, i128>,
}

const ABOVE_U64: u128 = u64::MAX as u128 + 1;
const BELOW_I64: i128 = i64::MIN as i128 - 1;

#[test]
fn wide_integers_through_untagged_enums() {
    for n in [u128::MAX, ABOVE_U64, 7] {
        assert_tokens(&Loose::Big(n), &[Token::U128(n)]);
        assert_tokens(&Nest::Loose(Loose::Big(n)), &[Token::U128(n)]);
        assert_tokens(
            &Loose::Row { n },
            &[Token::Struct { name: "Loose", len: 1 }, Token::Field("n"), Token::U128(n), Token::StructEnd],
        );
    }
    for n in [i128::MIN, BELOW_I64, -7] {
        assert_tokens(&Loose::Wide(n), &[Token::I128(n)]);
        assert_tokens(&Nest::Loose(Loose::Wide(n)), &[Token::I128(n)]);
    }
}

#[test]
fn wide_integers_through_internally_tagged_enums() {
    let tagged = |variant: &'static str, n: Token<'static>| {
        vec![
            Token::Struct { name: "Tagged", len: 2 },
            Token::Field("t"),
            Token::Str(variant),
            Token::Field("n"),
            n,
            Token::StructEnd,
        ]
    };
    for n in [u128::MAX, ABOVE_U64, 7] {
        assert_tokens(&Tagged::Big { n }, &tagged("Big", Token::U128(n)));
    }
    for n in [i128::MIN, BELOW_I64, -7] {
        assert_tokens(&Tagged::Wide { n }, &tagged("Wide", Token::I128(n)));
    }
    // Buffered, a wide integer is named as it is anywhere else.
    assert_de_tokens_error::<Tagged>(
        &map(&[Token::Str("t"), Token::Str("Choice"), Token::Str("c"), Token::U128(u128::MAX)]),
        "invalid type: 128-bit integer, expected string or map",
    );
    assert_de_tokens_error::<Tagged>(
        &map(&[Token::Str("t"), Token::Str("Big"), Token::Str("n"), Token::I128(i128::MIN)]),
        "invalid value: 128-bit integer, expected u128",
    );
}

#[test]
fn wide_integers_through_flattened_fields() {
    let cases = [(i128::MIN, u128::MAX, i128::MAX), (BELOW_I64, ABOVE_U64, BELOW_I64), (-7, 7, 8)];
    for (lo, hi, x) in cases {
        assert_tokens(
            &Row { id: 1, span: Span { lo, hi }, rest: BTreeMap::from([("x".to_owned(), x)]) },
            &map(&[
                Token::Str("id"),
                Token::U8(1),
                Token::Str("lo"),
                Token::I128(lo),
                Token::Str("hi"),
                Token::U128(hi),
                Token::Str("x"),
                Token::I128(x),
            ]),
        );
    }
}

#[derive(Deserialize, Debug)]
struct Reading {
    v: f32,
}

#[derive(Deserialize, Debug)]
#[vorle(untagged)]
enum Measure {
    Float(f32),
    Reading(Reading),
}

#[derive(Deserialize, Debug)]
#[vorle(tag = "t")]
enum TaggedMeasure {
    Reading { v: f32 },
}

#[test]
fn f32_comes_back_bit_for_bit() {
    // Signalling NaNs (a conversion through f64 makes them quiet), a quiet
    // NaN with a payload, negative zero and the smallest subnormal.
    for bits in [0x7f80_0001u32, 0xff80_1234, 0x7fc0_0abc, 0x8000_0000, 0x0000_0001] {
        let v = f32::from_bits(bits);
        let read = |tokens: &[Token<'_>]| -> u32 {
            match from_tokens::<Measure>(tokens) {
                Ok(Measure::Float(v)) | Ok(Measure::Reading(Reading { v })) => v.to_bits(),
                other => panic!("read {:?}", other),
            }
        };
        assert_eq!(from_tokens::<f32>(&[Token::F32(v)]).map(f32::to_bits), Ok(bits));
        let reading = [Token::Struct { name: "Reading", len: 1 }, Token::Field("v"), Token::F32(v), Token::StructEnd];
        assert_eq!(from_tokens::<Reading>(&reading).map(|r| r.v.to_bits()), Ok(bits));
        assert_eq!(read(&[Token::F32(v)]), bits);
        assert_eq!(read(&reading), bits);
        let tagged = map(&[Token::Str("t"), Token::Str("Reading"), Token::Str("v"), Token::F32(v)]);
        let TaggedMeasure::Reading { v: read_back } = from_tokens(&tagged).unwrap();
        assert_eq!(read_back.to_bits(), bits);
    }
}
