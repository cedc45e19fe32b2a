//! An adjacently tagged enum, with impls shaped like derived code: the tag
//! and content keys in either order, other keys skipped, and the sequence
//! form.

// Derived code's shapes, copied as they are.
#![allow(clippy::identity_op, clippy::redundant_static_lifetimes)]

extern crate vorle as _vorle;

#[macro_use]
mod common;

use vorle::de::DeserializeSeed;
use vorle::private::de::{TagOrContentField, TagOrContentFieldVisitor};
use vorle_test::{assert_de_tokens, assert_de_tokens_error, assert_tokens, Deserializer, Token};

/// `#[vorle(tag = "t", content = "c")] enum Adj { Unit, New(u8), Tup(u8, u8) }`
#[derive(Debug, PartialEq)]
enum Adj {
    Unit,
    New(u8),
    Tup(u8, u8),
}

impl _vorle::Serialize for Adj {
    fn serialize<__S>(&self, __serializer: __S) -> _vorle::export::Result<__S::Ok, __S::Error>
    where
        __S: _vorle::Serializer,
    {
        match *self {
            Adj::Unit => {
                let mut __struct = r#try!(_vorle::Serializer::serialize_struct(__serializer, "Adj", 1));
                r#try!(_vorle::ser::SerializeStruct::serialize_field(&mut __struct, "t", "Unit"));
                _vorle::ser::SerializeStruct::end(__struct)
            }
            Adj::New(ref __field0) => {
                let mut __struct = r#try!(_vorle::Serializer::serialize_struct(__serializer, "Adj", 2));
                r#try!(_vorle::ser::SerializeStruct::serialize_field(&mut __struct, "t", "New"));
                r#try!(_vorle::ser::SerializeStruct::serialize_field(&mut __struct, "c", __field0));
                _vorle::ser::SerializeStruct::end(__struct)
            }
            Adj::Tup(ref __field0, ref __field1) => {
                struct __AdjacentlyTagged<'__a> {
                    data: (&'__a u8, &'__a u8,),
                    phantom: _vorle::export::PhantomData<Adj>,
                }
                impl<'__a> _vorle::Serialize for __AdjacentlyTagged<'__a> {
                    fn serialize<__S>(&self, __serializer: __S) -> _vorle::export::Result<__S::Ok, __S::Error>
                    where
                        __S: _vorle::Serializer,
                    {
                        #[allow(unused_variables)]
                        let (__field0, __field1,) = self.data;
                        let mut __vorle_state = r#try!(_vorle::Serializer::serialize_tuple(__serializer, 0 + 1 + 1));
                        r#try!(_vorle::ser::SerializeTuple::serialize_element(&mut __vorle_state, __field0));
                        r#try!(_vorle::ser::SerializeTuple::serialize_element(&mut __vorle_state, __field1));
                        _vorle::ser::SerializeTuple::end(__vorle_state)
                    }
                }
                let mut __struct = r#try!(_vorle::Serializer::serialize_struct(__serializer, "Adj", 2));
                r#try!(_vorle::ser::SerializeStruct::serialize_field(&mut __struct, "t", "Tup"));
                r#try!(_vorle::ser::SerializeStruct::serialize_field(
                    &mut __struct,
                    "c",
                    &__AdjacentlyTagged { data: (__field0, __field1,), phantom: _vorle::export::PhantomData::<Adj> },
                ));
                _vorle::ser::SerializeStruct::end(__struct)
            }
        }
    }
}

