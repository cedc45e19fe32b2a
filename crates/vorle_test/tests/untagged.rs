//! An untagged enum, with impls shaped like derived code: the input is
//! buffered once and each variant is tried on a borrowing replay of it.

// Derived code's shapes, copied as they are.
#![allow(clippy::identity_op, clippy::redundant_static_lifetimes)]

extern crate vorle as _vorle;

#[macro_use]
mod common;

use vorle_test::{assert_de_tokens_error, assert_tokens, from_tokens, Token};

/// `#[vorle(untagged)] enum Un<'a> { Pair(u8, u8), Triple(u8, u8, u8), Word(&'a str), Nothing }`
#[derive(Debug, PartialEq)]
enum Un<'a> {
    Pair(u8, u8),
    Triple(u8, u8, u8),
    Word(&'a str),
    Nothing,
}

impl<'a> _vorle::Serialize for Un<'a> {
    fn serialize<__S>(&self, __serializer: __S) -> _vorle::export::Result<__S::Ok, __S::Error>
    where
        __S: _vorle::Serializer,
    {
        match *self {
            Un::Pair(ref __field0, ref __field1) => {
                let mut __vorle_state = r#try!(_vorle::Serializer::serialize_tuple(__serializer, 0 + 1 + 1));
                r#try!(_vorle::ser::SerializeTuple::serialize_element(&mut __vorle_state, __field0));
                r#try!(_vorle::ser::SerializeTuple::serialize_element(&mut __vorle_state, __field1));
                _vorle::ser::SerializeTuple::end(__vorle_state)
            }
            Un::Triple(ref __field0, ref __field1, ref __field2) => {
                let mut __vorle_state = r#try!(_vorle::Serializer::serialize_tuple(__serializer, 0 + 1 + 1 + 1));
                r#try!(_vorle::ser::SerializeTuple::serialize_element(&mut __vorle_state, __field0));
                r#try!(_vorle::ser::SerializeTuple::serialize_element(&mut __vorle_state, __field1));
                r#try!(_vorle::ser::SerializeTuple::serialize_element(&mut __vorle_state, __field2));
                _vorle::ser::SerializeTuple::end(__vorle_state)
            }
            Un::Word(ref __field0) => _vorle::Serialize::serialize(__field0, __serializer),
            Un::Nothing => _vorle::Serializer::serialize_unit(__serializer),
        }
    }
}

/// The visitor of a tuple variant of `n` `u8` fields; derived code writes
/// one per variant, of the same shape.
macro_rules! tuple_variant_visitor {
    ($expecting:literal, $message:literal, $variant:ident, $($field:ident $index:literal),*) => {{
        struct __Visitor<'de: 'a, 'a> {
            marker: _vorle::export::PhantomData<Un<'a>>,
            lifetime: _vorle::export::PhantomData<&'de ()>,
        }
        impl<'de: 'a, 'a> _vorle::de::Visitor<'de> for __Visitor<'de, 'a> {
            type Value = Un<'a>;
            fn expecting(&self, __formatter: &mut _vorle::export::Formatter) -> _vorle::export::fmt::Result {
                _vorle::export::Formatter::write_str(__formatter, $expecting)
            }
            #[inline]
            fn visit_seq<__A>(self, mut __seq: __A) -> _vorle::export::Result<Self::Value, __A::Error>
            where
                __A: _vorle::de::SeqAccess<'de>,
            {
                $(
                    let $field = match r#try!(_vorle::de::SeqAccess::next_element::<u8>(&mut __seq)) {
                        _vorle::export::Some(__value) => __value,
                        _vorle::export::None => {
                            return _vorle::export::Err(_vorle::de::Error::invalid_length($index, &$message));
                        }
                    };
                )*
                _vorle::export::Ok(Un::$variant($($field),*))
            }
        }
        __Visitor { marker: _vorle::export::PhantomData::<Un<'a>>, lifetime: _vorle::export::PhantomData }
    }};
}

