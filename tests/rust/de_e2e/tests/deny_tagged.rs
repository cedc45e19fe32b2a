//! `deny_unknown_fields` beside a tag: an internally tagged struct's own
//! tag key is no unknown field, and an internally tagged unit variant denies
//! the keys its content holds.
#![deny(warnings)]

mod entries;

use entries::map;

use std::collections::BTreeMap;
use vorle::{Deserialize, Serialize};
use vorle_test::{assert_de_tokens, assert_de_tokens_error, assert_tokens, Token};

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(tag = "type", deny_unknown_fields)]
struct Ping {
    id: u8,
}

#[test]
fn the_tag_key_of_a_struct_is_passed_over() {
    assert_tokens(
        &Ping { id: 1 },
        &[
            Token::Struct { name: "Ping", len: 2 },
            Token::Field("type"),
            Token::Str("Ping"),
            Token::Field("id"),
            Token::U8(1),
            Token::StructEnd,
        ],
    );
    // Anywhere in the map, as bytes of the same text too, and whatever its
    // value is.
    let (tag, bytes, id) = (
        [Token::Str("type"), Token::Str("Ping")],
        [Token::BorrowedBytes(b"type"), Token::Seq { len: None }, Token::U8(7), Token::SeqEnd],
        [Token::Str("id"), Token::U8(1)],
    );
    for entries in [[&id[..], &tag].concat(), [&bytes[..], &id].concat(), [&id[..], &bytes, &tag].concat()] {
        assert_de_tokens(&Ping { id: 1 }, &map(&entries));
    }
    // Other keys are still unknown, and the tag is not listed as expected.
    for key in [Token::Str("zz"), Token::Bytes(b"zz")] {
        assert_de_tokens_error::<Ping>(
            &map(&[tag[0], tag[1], key, Token::U8(0), id[0], id[1]]),
            "unknown field `zz`, expected `id`",
        );
    }
}

/// A field of the tag's name is read as the field, before the tag is
/// passed over.
#[derive(Deserialize, Debug, PartialEq)]
#[vorle(tag = "type", deny_unknown_fields)]
struct Kinded {
    #[vorle(rename = "type")]
    kind: String,
}

#[test]
fn a_field_named_like_the_tag_wins() {
    assert_de_tokens(&Kinded { kind: "k".to_owned() }, &map(&[Token::Bytes(b"type"), Token::Str("k")]));
    assert_de_tokens_error::<Kinded>(
        &map(&[Token::Str("type"), Token::Str("Kinded"), Token::Str("type"), Token::Str("k")]),
        "duplicate field `type`",
    );
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(tag = "type", deny_unknown_fields)]
struct Pong {}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(tag = "type", deny_unknown_fields)]
struct Quiet {
    #[vorle(skip_deserializing)]
    n: u8,
}

#[test]
fn a_struct_reading_no_field_passes_over_its_tag_only() {
    assert_tokens(&Pong {}, &[Token::Struct { name: "Pong", len: 1 }, Token::Field("type"), Token::Str("Pong"), Token::StructEnd]);
    assert_de_tokens(&Quiet { n: 0 }, &map(&[Token::Str("type"), Token::Str("Quiet")]));
    let tag = [Token::Str("type"), Token::Str("Pong")];
    let cases: [(Token<'static>, &str); 3] = [
        (Token::Str("n"), "unknown field `n`, there are no fields"),
        (Token::Bytes(b"n"), "unknown field `n`, there are no fields"),
        (Token::U64(0), "invalid value: integer `0`, expected field index 0 <= i < 0"),
    ];
    for (key, message) in cases {
        assert_de_tokens_error::<Pong>(&map(&[tag[0], tag[1], key, Token::U8(0)]), message);
        assert_de_tokens_error::<Quiet>(&map(&[key, Token::U8(0), tag[0], tag[1]]), message);
    }
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Extra {
    x: u8,
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(tag = "type", deny_unknown_fields)]
struct Framed {
    id: u8,
    #[vorle(flatten)]
    extra: Extra,
}

/// The tag is passed over before the flattened fields are offered the
/// entries: a catch-all map does not see it.
#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(tag = "type", deny_unknown_fields)]
struct CatchAll {
    id: u8,
    #[vorle(flatten)]
    rest: BTreeMap<String, u8>,
}

#[test]
fn flattened_fields_do_not_see_the_tag() {
    let framed = Framed { id: 1, extra: Extra { x: 2 } };
    let entries = [Token::Str("id"), Token::U8(1), Token::Str("x"), Token::U8(2)];
    assert_tokens(&framed, &map(&[&[Token::Str("type"), Token::Str("Framed")][..], &entries].concat()));
    assert_de_tokens(&framed, &map(&[&entries[..], &[Token::Bytes(b"type"), Token::Str("Framed")]].concat()));
    assert_de_tokens_error::<Framed>(
        &map(&[&entries[..], &[Token::Str("type"), Token::Str("Framed"), Token::Str("zz"), Token::U8(0)]].concat()),
        "unknown field `zz`",
    );
    assert_tokens(
        &CatchAll { id: 1, rest: BTreeMap::from([("z".to_owned(), 3)]) },
        &map(&[Token::Str("type"), Token::Str("CatchAll"), Token::Str("id"), Token::U8(1), Token::Str("z"), Token::U8(3)]),
    );
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(tag = "t", deny_unknown_fields)]
enum Shape {
    Dot,
    Rect { w: u8 },
    Blank(#[vorle(skip)] u8),
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(tag = "t")]
enum LooseShape {
    Dot,
    Blank(#[vorle(skip_deserializing)] u8),
}

#[test]
fn a_unit_variant_denies_the_keys_beside_its_tag() {
    assert_tokens(&Shape::Dot, &[Token::Struct { name: "Shape", len: 1 }, Token::Field("t"), Token::Str("Dot"), Token::StructEnd]);
    assert_tokens(&Shape::Blank(0), &[Token::Struct { name: "Shape", len: 1 }, Token::Field("t"), Token::Str("Blank"), Token::StructEnd]);
    assert_de_tokens(&Shape::Rect { w: 1 }, &map(&[Token::Str("w"), Token::U8(1), Token::Str("t"), Token::Str("Rect")]));
    // A key fails as it would in a struct without fields.
    let cases: [(Token<'static>, &str); 4] = [
        (Token::Str("x"), "unknown field `x`, there are no fields"),
        (Token::Bytes(b"x"), "unknown field `x`, there are no fields"),
        (Token::U8(3), "invalid value: integer `3`, expected field index 0 <= i < 0"),
        (Token::Bool(true), "invalid type: boolean `true`, expected field identifier"),
    ];
    for variant in ["Dot", "Blank"] {
        let tag = [Token::Str("t"), Token::Str(variant)];
        for (key, message) in cases {
            assert_de_tokens_error::<Shape>(&map(&[tag[0], tag[1], key, Token::U8(0)]), message);
            assert_de_tokens_error::<Shape>(&map(&[key, Token::U8(0), tag[0], tag[1]]), message);
        }
    }
    // A sequence gives the tag first and the rest is passed over.
    assert_de_tokens(&Shape::Dot, &[Token::Seq { len: None }, Token::Str("Dot"), Token::U8(0), Token::SeqEnd]);
    // Without `deny_unknown_fields` other keys are passed over.
    for (value, variant) in [(LooseShape::Dot, "Dot"), (LooseShape::Blank(0), "Blank")] {
        assert_de_tokens(&value, &map(&[Token::Str("t"), Token::Str(variant), Token::Str("x"), Token::U8(0)]));
    }
}
