//! Flattened fields: written through `FlatMapSerializer`, collected as
//! content and read back through `FlatMapDeserializer`.

// Derived code's shapes, copied as they are.
#![allow(clippy::identity_op, clippy::redundant_static_lifetimes)]

extern crate vorle as _vorle;

#[macro_use]
mod common;

use std::collections::BTreeMap;
use std::marker::PhantomData;
use vorle::private::de::{Content, FlatMapDeserializer};
use vorle::private::ser::FlatMapSerializer;
use vorle::ser::Error as _;
use vorle::{Deserialize, Serialize, Serializer as _};
use vorle_test::{assert_de_tokens, assert_de_tokens_error, assert_tokens, Error, Serializer, Token};

#[derive(Debug, PartialEq, Serialize, Deserialize)]
struct Inner {
    x: u8,
}

/// `enum Choice { A(u8), B }`, externally tagged.
#[derive(Debug, PartialEq)]
enum Choice {
    A(u8),
    B,
}

impl _vorle::Serialize for Choice {
    fn serialize<__S>(&self, __serializer: __S) -> _vorle::export::Result<__S::Ok, __S::Error>
    where
        __S: _vorle::Serializer,
    {
        match *self {
            Choice::A(ref __field0) => {
                _vorle::Serializer::serialize_newtype_variant(__serializer, "Choice", 0u32, "A", __field0,)
            }
            Choice::B => _vorle::Serializer::serialize_unit_variant(__serializer, "Choice", 1u32, "B",),
        }
    }
}

impl<'de> _vorle::Deserialize<'de> for Choice {
    fn deserialize<__D>(__deserializer: __D) -> _vorle::export::Result<Self, __D::Error>
    where
        __D: _vorle::Deserializer<'de>,
    {
        identifier! {
            variant "variant index 0 <= i < 2",
            0u64 "A" b"A" => __field0,
            1u64 "B" b"B" => __field1,
        }
        struct __Visitor<'de> {
            marker: _vorle::export::PhantomData<Choice>,
            lifetime: _vorle::export::PhantomData<&'de ()>,
        }
        impl<'de> _vorle::de::Visitor<'de> for __Visitor<'de> {
            type Value = Choice;
            fn expecting(&self, __formatter: &mut _vorle::export::Formatter) -> _vorle::export::fmt::Result {
                _vorle::export::Formatter::write_str(__formatter, "enum Choice")
            }
            fn visit_enum<__A>(self, __data: __A) -> _vorle::export::Result<Self::Value, __A::Error>
            where
                __A: _vorle::de::EnumAccess<'de>,
            {
                match r#try!(_vorle::de::EnumAccess::variant(__data)) {
                    (__Field::__field0, __variant) => _vorle::export::Result::map(
                        _vorle::de::VariantAccess::newtype_variant::<u8>(__variant),
                        Choice::A,
                    ),
                    (__Field::__field1, __variant) => {
                        r#try!(_vorle::de::VariantAccess::unit_variant(__variant));
                        _vorle::export::Ok(Choice::B)
                    }
                }
            }
        }
        const VARIANTS: &'static [&'static str] = &["A", "B"];
        _vorle::Deserializer::deserialize_enum(
            __deserializer,
            "Choice",
            VARIANTS,
            __Visitor { marker: _vorle::export::PhantomData::<Choice>, lifetime: _vorle::export::PhantomData },
        )
    }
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

    let mut collect = vec![Some((Content::Str("a"), Content::U8(1)))];
    let err = u8::deserialize(FlatMapDeserializer::<Error>(&mut collect, PhantomData)).unwrap_err();
    assert_eq!(err.message(), "can only flatten structs and maps");
}