impl<'de: 'a, 'a> _vorle::Deserialize<'de> for Un<'a> {
    fn deserialize<__D>(__deserializer: __D) -> _vorle::export::Result<Self, __D::Error>
    where
        __D: _vorle::Deserializer<'de>,
    {
        let __content =
            r#try!(<_vorle::private::de::Content as _vorle::Deserialize>::deserialize(__deserializer));
        if let _vorle::export::Ok(__ok) = _vorle::Deserializer::deserialize_tuple(
            _vorle::private::de::ContentRefDeserializer::<__D::Error>::new(&__content),
            2usize,
            tuple_variant_visitor!(
                "tuple variant Un::Pair", "tuple variant Un::Pair with 2 elements",
                Pair, __field0 0usize, __field1 1usize
            ),
        ) {
            return _vorle::export::Ok(__ok);
        }
        if let _vorle::export::Ok(__ok) = _vorle::Deserializer::deserialize_tuple(
            _vorle::private::de::ContentRefDeserializer::<__D::Error>::new(&__content),
            3usize,
            tuple_variant_visitor!(
                "tuple variant Un::Triple", "tuple variant Un::Triple with 3 elements",
                Triple, __field0 0usize, __field1 1usize, __field2 2usize
            ),
        ) {
            return _vorle::export::Ok(__ok);
        }
        if let _vorle::export::Ok(__ok) = _vorle::export::Result::map(
            <&'a str as _vorle::Deserialize>::deserialize(
                _vorle::private::de::ContentRefDeserializer::<__D::Error>::new(&__content),
            ),
            Un::Word,
        ) {
            return _vorle::export::Ok(__ok);
        }
        if let _vorle::export::Ok(__ok) = match _vorle::Deserializer::deserialize_any(
            _vorle::private::de::ContentRefDeserializer::<__D::Error>::new(&__content),
            _vorle::private::de::UntaggedUnitVisitor::new("Un", "Nothing"),
        ) {
            _vorle::export::Ok(()) => _vorle::export::Ok(Un::Nothing),
            _vorle::export::Err(__err) => _vorle::export::Err(__err),
        } {
            return _vorle::export::Ok(__ok);
        }
        _vorle::export::Err(_vorle::de::Error::custom("data did not match any variant of untagged enum Un"))
    }
}

#[test]
fn each_variant_round_trips() {
    assert_tokens(&Un::Pair(1, 2), &[Token::Tuple { len: 2 }, Token::U8(1), Token::U8(2), Token::TupleEnd]);
    assert_tokens(
        &Un::Triple(1, 2, 3),
        &[Token::Tuple { len: 3 }, Token::U8(1), Token::U8(2), Token::U8(3), Token::TupleEnd],
    );
    assert_tokens(&Un::Word("w"), &[Token::BorrowedStr("w")]);
    assert_tokens(&Un::Nothing, &[Token::Unit]);
}

#[test]
fn a_shorter_variant_does_not_match_longer_input() {
    let tokens = [Token::Seq { len: None }, Token::U8(1), Token::U8(2), Token::U8(3), Token::SeqEnd];
    assert_eq!(from_tokens::<Un>(&tokens), Ok(Un::Triple(1, 2, 3)));
}

#[test]
fn a_borrowed_variant_keeps_the_input_borrow() {
    let text = String::from("lent");
    let tokens = [Token::BorrowedStr(&text)];
    match from_tokens::<Un>(&tokens) {
        Ok(Un::Word(word)) => assert!(std::ptr::eq(word, text.as_str())),
        other => panic!("{:?}", other),
    }
}

#[test]
fn input_no_variant_accepts() {
    let cases: [&[Token]; 4] = [
        // Transient and owned strings cannot be lent.
        &[Token::Str("w")],
        &[Token::String("w")],
        // An empty map is not unit.
        &[Token::Map { len: None }, Token::MapEnd],
        &[Token::Tuple { len: 1 }, Token::U8(1), Token::TupleEnd],
    ];
    for tokens in cases {
        assert_de_tokens_error::<Un>(tokens, "data did not match any variant of untagged enum Un");
    }
}