/// The variant arms, which derived code prints twice: in the seed and after
/// buffered content.
macro_rules! variant_arms {
    ($field:expr, $deserializer:ident) => {
        match $field {
            __Field::__field0 => match _vorle::Deserializer::deserialize_any(
                $deserializer,
                _vorle::private::de::UntaggedUnitVisitor::new("Adj", "Unit"),
            ) {
                _vorle::export::Ok(()) => _vorle::export::Ok(Adj::Unit),
                _vorle::export::Err(__err) => _vorle::export::Err(__err),
            },
            __Field::__field1 => _vorle::export::Result::map(
                <u8 as _vorle::Deserialize>::deserialize($deserializer),
                Adj::New,
            ),
            __Field::__field2 => {
                struct __Visitor<'de> {
                    marker: _vorle::export::PhantomData<Adj>,
                    lifetime: _vorle::export::PhantomData<&'de ()>,
                }
                impl<'de> _vorle::de::Visitor<'de> for __Visitor<'de> {
                    type Value = Adj;
                    fn expecting(&self, __formatter: &mut _vorle::export::Formatter) -> _vorle::export::fmt::Result {
                        _vorle::export::Formatter::write_str(__formatter, "tuple variant Adj::Tup")
                    }
                    #[inline]
                    fn visit_seq<__A>(self, mut __seq: __A) -> _vorle::export::Result<Self::Value, __A::Error>
                    where
                        __A: _vorle::de::SeqAccess<'de>,
                    {
                        let __field0 = match r#try!(_vorle::de::SeqAccess::next_element::<u8>(&mut __seq)) {
                            _vorle::export::Some(__value) => __value,
                            _vorle::export::None => {
                                return _vorle::export::Err(_vorle::de::Error::invalid_length(
                                    0usize,
                                    &"tuple variant Adj::Tup with 2 elements",
                                ));
                            }
                        };
                        let __field1 = match r#try!(_vorle::de::SeqAccess::next_element::<u8>(&mut __seq)) {
                            _vorle::export::Some(__value) => __value,
                            _vorle::export::None => {
                                return _vorle::export::Err(_vorle::de::Error::invalid_length(
                                    1usize,
                                    &"tuple variant Adj::Tup with 2 elements",
                                ));
                            }
                        };
                        _vorle::export::Ok(Adj::Tup(__field0, __field1))
                    }
                }
                _vorle::Deserializer::deserialize_tuple(
                    $deserializer,
                    2usize,
                    __Visitor { marker: _vorle::export::PhantomData::<Adj>, lifetime: _vorle::export::PhantomData },
                )
            }
        }
    };
}

/// The next tag or content key, skipping every other key with its value.
macro_rules! next_relevant_key {
    ($map:ident) => {{
        let mut __rk: _vorle::export::Option<_vorle::private::de::TagOrContentField> = _vorle::export::None;
        while let _vorle::export::Some(__k) = r#try!(_vorle::de::MapAccess::next_key_seed(
            &mut $map,
            _vorle::private::de::TagContentOtherFieldVisitor { tag: "t", content: "c" }
        )) {
            match __k {
                _vorle::private::de::TagContentOtherField::Other => {
                    r#try!(_vorle::de::MapAccess::next_value::<_vorle::de::IgnoredAny>(&mut $map));
                    continue;
                }
                _vorle::private::de::TagContentOtherField::Tag => {
                    __rk = _vorle::export::Some(_vorle::private::de::TagOrContentField::Tag);
                    break;
                }
                _vorle::private::de::TagContentOtherField::Content => {
                    __rk = _vorle::export::Some(_vorle::private::de::TagOrContentField::Content);
                    break;
                }
            }
        }
        __rk
    }};
}

macro_rules! visit_remaining_keys {
    ($map:ident, $ret:ident) => {
        match next_relevant_key!($map) {
            _vorle::export::Some(_vorle::private::de::TagOrContentField::Tag) => {
                _vorle::export::Err(<__A::Error as _vorle::de::Error>::duplicate_field("t"))
            }
            _vorle::export::Some(_vorle::private::de::TagOrContentField::Content) => {
                _vorle::export::Err(<__A::Error as _vorle::de::Error>::duplicate_field("c"))
            }
            _vorle::export::None => _vorle::export::Ok($ret),
        }
    };
}

