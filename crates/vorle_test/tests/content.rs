//! The content buffer: what it keeps of the input, and how its replay hands
//! it to visitors.

use std::collections::BTreeMap;
use vorle::de::{Deserialize, IgnoredAny};
use vorle::private::de::{Content, ContentDeserializer, ContentRefDeserializer};
use vorle_test::{from_tokens, Error, Token};

fn buffer<'a>(tokens: &'a [Token<'a>]) -> Content<'a> {
    from_tokens(tokens).unwrap()
}

#[test]
fn buffering_keeps_borrows_and_copies_the_rest() {
    let cases = [
        (Token::BorrowedStr("s"), Content::Str("s")),
        (Token::Str("s"), Content::String("s".to_owned())),
        (Token::String("s"), Content::String("s".to_owned())),
        (Token::BorrowedBytes(b"b"), Content::Bytes(b"b")),
        (Token::Bytes(b"b"), Content::ByteBuf(b"b".to_vec())),
        (Token::I16(-1), Content::I16(-1)),
        // 128-bit integers are 64-bit ones when they fit.
        (Token::U128(7), Content::U64(7)),
        (Token::I128(-7), Content::I64(-7)),
        (Token::U128(u128::MAX), Content::U128(u128::MAX)),
        (Token::I128(i128::MIN), Content::I128(i128::MIN)),
        (Token::UnitStruct { name: "U" }, Content::Unit),
        (Token::None, Content::None),
    ];
    for (token, content) in cases {
        let tokens = [token];
        assert_eq!(buffer(&tokens), content);
    }
    assert_eq!(
        buffer(&[Token::NewtypeStruct { name: "N" }, Token::Some, Token::U8(1)]),
        Content::Newtype(Box::new(Content::Some(Box::new(Content::U8(1))))),
    );
    // Entries keep their order and duplicate keys.
    assert_eq!(
        buffer(&[Token::Map { len: None }, Token::U8(2), Token::Unit, Token::U8(2), Token::Unit, Token::MapEnd]),
        Content::Map(vec![(Content::U8(2), Content::Unit), (Content::U8(2), Content::Unit)]),
    );
    let err = from_tokens::<Content>(&[Token::UnitVariant { name: "E", index: 0, variant: "A" }]);
    assert_eq!(err.unwrap_err().message(), "untagged and internally tagged enums do not support enum input");
}

#[test]
fn as_str_reads_text_and_utf8_bytes() {
    assert_eq!(Content::Str("a").as_str(), Some("a"));
    assert_eq!(Content::ByteBuf(b"b".to_vec()).as_str(), Some("b"));
    assert_eq!(Content::Bytes(b"\xff").as_str(), None);
    assert_eq!(Content::U8(1).as_str(), None);
}

fn owned<'de, T: Deserialize<'de>>(content: Content<'de>) -> Result<T, String> {
    T::deserialize(ContentDeserializer::<Error>::new(content)).map_err(|e| e.message().to_owned())
}

fn by_ref<'de, T: Deserialize<'de>>(content: &Content<'de>) -> Result<T, String> {
    T::deserialize(ContentRefDeserializer::<Error>::new(content)).map_err(|e| e.message().to_owned())
}

#[test]
fn options_and_units() {
    let some = Content::Some(Box::new(Content::U8(1)));
    assert_eq!(owned::<Option<u8>>(some.clone()), Ok(Some(1)));
    assert_eq!(by_ref::<Option<u8>>(&some), Ok(Some(1)));
    assert_eq!(owned::<Option<u8>>(Content::Unit), Ok(None));
    // A value that is not an option reads as present.
    assert_eq!(owned::<Option<u8>>(Content::U8(2)), Ok(Some(2)));
    // An empty map reads as unit, other maps do not.
    assert_eq!(owned::<()>(Content::Map(vec![])), Ok(()));
    assert_eq!(
        by_ref::<()>(&Content::Map(vec![(Content::Unit, Content::Unit)])),
        Err("invalid type: map, expected unit".to_owned())
    );
    assert_eq!(owned::<IgnoredAny>(Content::Seq(vec![Content::Unit])), Ok(IgnoredAny));
}

#[test]
fn sequences_and_maps_must_be_read_whole() {
    let seq = Content::Seq(vec![Content::U8(1), Content::U8(2), Content::U8(3)]);
    assert_eq!(owned::<(u8, u8, u8)>(seq.clone()), Ok((1, 2, 3)));
    assert_eq!(by_ref::<(u8, u8)>(&seq), Err("invalid length 3, expected 2 elements in sequence".to_owned()));
    assert_eq!(owned::<(u8,)>(seq), Err("invalid length 3, expected 1 element in sequence".to_owned()));
    let map = Content::Map(vec![(Content::Str("a"), Content::U8(1))]);
    assert_eq!(by_ref::<BTreeMap<String, u8>>(&map), Ok(BTreeMap::from([("a".to_owned(), 1)])));
}

#[test]
fn borrowed_replay_lends_buffered_strings_for_the_call_only() {
    assert_eq!(by_ref::<&str>(&Content::Str("a")), Ok("a"));
    assert_eq!(
        by_ref::<&str>(&Content::String("a".to_owned())),
        Err("invalid type: string \"a\", expected a borrowed string".to_owned())
    );
    assert_eq!(by_ref::<String>(&Content::String("a".to_owned())), Ok("a".to_owned()));
}

/// Externally tagged, read from content.
#[derive(vorle::Deserialize, Debug, PartialEq)]
enum E {
    U,
    N(u8),
}

#[test]
fn enums_from_a_string_or_a_single_entry_map() {
    let entry = |key: &'static str, value| Content::Map(vec![(Content::Str(key), value)]);
    assert_eq!(owned::<E>(Content::Str("U")), Ok(E::U));
    assert_eq!(owned::<E>(entry("U", Content::Unit)), Ok(E::U));
    assert_eq!(by_ref::<E>(&entry("N", Content::U8(1))), Ok(E::N(1)));
    let cases = [
        (Content::Str("N"), "invalid type: unit variant, expected newtype variant"),
        (entry("U", Content::U8(1)), "invalid type: integer `1`, expected unit variant"),
        (Content::Map(vec![]), "invalid value: map, expected map with a single key"),
        (Content::U8(0), "invalid type: integer `0`, expected string or map"),
    ];
    for (content, message) in cases {
        assert_eq!(owned::<E>(content), Err(message.to_owned()));
    }
}
