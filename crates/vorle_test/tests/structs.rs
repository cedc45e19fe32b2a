//! A braced struct and a tuple struct, with impls shaped like derived code,
//! through the token format.

// Derived code's shapes, copied as they are.
#![allow(clippy::identity_op, clippy::redundant_static_lifetimes)]

extern crate vorle as _vorle;

#[macro_use]
mod common;

use vorle_test::{
    assert_de_tokens, assert_de_tokens_error, assert_ser_errors_propagate, assert_tokens,
    from_tokens_recorded, Call, Token,
};

/// `struct S { a: u8, #[vorle(skip_serializing_if = "Option::is_none")] b: Option<String> }`
#[derive(Debug, PartialEq)]
struct S {
    a: u8,
    b: Option<String>,
}

impl _vorle::Serialize for S {
    fn serialize<__S>(&self, __serializer: __S) -> _vorle::export::Result<__S::Ok, __S::Error>
    where
        __S: _vorle::Serializer,
    {
        let mut __vorle_state = r#try!(_vorle::Serializer::serialize_struct(
            __serializer,
            "S",
            false as usize + 1 + if Option::is_none(&self.b) { 0 } else { 1 }
        ));
        r#try!(_vorle::ser::SerializeStruct::serialize_field(&mut __vorle_state, "a", &self.a));
        if !Option::is_none(&self.b) {
            r#try!(_vorle::ser::SerializeStruct::serialize_field(&mut __vorle_state, "b", &self.b));
        } else {
            r#try!(_vorle::ser::SerializeStruct::skip_field(&mut __vorle_state, "b"));
        }
        _vorle::ser::SerializeStruct::end(__vorle_state)
    }
}

impl<'de> _vorle::Deserialize<'de> for S {
    fn deserialize<__D>(__deserializer: __D) -> _vorle::export::Result<Self, __D::Error>
    where
        __D: _vorle::Deserializer<'de>,
    {
        identifier! {
            field "field index 0 <= i < 2",
            0u64 "a" b"a" => __field0,
            1u64 "b" b"b" => __field1,
        }
        struct __Visitor<'de> {
            marker: _vorle::export::PhantomData<S>,
            lifetime: _vorle::export::PhantomData<&'de ()>,
        }
        impl<'de> _vorle::de::Visitor<'de> for __Visitor<'de> {
            type Value = S;
            fn expecting(&self, __formatter: &mut _vorle::export::Formatter) -> _vorle::export::fmt::Result {
                _vorle::export::Formatter::write_str(__formatter, "struct S")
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
                            &"struct S with 2 elements",
                        ));
                    }
                };
                let __field1 = match r#try!(_vorle::de::SeqAccess::next_element::<Option<String>>(&mut __seq)) {
                    _vorle::export::Some(__value) => __value,
                    _vorle::export::None => {
                        return _vorle::export::Err(_vorle::de::Error::invalid_length(
                            1usize,
                            &"struct S with 2 elements",
                        ));
                    }
                };
                _vorle::export::Ok(S { a: __field0, b: __field1 })
            }
            #[inline]
            fn visit_map<__A>(self, mut __map: __A) -> _vorle::export::Result<Self::Value, __A::Error>
            where
                __A: _vorle::de::MapAccess<'de>,
            {
                let mut __field0: _vorle::export::Option<u8> = _vorle::export::None;
                let mut __field1: _vorle::export::Option<Option<String>> = _vorle::export::None;
                while let _vorle::export::Some(__key) = r#try!(_vorle::de::MapAccess::next_key::<__Field>(&mut __map)) {
                    match __key {
                        __Field::__field0 => {
                            if _vorle::export::Option::is_some(&__field0) {
                                return _vorle::export::Err(<__A::Error as _vorle::de::Error>::duplicate_field("a"));
                            }
                            __field0 = _vorle::export::Some(r#try!(_vorle::de::MapAccess::next_value::<u8>(&mut __map)));
                        }
                        __Field::__field1 => {
                            if _vorle::export::Option::is_some(&__field1) {
                                return _vorle::export::Err(<__A::Error as _vorle::de::Error>::duplicate_field("b"));
                            }
                            __field1 = _vorle::export::Some(r#try!(_vorle::de::MapAccess::next_value::<Option<String>>(&mut __map)));
                        }
                        _ => {
                            let _ = r#try!(_vorle::de::MapAccess::next_value::<_vorle::de::IgnoredAny>(&mut __map));
                        }
                    }
                }
                let __field0 = match __field0 {
                    _vorle::export::Some(__field0) => __field0,
                    _vorle::export::None => r#try!(_vorle::private::de::missing_field("a")),
                };
                let __field1 = match __field1 {
                    _vorle::export::Some(__field1) => __field1,
                    _vorle::export::None => r#try!(_vorle::private::de::missing_field("b")),
                };
                _vorle::export::Ok(S { a: __field0, b: __field1 })
            }
        }
        const FIELDS: &'static [&'static str] = &["a", "b"];
        _vorle::Deserializer::deserialize_struct(
            __deserializer,
            "S",
            FIELDS,
            __Visitor { marker: _vorle::export::PhantomData::<S>, lifetime: _vorle::export::PhantomData },
        )
    }
}

