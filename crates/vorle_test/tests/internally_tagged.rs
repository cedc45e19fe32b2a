//! An internally tagged enum, with impls shaped like derived code: the tag
//! is taken out by `TaggedContentVisitor` and each variant reads the rest.

// Derived code's shapes, copied as they are.
#![allow(clippy::identity_op, clippy::redundant_static_lifetimes)]

extern crate vorle as _vorle;

#[macro_use]
mod common;

use std::collections::BTreeMap;
use std::marker::PhantomData;
use vorle_test::{assert_de_tokens, assert_de_tokens_error, assert_tokens, Serializer, Token};

/// `#[vorle(tag = "t")] enum In { Unit, Map(BTreeMap<String, u8>), Empty(PhantomData<u8>), Named { x: u8 } }`
#[derive(Debug, PartialEq)]
enum In {
    Unit,
    Map(BTreeMap<String, u8>),
    Empty(PhantomData<u8>),
    Named { x: u8 },
}

impl _vorle::Serialize for In {
    fn serialize<__S>(&self, __serializer: __S) -> _vorle::export::Result<__S::Ok, __S::Error>
    where
        __S: _vorle::Serializer,
    {
        match *self {
            In::Unit => {
                let mut __struct = r#try!(_vorle::Serializer::serialize_struct(__serializer, "In", 1));
                r#try!(_vorle::ser::SerializeStruct::serialize_field(&mut __struct, "t", "Unit"));
                _vorle::ser::SerializeStruct::end(__struct)
            }
            In::Map(ref __field0) => {
                _vorle::private::ser::serialize_tagged_newtype(__serializer, "In", "Map", "t", "Map", __field0)
            }
            In::Empty(ref __field0) => {
                _vorle::private::ser::serialize_tagged_newtype(__serializer, "In", "Empty", "t", "Empty", __field0)
            }
            In::Named { ref x } => {
                let mut __vorle_state = r#try!(_vorle::Serializer::serialize_struct(__serializer, "In", 0 + 1 + 1,));
                r#try!(_vorle::ser::SerializeStruct::serialize_field(&mut __vorle_state, "t", "Named",));
                r#try!(_vorle::ser::SerializeStruct::serialize_field(&mut __vorle_state, "x", x));
                _vorle::ser::SerializeStruct::end(__vorle_state)
            }
        }
    }
}

impl<'de> _vorle::Deserialize<'de> for In {
    fn deserialize<__D>(__deserializer: __D) -> _vorle::export::Result<Self, __D::Error>
    where
        __D: _vorle::Deserializer<'de>,
    {
        identifier! {
            variant "variant index 0 <= i < 4",
            0u64 "Unit" b"Unit" => __field0,
            1u64 "Map" b"Map" => __field1,
            2u64 "Empty" b"Empty" => __field2,
            3u64 "Named" b"Named" => __field3,
        }
        const VARIANTS: &'static [&'static str] = &["Unit", "Map", "Empty", "Named"];
        let __tagged = r#try!(_vorle::Deserializer::deserialize_any(
            __deserializer,
            _vorle::private::de::TaggedContentVisitor::<__Field>::new("t")
        ));
        match __tagged.tag {
            __Field::__field0 => {
                r#try!(_vorle::Deserializer::deserialize_any(
                    _vorle::private::de::ContentDeserializer::<__D::Error>::new(__tagged.content),
                    _vorle::private::de::InternallyTaggedUnitVisitor::new("In", "Unit")
                ));
                _vorle::export::Ok(In::Unit)
            }
            __Field::__field1 => _vorle::export::Result::map(
                <BTreeMap<String, u8> as _vorle::Deserialize>::deserialize(
                    _vorle::private::de::ContentDeserializer::<__D::Error>::new(__tagged.content),
                ),
                In::Map,
            ),
            __Field::__field2 => _vorle::export::Result::map(
                <PhantomData<u8> as _vorle::Deserialize>::deserialize(
                    _vorle::private::de::ContentDeserializer::<__D::Error>::new(__tagged.content),
                ),
                In::Empty,
            ),
            __Field::__field3 => {
                identifier! {
                    field "field index 0 <= i < 1",
                    0u64 "x" b"x" => __field0,
                }
                struct __Visitor<'de> {
                    marker: _vorle::export::PhantomData<In>,
                    lifetime: _vorle::export::PhantomData<&'de ()>,
                }
                impl<'de> _vorle::de::Visitor<'de> for __Visitor<'de> {
                    type Value = In;
                    fn expecting(&self, __formatter: &mut _vorle::export::Formatter) -> _vorle::export::fmt::Result {
                        _vorle::export::Formatter::write_str(__formatter, "struct variant In::Named")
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
                                    &"struct variant In::Named with 1 element",
                                ));
                            }
                        };
                        _vorle::export::Ok(In::Named { x: __field0 })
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
                        _vorle::export::Ok(In::Named { x: __field0 })
                    }
                }
                _vorle::Deserializer::deserialize_any(
                    _vorle::private::de::ContentDeserializer::<__D::Error>::new(__tagged.content),
                    __Visitor { marker: _vorle::export::PhantomData::<In>, lifetime: _vorle::export::PhantomData },
                )
            }
        }
    }
}

