//! An internally tagged enum: the tag is taken out by `TaggedContentVisitor`
//! and each variant reads the rest.

use std::collections::BTreeMap;
use std::marker::PhantomData;
use vorle::{Deserialize, Serialize};
use vorle_test::{assert_de_tokens, assert_de_tokens_error, assert_tokens, Serializer, Token};

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(tag = "t")]
enum In {
    Unit,
    Map(BTreeMap<String, u8>),
    Empty(PhantomData<u8>),
    Named { x: u8 },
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