fn s(a: u8, b: Option<&str>) -> S {
    S { a, b: b.map(str::to_owned) }
}

#[test]
fn braced_struct_round_trips() {
    assert_tokens(
        &s(1, Some("x")),
        &[
            Token::Struct { name: "S", len: 2 },
            Token::Field("a"),
            Token::U8(1),
            Token::Field("b"),
            Token::Some,
            Token::Str("x"),
            Token::StructEnd,
        ],
    );
    assert_tokens(
        &s(1, None),
        &[
            Token::Struct { name: "S", len: 1 },
            Token::Field("a"),
            Token::U8(1),
            Token::SkipField("b"),
            Token::StructEnd,
        ],
    );
}

#[test]
fn braced_struct_errors_pass_through_every_call() {
    assert_ser_errors_propagate(
        &s(1, Some("x")),
        &[
            Token::Struct { name: "S", len: 2 },
            Token::Field("a"),
            Token::U8(1),
            Token::Field("b"),
            Token::Some,
            Token::Str("x"),
            Token::StructEnd,
        ],
    );
}

#[test]
fn braced_struct_reads_keys_in_any_form() {
    let value = s(3, None);
    let cases: [&[Token]; 4] = [
        // Keys by index, as bytes, an unknown key skipped with its nested value.
        &[Token::Map { len: None }, Token::U32(0), Token::U8(3), Token::MapEnd],
        &[Token::Map { len: None }, Token::Bytes(b"a"), Token::U8(3), Token::MapEnd],
        &[
            Token::Map { len: None },
            Token::Str("zz"),
            Token::Seq { len: None },
            Token::Map { len: None },
            Token::Str("k"),
            Token::Unit,
            Token::MapEnd,
            Token::SeqEnd,
            Token::String("a"),
            Token::U8(3),
            Token::MapEnd,
        ],
        // The sequence form.
        &[Token::Seq { len: Some(2) }, Token::U8(3), Token::None, Token::SeqEnd],
    ];
    for tokens in cases {
        assert_de_tokens(&value, tokens);
    }
}

#[test]
fn braced_struct_errors() {
    let cases: [(&[Token], &str); 4] = [
        (&[Token::Map { len: None }, Token::Str("b"), Token::None, Token::MapEnd], "missing field `a`"),
        (
            &[
                Token::Map { len: None },
                Token::Str("a"),
                Token::U8(1),
                Token::Str("a"),
                Token::U8(2),
                Token::MapEnd,
            ],
            "duplicate field `a`",
        ),
        (
            &[Token::Map { len: None }, Token::U64(2), Token::U8(1), Token::MapEnd],
            "invalid value: integer `2`, expected field index 0 <= i < 2",
        ),
        (
            &[Token::Seq { len: Some(1) }, Token::U8(1), Token::SeqEnd],
            "invalid length 1, expected struct S with 2 elements",
        ),
    ];
    for (tokens, message) in cases {
        assert_de_tokens_error::<S>(tokens, message);
    }
}

#[test]
fn braced_struct_passes_its_name_and_fields() {
    let tokens = [
        Token::Struct { name: "S", len: 1 },
        Token::Field("a"),
        Token::U8(1),
        Token::StructEnd,
    ];
    let (result, calls) = from_tokens_recorded::<S>(&tokens);
    assert_eq!(result.unwrap(), s(1, None));
    assert_eq!(
        calls,
        [
            Call::Struct { name: "S", fields: &["a", "b"] },
            Call::Plain("deserialize_identifier"),
            Call::Plain("deserialize_u8"),
        ]
    );
}

