//! Flattened fields: written through `FlatMapSerializer`, collected as
//! content and read back through `FlatMapDeserializer`.

use std::collections::BTreeMap;
use std::marker::PhantomData;
use vorle::private::de::{Content, FlatBuffer, FlatMapDeserializer};
use vorle::private::ser::FlatMapSerializer;
use vorle::ser::Error as _;
use vorle::{Deserialize, Serialize, Serializer as _};
use vorle_test::{assert_de_tokens, assert_de_tokens_error, assert_tokens, Error, Serializer, Token};

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct Inner {
    x: u8,
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
enum Choice {
    A(u8),
    B,
}

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct Outer {
    id: u8,
    #[vorle(flatten)]
    inner: Inner,
    #[vorle(flatten)]
    choice: Choice,
    #[vorle(flatten)]
    rest: BTreeMap<String, u8>,
}

/// With `deny_unknown_fields`, the first entry no flattened field took is
/// reported by its key.
#[derive(Debug, PartialEq, Deserialize)]
#[vorle(deny_unknown_fields)]
struct Strict {
    id: u8,
    #[vorle(flatten)]
    inner: Inner,
}

fn outer(choice: Choice, rest: &[(&str, u8)]) -> Outer {
    let rest = rest.iter().map(|&(k, v)| (k.to_owned(), v)).collect();
    Outer { id: 1, inner: Inner { x: 2 }, choice, rest }
}

#[test]
fn flattened_fields_become_entries_of_the_outer_map() {
    assert_tokens(
        &outer(Choice::A(3), &[("k", 4)]),
        &[
            Token::Map { len: None },
            Token::Str("id"),
            Token::U8(1),
            Token::Str("x"),
            Token::U8(2),
            Token::Str("A"),
            Token::U8(3),
            Token::Str("k"),
            Token::U8(4),
            Token::MapEnd,
        ],
    );
    assert_tokens(
        &outer(Choice::B, &[]),
        &[
            Token::Map { len: None },
            Token::Str("id"),
            Token::U8(1),
            Token::Str("x"),
            Token::U8(2),
            Token::Str("B"),
            Token::Unit,
            Token::MapEnd,
        ],
    );
}

#[test]
fn each_flattened_field_takes_its_own_keys_in_any_order() {
    assert_de_tokens(
        &outer(Choice::A(3), &[("j", 5), ("k", 4)]),
        &[
            Token::Map { len: None },
            Token::BorrowedStr("k"),
            Token::U8(4),
            Token::String("A"),
            Token::U8(3),
            Token::Bytes(b"x"),
            Token::U8(2),
            Token::Str("j"),
            Token::U8(5),
            Token::BorrowedStr("id"),
            Token::U8(1),
            Token::MapEnd,
        ],
    );
}

#[test]
fn flattened_errors() {
    let cases: [(&[Token], &str); 3] = [
        (
            &[Token::Map { len: None }, Token::Str("id"), Token::U8(1), Token::Str("A"), Token::U8(3), Token::MapEnd],
            "missing field `x`",
        ),
        (
            &[Token::Map { len: None }, Token::Str("id"), Token::U8(1), Token::Str("x"), Token::U8(3), Token::MapEnd],
            "no variant of enum Choice found in flattened data",
        ),
        (
            &[
                Token::Map { len: None },
                Token::Str("id"),
                Token::U8(1),
                Token::Str("x"),
                Token::U8(2),
                Token::Str("B"),
                Token::Unit,
                Token::Str("k"),
                Token::Str("not a number"),
                Token::MapEnd,
            ],
            "invalid type: string \"not a number\", expected u8",
        ),
    ];
    for (tokens, message) in cases {
        assert_de_tokens_error::<Outer>(tokens, message);
    }
}

#[test]
fn leftovers_are_reported_by_key() {
    let strict = |key| {
        [Token::Map { len: None }, Token::Str("id"), Token::U8(1), key, Token::Unit, Token::Str("x"), Token::U8(2), Token::MapEnd]
    };
    assert_de_tokens_error::<Strict>(&strict(Token::Str("zz")), "unknown field `zz`");
    assert_de_tokens_error::<Strict>(&strict(Token::U8(1)), "unexpected map key");
    assert_de_tokens(
        &Strict { id: 1, inner: Inner { x: 2 } },
        &[Token::Map { len: None }, Token::Str("x"), Token::U8(2), Token::Str("id"), Token::U8(1), Token::MapEnd],
    );
}

/// Serializes `value` as a flattened field of an empty map.
fn flatten<T: ?Sized + Serialize>(value: &T) -> Result<(), Error> {
    let tokens = [Token::Map { len: None }];
    let mut ser = Serializer::new(&tokens);
    let mut map = (&mut ser).serialize_map(None).unwrap();
    value.serialize(FlatMapSerializer(&mut map))
}

#[test]
fn only_maps_and_structs_can_be_flattened() {
    let message = |kind| Err(Error::custom(format_args!("can only flatten structs and maps (got {})", kind)));
    assert_eq!(flatten(&5u8), message("an integer"));
    assert_eq!(flatten("s"), message("a string"));
    assert_eq!(flatten(&vec![1u8]), message("a sequence"));
    assert_eq!(flatten(&(1u8,)), message("a tuple"));
    // Unit-like values and `None` write nothing.
    assert_eq!(flatten(&()), Ok(()));
    assert_eq!(flatten(&None::<Inner>), Ok(()));

    let mut collect = FlatBuffer::new();
    collect.push(Some((Content::Str("a"), Content::U8(1))));
    let err = u8::deserialize(FlatMapDeserializer::<Error>(&mut collect, PhantomData)).unwrap_err();
    assert_eq!(err.message(), "can only flatten structs and maps");
}
