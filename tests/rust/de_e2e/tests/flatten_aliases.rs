//! Aliases inside flattened structs and enums: the flattened reader picks
//! entries by every accepted name, while formats still get only the main
//! names in `FIELDS` and `VARIANTS`.
#![deny(warnings)]

mod entries;

use entries::map;

use std::collections::BTreeMap;

use vorle::Deserialize;
use vorle_test::{assert_de_tokens, assert_de_tokens_error, from_tokens_recorded, Call, Token};

#[derive(Deserialize, Debug, PartialEq)]
struct Meta {
    #[vorle(default, alias = "desc")]
    description: String,
}

#[derive(Deserialize, Debug, PartialEq)]
struct Flat {
    id: u8,
    #[vorle(flatten)]
    meta: Meta,
}

/// `Meta` takes `desc`, so the map, reading `u8`, never sees its text.
#[derive(Deserialize, Debug, PartialEq)]
struct BesideMap {
    id: u8,
    #[vorle(flatten)]
    meta: Meta,
    #[vorle(flatten)]
    rest: BTreeMap<String, u8>,
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(deny_unknown_fields)]
struct Strict {
    id: u8,
    #[vorle(flatten)]
    meta: Meta,
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(tag = "t")]
enum Tagged {
    V {
        id: u8,
        #[vorle(flatten)]
        meta: Meta,
    },
}

fn meta(text: &str) -> Meta {
    Meta { description: text.to_owned() }
}

#[test]
fn a_field_alias_is_found_in_flattened_data() {
    let with_desc = map(&[Token::Str("id"), Token::U8(1), Token::Str("desc"), Token::Str("x")]);
    assert_de_tokens(&meta("x"), &map(&[Token::Str("desc"), Token::Str("x")]));
    assert_de_tokens(&Flat { id: 1, meta: meta("x") }, &with_desc);
    assert_de_tokens(&Strict { id: 1, meta: meta("x") }, &with_desc);
    assert_de_tokens(
        &BesideMap { id: 1, meta: meta("x"), rest: [("k".to_owned(), 2)].into_iter().collect() },
        &map(&[Token::Str("id"), Token::U8(1), Token::Str("desc"), Token::Str("x"), Token::Str("k"), Token::U8(2)]),
    );
    assert_de_tokens(
        &Tagged::V { id: 1, meta: meta("x") },
        &map(&[Token::Str("t"), Token::Str("V"), Token::Str("id"), Token::U8(1), Token::Str("desc"), Token::Str("x")]),
    );
    assert_de_tokens_error::<Strict>(
        &map(&[Token::Str("id"), Token::U8(1), Token::Str("desc"), Token::Str("x"), Token::Str("zz"), Token::U8(0)]),
        "unknown field `zz`",
    );
}

#[test]
fn an_alias_given_with_the_main_name_is_a_duplicate() {
    let both = [Token::Str("desc"), Token::Str("x"), Token::Str("description"), Token::Str("y")];
    assert_de_tokens_error::<Meta>(&map(&both), "duplicate field `description`");
    let mut flat = vec![Token::Str("id"), Token::U8(1)];
    flat.extend_from_slice(&both);
    assert_de_tokens_error::<Flat>(&map(&flat), "duplicate field `description`");
}

#[derive(Deserialize, Debug, PartialEq)]
enum Shape {
    #[vorle(alias = "circ")]
    Circle(u8),
    Square(u8),
}

#[derive(Deserialize, Debug, PartialEq)]
struct Shaped {
    id: u8,
    #[vorle(flatten)]
    shape: Shape,
}

#[test]
fn a_variant_alias_is_found_in_flattened_data() {
    assert_de_tokens(&Shape::Circle(1), &[Token::NewtypeVariant { name: "Shape", index: 0, variant: "circ" }, Token::U8(1)]);
    assert_de_tokens(
        &Shaped { id: 1, shape: Shape::Circle(2) },
        &map(&[Token::Str("id"), Token::U8(1), Token::Str("circ"), Token::U8(2)]),
    );
    assert_de_tokens(
        &Shaped { id: 1, shape: Shape::Square(2) },
        &map(&[Token::Str("Square"), Token::U8(2), Token::Str("id"), Token::U8(1)]),
    );
    assert_de_tokens_error::<Shaped>(
        &map(&[Token::Str("id"), Token::U8(1), Token::Str("round"), Token::U8(2)]),
        "no variant of enum Shape found in flattened data",
    );
}

#[test]
fn formats_get_the_main_names_only() {
    let (read, calls) = from_tokens_recorded::<Meta>(&[
        Token::Struct { name: "Meta", len: 1 },
        Token::Str("desc"),
        Token::Str("x"),
        Token::StructEnd,
    ]);
    assert_eq!(read.unwrap(), meta("x"));
    assert_eq!(calls[0], Call::Struct { name: "Meta", fields: &["description"] });

    let (read, calls) =
        from_tokens_recorded::<Shape>(&[Token::NewtypeVariant { name: "Shape", index: 0, variant: "circ" }, Token::U8(1)]);
    assert_eq!(read.unwrap(), Shape::Circle(1));
    assert_eq!(calls[0], Call::Enum { name: "Shape", variants: &["Circle", "Square"] });
}
