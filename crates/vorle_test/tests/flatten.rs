//! Flattened fields, with impls shaped like derived code: written through
//! `FlatMapSerializer`, collected as content and read back through
//! `FlatMapDeserializer`.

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

/// `struct Inner { x: u8 }`
#[derive(Debug, PartialEq)]
struct Inner {
    x: u8,
}

impl _vorle::Serialize for Inner {
    fn serialize<__S>(&self, __serializer: __S) -> _vorle::export::Result<__S::Ok, __S::Error>
    where
        __S: _vorle::Serializer,
    {
        let mut __vorle_state = r#try!(_vorle::Serializer::serialize_struct(__serializer, "Inner", false as usize + 1));
        r#try!(_vorle::ser::SerializeStruct::serialize_field(&mut __vorle_state, "x", &self.x));
        _vorle::ser::SerializeStruct::end(__vorle_state)
    }
}

impl<'de> _vorle::Deserialize<'de> for Inner {
    fn deserialize<__D>(__deserializer: __D) -> _vorle::export::Result<Self, __D::Error>
    where
        __D: _vorle::Deserializer<'de>,
    {
        identifier! {
            field "field index 0 <= i < 1",
            0u64 "x" b"x" => __field0,
        }
        struct __Visitor<'de> {
            marker: _vorle::export::PhantomData<Inner>,
            lifetime: _vorle::export::PhantomData<&'de ()>,
        }
        impl<'de> _vorle::de::Visitor<'de> for __Visitor<'de> {
            type Value = Inner;
            fn expecting(&self, __formatter: &mut _vorle::export::Formatter) -> _vorle::export::fmt::Result {
                _vorle::export::Formatter::write_str(__formatter, "struct Inner")
            }
            #[inline]
            fn visit_map<__A>(self, mut __map: __A) -> _vorle::export::Result<Self::Value, __A::Error>
            where
                __A: _vorle::de::MapAccess<'de>,
            {
                let mut __field0: _vorle::export::Option<u8> = _vorle::export::None;
                while let _vorle::export::Some(__key) = r#try!(_vorle::de::MapAccess::next_key::<__Field>(&mut __map)) {
                    match __key {
                        __Field::__field0 => {
                            if _vorle::export::Option::is_some(&__field0) {
                                return _vorle::export::Err(<__A::Error as _vorle::de::Error>::duplicate_field("x"));
                            }
                            __field0 = _vorle::export::Some(r#try!(_vorle::de::MapAccess::next_value::<u8>(&mut __map)));
                        }
                        _ => {
                            let _ = r#try!(_vorle::de::MapAccess::next_value::<_vorle::de::IgnoredAny>(&mut __map));
                        }
                    }
                }
                let __field0 = match __field0 {
                    _vorle::export::Some(__field0) => __field0,
                    _vorle::export::None => r#try!(_vorle::private::de::missing_field("x")),
                };
                _vorle::export::Ok(Inner { x: __field0 })
            }
        }
        const FIELDS: &'static [&'static str] = &["x"];
        _vorle::Deserializer::deserialize_struct(
            __deserializer,
            "Inner",
            FIELDS,
            __Visitor { marker: _vorle::export::PhantomData::<Inner>, lifetime: _vorle::export::PhantomData },
        )
    }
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

/// `struct Outer { id: u8, #[vorle(flatten)] inner: Inner, #[vorle(flatten)] choice: Choice,
/// #[vorle(flatten)] rest: BTreeMap<String, u8> }`
#[derive(Debug, PartialEq)]
struct Outer {
    id: u8,
    inner: Inner,
    choice: Choice,
    rest: BTreeMap<String, u8>,
}

impl _vorle::Serialize for Outer {
    fn serialize<__S>(&self, __serializer: __S) -> _vorle::export::Result<__S::Ok, __S::Error>
    where
        __S: _vorle::Serializer,
    {
        let mut __vorle_state = r#try!(_vorle::Serializer::serialize_map(__serializer, _vorle::export::None));
        r#try!(_vorle::ser::SerializeMap::serialize_entry(&mut __vorle_state, "id", &self.id));
        r#try!(_vorle::Serialize::serialize(&&self.inner, _vorle::private::ser::FlatMapSerializer(&mut __vorle_state)));
        r#try!(_vorle::Serialize::serialize(&&self.choice, _vorle::private::ser::FlatMapSerializer(&mut __vorle_state)));
        r#try!(_vorle::Serialize::serialize(&&self.rest, _vorle::private::ser::FlatMapSerializer(&mut __vorle_state)));
        _vorle::ser::SerializeMap::end(__vorle_state)
    }
}

