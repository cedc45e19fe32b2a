//! An adjacently tagged enum: the tag and content keys in either order,
//! other keys skipped, and the sequence form.

use vorle::de::DeserializeSeed;
use vorle::private::de::{TagOrContentField, TagOrContentFieldVisitor};
use vorle::{Deserialize, Serialize};
use vorle_test::{assert_de_tokens, assert_de_tokens_error, assert_tokens, Deserializer, Token};

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(tag = "t", content = "c")]
enum Adj {
    Unit,
    New(u8),
    Tup(u8, u8),
}

#[test]
fn every_variant_round_trips() {
    let tag = |index, variant| [Token::Field("t"), Token::UnitVariant { name: "Adj", index, variant }];
    assert_tokens(
        &Adj::Unit,
        &[&[Token::Struct { name: "Adj", len: 1 }][..], &tag(0, "Unit"), &[Token::StructEnd]].concat(),
    );
    assert_tokens(
        &Adj::New(1),
        &[
            &[Token::Struct { name: "Adj", len: 2 }][..],
            &tag(1, "New"),
            &[Token::Field("c"), Token::U8(1), Token::StructEnd],
        ]
        .concat(),
    );
    assert_tokens(
        &Adj::Tup(1, 2),
        &[
            &[Token::Struct { name: "Adj", len: 2 }][..],
            &tag(2, "Tup"),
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