impl<'de> _vorle::Deserialize<'de> for Adj {
    fn deserialize<__D>(__deserializer: __D) -> _vorle::export::Result<Self, __D::Error>
    where
        __D: _vorle::Deserializer<'de>,
    {
        identifier! {
            variant "variant index 0 <= i < 3",
            0u64 "Unit" b"Unit" => __field0,
            1u64 "New" b"New" => __field1,
            2u64 "Tup" b"Tup" => __field2,
        }
        const VARIANTS: &'static [&'static str] = &["Unit", "New", "Tup"];
        struct __Seed<'de> {
            field: __Field,
            marker: _vorle::export::PhantomData<Adj>,
            lifetime: _vorle::export::PhantomData<&'de ()>,
        }
        impl<'de> _vorle::de::DeserializeSeed<'de> for __Seed<'de> {
            type Value = Adj;
            fn deserialize<__D>(self, __deserializer: __D) -> _vorle::export::Result<Self::Value, __D::Error>
            where
                __D: _vorle::Deserializer<'de>,
            {
                variant_arms!(self.field, __deserializer)
            }
        }
        struct __Visitor<'de> {
            marker: _vorle::export::PhantomData<Adj>,
            lifetime: _vorle::export::PhantomData<&'de ()>,
        }
        impl<'de> _vorle::de::Visitor<'de> for __Visitor<'de> {
            type Value = Adj;
            fn expecting(&self, __formatter: &mut _vorle::export::Formatter) -> _vorle::export::fmt::Result {
                _vorle::export::Formatter::write_str(__formatter, "adjacently tagged enum Adj")
            }
            fn visit_map<__A>(self, mut __map: __A) -> _vorle::export::Result<Self::Value, __A::Error>
            where
                __A: _vorle::de::MapAccess<'de>,
            {
                match next_relevant_key!(__map) {
                    _vorle::export::Some(_vorle::private::de::TagOrContentField::Tag) => {
                        let __field = r#try!(_vorle::de::MapAccess::next_value(&mut __map));
                        match next_relevant_key!(__map) {
                            _vorle::export::Some(_vorle::private::de::TagOrContentField::Tag) => {
                                _vorle::export::Err(<__A::Error as _vorle::de::Error>::duplicate_field("t"))
                            }
                            _vorle::export::Some(_vorle::private::de::TagOrContentField::Content) => {
                                let __ret = r#try!(_vorle::de::MapAccess::next_value_seed(
                                    &mut __map,
                                    __Seed {
                                        field: __field,
                                        marker: _vorle::export::PhantomData,
                                        lifetime: _vorle::export::PhantomData,
                                    }
                                ));
                                visit_remaining_keys!(__map, __ret)
                            }
                            _vorle::export::None => match __field {
                                __Field::__field0 => _vorle::export::Ok(Adj::Unit),
                                __Field::__field1 => _vorle::private::de::missing_field("c").map(Adj::New),
                                _ => _vorle::export::Err(<__A::Error as _vorle::de::Error>::missing_field("c")),
                            },
                        }
                    }
                    _vorle::export::Some(_vorle::private::de::TagOrContentField::Content) => {
                        let __content = r#try!(_vorle::de::MapAccess::next_value::<_vorle::private::de::Content>(&mut __map));
                        match next_relevant_key!(__map) {
                            _vorle::export::Some(_vorle::private::de::TagOrContentField::Tag) => {
                                let __deserializer = _vorle::private::de::ContentDeserializer::<__A::Error>::new(__content);
                                let __ret = r#try!(variant_arms!(
                                    r#try!(_vorle::de::MapAccess::next_value(&mut __map)),
                                    __deserializer
                                ));
                                visit_remaining_keys!(__map, __ret)
                            }
                            _vorle::export::Some(_vorle::private::de::TagOrContentField::Content) => {
                                _vorle::export::Err(<__A::Error as _vorle::de::Error>::duplicate_field("c"))
                            }
                            _vorle::export::None => {
                                _vorle::export::Err(<__A::Error as _vorle::de::Error>::missing_field("t"))
                            }
                        }
                    }
                    _vorle::export::None => {
                        _vorle::export::Err(<__A::Error as _vorle::de::Error>::missing_field("t"))
                    }
                }
            }
            fn visit_seq<__A>(self, mut __seq: __A) -> _vorle::export::Result<Self::Value, __A::Error>
            where
                __A: _vorle::de::SeqAccess<'de>,
            {
                match r#try!(_vorle::de::SeqAccess::next_element(&mut __seq)) {
                    _vorle::export::Some(__field) => {
                        match r#try!(_vorle::de::SeqAccess::next_element_seed(
                            &mut __seq,
                            __Seed {
                                field: __field,
                                marker: _vorle::export::PhantomData,
                                lifetime: _vorle::export::PhantomData,
                            },
                        )) {
                            _vorle::export::Some(__ret) => _vorle::export::Ok(__ret),
                            _vorle::export::None => {
                                _vorle::export::Err(_vorle::de::Error::invalid_length(1, &self))
                            }
                        }
                    }
                    _vorle::export::None => _vorle::export::Err(_vorle::de::Error::invalid_length(0, &self)),
                }
            }
        }
        const FIELDS: &'static [&'static str] = &["t", "c"];
        _vorle::Deserializer::deserialize_struct(
            __deserializer,
            "Adj",
            FIELDS,
            __Visitor { marker: _vorle::export::PhantomData::<Adj>, lifetime: _vorle::export::PhantomData },
        )
    }
}