/// The key-collecting identifier: every key that names no field is kept as
/// content for the flattened fields.
macro_rules! collect {
    ($($method:ident($ty:ty) => $variant:ident,)*) => {$(
        fn $method<__E>(self, __value: $ty) -> _vorle::export::Result<Self::Value, __E>
        where
            __E: _vorle::de::Error,
        {
            _vorle::export::Ok(__Field::__other(_vorle::private::de::Content::$variant(__value)))
        }
    )*};
}

impl<'de> _vorle::Deserialize<'de> for Outer {
    fn deserialize<__D>(__deserializer: __D) -> _vorle::export::Result<Self, __D::Error>
    where
        __D: _vorle::Deserializer<'de>,
    {
        #[allow(non_camel_case_types)]
        enum __Field<'de> {
            __field0,
            __other(_vorle::private::de::Content<'de>),
        }
        struct __FieldVisitor;
        impl<'de> _vorle::de::Visitor<'de> for __FieldVisitor {
            type Value = __Field<'de>;
            fn expecting(&self, __formatter: &mut _vorle::export::Formatter) -> _vorle::export::fmt::Result {
                _vorle::export::Formatter::write_str(__formatter, "field identifier")
            }
            collect! {
                visit_bool(bool) => Bool,
                visit_i8(i8) => I8, visit_i16(i16) => I16, visit_i32(i32) => I32, visit_i64(i64) => I64,
                visit_u8(u8) => U8, visit_u16(u16) => U16, visit_u32(u32) => U32, visit_u64(u64) => U64,
                visit_f32(f32) => F32, visit_f64(f64) => F64,
                visit_char(char) => Char,
            }
            fn visit_unit<__E>(self) -> _vorle::export::Result<Self::Value, __E>
            where
                __E: _vorle::de::Error,
            {
                _vorle::export::Ok(__Field::__other(_vorle::private::de::Content::Unit))
            }
            fn visit_borrowed_str<__E>(self, __value: &'de str) -> _vorle::export::Result<Self::Value, __E>
            where
                __E: _vorle::de::Error,
            {
                match __value {
                    "id" => _vorle::export::Ok(__Field::__field0),
                    _ => {
                        let __value = _vorle::private::de::Content::Str(__value);
                        _vorle::export::Ok(__Field::__other(__value))
                    }
                }
            }
            fn visit_borrowed_bytes<__E>(self, __value: &'de [u8]) -> _vorle::export::Result<Self::Value, __E>
            where
                __E: _vorle::de::Error,
            {
                match __value {
                    b"id" => _vorle::export::Ok(__Field::__field0),
                    _ => {
                        let __value = _vorle::private::de::Content::Bytes(__value);
                        _vorle::export::Ok(__Field::__other(__value))
                    }
                }
            }
            fn visit_str<__E>(self, __value: &str) -> _vorle::export::Result<Self::Value, __E>
            where
                __E: _vorle::de::Error,
            {
                match __value {
                    "id" => _vorle::export::Ok(__Field::__field0),
                    _ => {
                        let __value = _vorle::private::de::Content::String(_vorle::export::ToString::to_string(__value));
                        _vorle::export::Ok(__Field::__other(__value))
                    }
                }
            }
            fn visit_bytes<__E>(self, __value: &[u8]) -> _vorle::export::Result<Self::Value, __E>
            where
                __E: _vorle::de::Error,
            {
                match __value {
                    b"id" => _vorle::export::Ok(__Field::__field0),
                    _ => {
                        let __value = _vorle::private::de::Content::ByteBuf(__value.to_vec());
                        _vorle::export::Ok(__Field::__other(__value))
                    }
                }
            }
        }
        impl<'de> _vorle::Deserialize<'de> for __Field<'de> {
            #[inline]
            fn deserialize<__D>(__deserializer: __D) -> _vorle::export::Result<Self, __D::Error>
            where
                __D: _vorle::Deserializer<'de>,
            {
                _vorle::Deserializer::deserialize_identifier(__deserializer, __FieldVisitor)
            }
        }
        struct __Visitor<'de> {
            marker: _vorle::export::PhantomData<Outer>,
            lifetime: _vorle::export::PhantomData<&'de ()>,
        }
        impl<'de> _vorle::de::Visitor<'de> for __Visitor<'de> {
            type Value = Outer;
            fn expecting(&self, __formatter: &mut _vorle::export::Formatter) -> _vorle::export::fmt::Result {
                _vorle::export::Formatter::write_str(__formatter, "struct Outer")
            }
            #[inline]
            fn visit_map<__A>(self, mut __map: __A) -> _vorle::export::Result<Self::Value, __A::Error>
            where
                __A: _vorle::de::MapAccess<'de>,
            {
                let mut __field0: _vorle::export::Option<u8> = _vorle::export::None;
                let mut __collect = _vorle::export::Vec::<
                    _vorle::export::Option<(_vorle::private::de::Content, _vorle::private::de::Content)>,
                >::new();
                while let _vorle::export::Some(__key) = r#try!(_vorle::de::MapAccess::next_key::<__Field>(&mut __map)) {
                    match __key {
                        __Field::__field0 => {
                            if _vorle::export::Option::is_some(&__field0) {
                                return _vorle::export::Err(<__A::Error as _vorle::de::Error>::duplicate_field("id"));
                            }
                            __field0 = _vorle::export::Some(r#try!(_vorle::de::MapAccess::next_value::<u8>(&mut __map)));
                        }
                        __Field::__other(__name) => {
                            __collect.push(_vorle::export::Some((__name, r#try!(_vorle::de::MapAccess::next_value(&mut __map)))));
                        }
                    }
                }
                let __field0 = match __field0 {
                    _vorle::export::Some(__field0) => __field0,
                    _vorle::export::None => r#try!(_vorle::private::de::missing_field("id")),
                };
                let __field1: Inner = r#try!(_vorle::de::Deserialize::deserialize(
                    _vorle::private::de::FlatMapDeserializer(&mut __collect, _vorle::export::PhantomData)
                ));
                let __field2: Choice = r#try!(_vorle::de::Deserialize::deserialize(
                    _vorle::private::de::FlatMapDeserializer(&mut __collect, _vorle::export::PhantomData)
                ));
                let __field3: BTreeMap<String, u8> = r#try!(_vorle::de::Deserialize::deserialize(
                    _vorle::private::de::FlatMapDeserializer(&mut __collect, _vorle::export::PhantomData)
                ));
                _vorle::export::Ok(Outer { id: __field0, inner: __field1, choice: __field2, rest: __field3 })
            }
        }
        _vorle::Deserializer::deserialize_map(
            __deserializer,
            __Visitor { marker: _vorle::export::PhantomData::<Outer>, lifetime: _vorle::export::PhantomData },
        )
    }
}

/// The check that derived code makes when flattened fields meet
/// `deny_unknown_fields`: the first entry no flattened field took.
fn leftover<E: _vorle::de::Error>(
    __collect: _vorle::export::Vec<_vorle::export::Option<(Content, Content)>>,
) -> _vorle::export::Result<(), E> {
    if let _vorle::export::Some(_vorle::export::Some((__key, _))) =
        __collect.into_iter().find(_vorle::export::Option::is_some)
    {
        if let _vorle::export::Some(__key) = __key.as_str() {
            return _vorle::export::Err(_vorle::de::Error::custom(format_args!("unknown field `{}`", &__key)));
        } else {
            return _vorle::export::Err(_vorle::de::Error::custom(format_args!("unexpected map key")));
        }
    }
    _vorle::export::Ok(())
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
    let entry = |key| Some((key, Content::Unit));
    let cases = [
        (vec![None, entry(Content::Str("zz"))], Err("unknown field `zz`")),
        (vec![entry(Content::U8(1))], Err("unexpected map key")),
        (vec![None], Ok(())),
    ];
    for (collect, expected) in cases {
        assert_eq!(leftover::<Error>(collect).map_err(|e| e.message().to_owned()), expected.map_err(str::to_owned));
    }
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