#[test]
fn every_variant_round_trips() {
    assert_tokens(
        &In::Unit,
        &[Token::Struct { name: "In", len: 1 }, Token::Field("t"), Token::Str("Unit"), Token::StructEnd],
    );
    assert_tokens(
        &In::Map(BTreeMap::from([("k".to_owned(), 1)])),
        &[
            Token::Map { len: Some(2) },
            Token::Str("t"),
            Token::Str("Map"),
            Token::Str("k"),
            Token::U8(1),
            Token::MapEnd,
        ],
    );
    // A unit struct inside is written as a struct holding only the tag.
    assert_tokens(
        &In::Empty(PhantomData),
        &[
            Token::Struct { name: "PhantomData", len: 1 },
            Token::Field("t"),
            Token::Str("Empty"),
            Token::StructEnd,
        ],
    );
    assert_tokens(
        &In::Named { x: 5 },
        &[
            Token::Struct { name: "In", len: 2 },
            Token::Field("t"),
            Token::Str("Named"),
            Token::Field("x"),
            Token::U8(5),
            Token::StructEnd,
        ],
    );
}

#[test]
fn the_tag_may_stand_anywhere() {
    assert_de_tokens(
        &In::Named { x: 5 },
        &[Token::Map { len: None }, Token::Str("x"), Token::U8(5), Token::Bytes(b"t"), Token::Str("Named"), Token::MapEnd],
    );
    // A unit variant skips whatever else the map holds.
    assert_de_tokens(
        &In::Unit,
        &[Token::Map { len: None }, Token::U8(9), Token::Unit, Token::Str("t"), Token::Str("Unit"), Token::MapEnd],
    );
    // The sequence form: the tag, then the content.
    assert_de_tokens(
        &In::Named { x: 5 },
        &[Token::Seq { len: None }, Token::Str("Named"), Token::U8(5), Token::SeqEnd],
    );
}

#[test]
fn tag_errors() {
    let cases: [(&[Token], &str); 4] = [
        (&[Token::Map { len: None }, Token::Str("x"), Token::U8(5), Token::MapEnd], "missing field `t`"),
        (
            &[
                Token::Map { len: None },
                Token::Str("t"),
                Token::Str("Unit"),
                Token::Str("t"),
                Token::Str("Unit"),
                Token::MapEnd,
            ],
            "duplicate field `t`",
        ),
        (
            &[Token::Map { len: None }, Token::Str("t"), Token::Str("Nope"), Token::MapEnd],
            "unknown variant `Nope`, expected one of `Unit`, `Map`, `Empty`, `Named`",
        ),
        (
            &[Token::Seq { len: None }, Token::SeqEnd],
            "invalid length 0, expected internally tagged enum",
        ),
    ];
    for (tokens, message) in cases {
        assert_de_tokens_error::<In>(tokens, message);
    }
}

fn tagged<T: vorle::Serialize>(value: &T) -> String {
    let mut ser = Serializer::new(&[]);
    let result = vorle::private::ser::serialize_tagged_newtype(&mut ser, "In", "V", "t", "V", value);
    result.unwrap_err().message().to_owned()
}

#[test]
fn a_tagged_value_without_fields_is_an_error() {
    let message = |kind| format!("cannot serialize tagged newtype variant In::V containing {}", kind);
    assert_eq!(tagged(&1u8), message("an integer"));
    assert_eq!(tagged(&vec![1u8]), message("a sequence"));
    assert_eq!(tagged(&None::<u8>), message("an absent optional value"));
}