#[test]
fn every_variant_round_trips() {
    let tag = |variant| [Token::Field("t"), Token::Str(variant)];
    assert_tokens(
        &Adj::Unit,
        &[&[Token::Struct { name: "Adj", len: 1 }][..], &tag("Unit"), &[Token::StructEnd]].concat(),
    );
    assert_tokens(
        &Adj::New(1),
        &[
            &[Token::Struct { name: "Adj", len: 2 }][..],
            &tag("New"),
            &[Token::Field("c"), Token::U8(1), Token::StructEnd],
        ]
        .concat(),
    );
    assert_tokens(
        &Adj::Tup(1, 2),
        &[
            &[Token::Struct { name: "Adj", len: 2 }][..],
            &tag("Tup"),
            &[Token::Field("c"), Token::Tuple { len: 2 }, Token::U8(1), Token::U8(2), Token::TupleEnd],
            &[Token::StructEnd],
        ]
        .concat(),
    );
}

#[test]
fn keys_in_any_order_among_others() {
    let cases: [(Adj, &[Token]); 4] = [
        (
            Adj::New(1),
            &[Token::Map { len: None }, Token::Str("c"), Token::U8(1), Token::Str("t"), Token::Str("New"), Token::MapEnd],
        ),
        (
            Adj::Tup(1, 2),
            &[
                Token::Map { len: None },
                Token::Str("c"),
                Token::Seq { len: None },
                Token::U8(1),
                Token::U8(2),
                Token::SeqEnd,
                Token::Str("t"),
                Token::Str("Tup"),
                Token::MapEnd,
            ],
        ),
        (
            Adj::New(1),
            &[
                Token::Map { len: None },
                Token::U8(7),
                Token::Unit,
                Token::Str("t"),
                Token::U32(1),
                Token::Str("x"),
                Token::Bool(true),
                Token::Bytes(b"c"),
                Token::U8(1),
                Token::MapEnd,
            ],
        ),
        (Adj::Unit, &[Token::Map { len: None }, Token::Str("t"), Token::Str("Unit"), Token::MapEnd]),
    ];
    for (value, tokens) in cases {
        assert_de_tokens(&value, tokens);
    }
}

#[test]
fn sequence_form() {
    assert_de_tokens(&Adj::New(1), &[Token::Seq { len: None }, Token::Str("New"), Token::U8(1), Token::SeqEnd]);
    assert_de_tokens_error::<Adj>(
        &[Token::Seq { len: None }, Token::Str("New"), Token::SeqEnd],
        "invalid length 1, expected adjacently tagged enum Adj",
    );
}

#[test]
fn key_errors() {
    let map = |entries: &[Token<'static>]| {
        [&[Token::Map { len: None }][..], entries, &[Token::MapEnd]].concat()
    };
    let cases = [
        (map(&[]), "missing field `t`"),
        (map(&[Token::Str("t"), Token::Str("New")]), "missing field `c`"),
        (map(&[Token::Str("t"), Token::Str("Tup")]), "missing field `c`"),
        (map(&[Token::Str("c"), Token::U8(1)]), "missing field `t`"),
        (map(&[Token::Str("t"), Token::Str("New"), Token::Str("t"), Token::Str("New")]), "duplicate field `t`"),
        (
            map(&[Token::Str("t"), Token::Str("New"), Token::Str("c"), Token::U8(1), Token::Str("c"), Token::U8(1)]),
            "duplicate field `c`",
        ),
        (map(&[Token::Str("c"), Token::U8(1), Token::Str("c"), Token::U8(1)]), "duplicate field `c`"),
        (
            map(&[Token::Str("t"), Token::Str("Zz"), Token::Str("c"), Token::U8(1)]),
            "unknown variant `Zz`, expected one of `Unit`, `New`, `Tup`",
        ),
    ];
    for (tokens, message) in &cases {
        assert_de_tokens_error::<Adj>(tokens, message);
    }
}

#[test]
fn strict_key_visitor_accepts_only_the_two_keys() {
    let read = |token: Token<'static>| {
        let tokens = [token];
        TagOrContentFieldVisitor { tag: "t", content: "c" }.deserialize(&mut Deserializer::new(&tokens))
    };
    assert!(matches!(read(Token::Str("t")), Ok(TagOrContentField::Tag)));
    assert!(matches!(read(Token::Bytes(b"c")), Ok(TagOrContentField::Content)));
    assert!(matches!(read(Token::U8(1)), Ok(TagOrContentField::Content)));
    assert_eq!(
        read(Token::Str("x")).err().unwrap().message(),
        "invalid value: string \"x\", expected \"t\" or \"c\""
    );
}