/// `struct Pair(u8, #[vorle(skip)] u8, String)`: the skipped field counts in
/// the length passed to the format, not in the elements read.
#[derive(Debug, PartialEq)]
struct Pair(u8, u8, String);

impl _vorle::Serialize for Pair {
    fn serialize<__S>(&self, __serializer: __S) -> _vorle::export::Result<__S::Ok, __S::Error>
    where
        __S: _vorle::Serializer,
    {
        let mut __vorle_state =
            r#try!(_vorle::Serializer::serialize_tuple_struct(__serializer, "Pair", 0 + 1 + 1));
        r#try!(_vorle::ser::SerializeTupleStruct::serialize_field(&mut __vorle_state, &self.0));
        r#try!(_vorle::ser::SerializeTupleStruct::serialize_field(&mut __vorle_state, &self.2));
        _vorle::ser::SerializeTupleStruct::end(__vorle_state)
    }
}

impl<'de> _vorle::Deserialize<'de> for Pair {
    fn deserialize<__D>(__deserializer: __D) -> _vorle::export::Result<Self, __D::Error>
    where
        __D: _vorle::Deserializer<'de>,
    {
        struct __Visitor<'de> {
            marker: _vorle::export::PhantomData<Pair>,
            lifetime: _vorle::export::PhantomData<&'de ()>,
        }
        impl<'de> _vorle::de::Visitor<'de> for __Visitor<'de> {
            type Value = Pair;
            fn expecting(&self, __formatter: &mut _vorle::export::Formatter) -> _vorle::export::fmt::Result {
                _vorle::export::Formatter::write_str(__formatter, "tuple struct Pair")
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
                            &"tuple struct Pair with 2 elements",
                        ));
                    }
                };
                let __field1 = _vorle::export::Default::default();
                let __field2 = match r#try!(_vorle::de::SeqAccess::next_element::<String>(&mut __seq)) {
                    _vorle::export::Some(__value) => __value,
                    _vorle::export::None => {
                        return _vorle::export::Err(_vorle::de::Error::invalid_length(
                            1usize,
                            &"tuple struct Pair with 2 elements",
                        ));
                    }
                };
                _vorle::export::Ok(Pair(__field0, __field1, __field2))
            }
        }
        _vorle::Deserializer::deserialize_tuple_struct(
            __deserializer,
            "Pair",
            3usize,
            __Visitor { marker: _vorle::export::PhantomData::<Pair>, lifetime: _vorle::export::PhantomData },
        )
    }
}

#[test]
fn tuple_struct_round_trips() {
    let tokens = [
        Token::TupleStruct { name: "Pair", len: 2 },
        Token::U8(1),
        Token::Str("x"),
        Token::TupleStructEnd,
    ];
    assert_tokens(&Pair(1, 0, "x".to_owned()), &tokens);
    let (_, calls) = from_tokens_recorded::<Pair>(&tokens);
    assert_eq!(calls[0], Call::TupleStruct { name: "Pair", len: 3 });
}

#[test]
fn tuple_struct_errors() {
    let cases: [(&[Token], &str); 3] = [
        (
            &[Token::TupleStruct { name: "Pair", len: 1 }, Token::U8(1), Token::TupleStructEnd],
            "invalid length 1, expected tuple struct Pair with 2 elements",
        ),
        (
            &[
                Token::TupleStruct { name: "Pair", len: 3 },
                Token::U8(1),
                Token::Str("x"),
                Token::U8(2),
                Token::TupleStructEnd,
            ],
            "trailing tokens: expected TupleStructEnd, found U8(2)",
        ),
        (
            &[Token::TupleStruct { name: "Other", len: 2 }, Token::U8(1), Token::Str("x"), Token::TupleStructEnd],
            "deserialize_tuple_struct was given the name \"Pair\", but the token is \
             TupleStruct { name: \"Other\", len: 2 }",
        ),
    ];
    for (tokens, message) in cases {
        assert_de_tokens_error::<Pair>(tokens, message);
    }
}
