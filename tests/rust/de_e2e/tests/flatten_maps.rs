//! Flattened maps read every entry left and take none, so the flattened
//! fields after them still get their keys; with `deny_unknown_fields` an
//! entry is unknown only when no reader kept it.
#![deny(warnings)]

mod entries;
mod prefixed;

use entries::map;
use prefixed::{entries, ext, slash};

use std::collections::BTreeMap;

use vorle::Deserialize;
use vorle_test::{assert_de_tokens, assert_de_tokens_error, Token};

#[derive(Deserialize, Debug, PartialEq)]
struct Paths {
    #[vorle(flatten, deserialize_with = "slash")]
    paths: BTreeMap<String, u8>,
    #[vorle(flatten, deserialize_with = "ext")]
    extensions: BTreeMap<String, u8>,
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(deny_unknown_fields)]
struct StrictPaths {
    #[vorle(flatten, deserialize_with = "slash")]
    paths: BTreeMap<String, u8>,
    #[vorle(flatten, deserialize_with = "ext")]
    extensions: BTreeMap<String, u8>,
}

#[test]
fn filtering_maps_each_get_their_keys() {
    let paths = |p: &[(&str, u8)], e: &[(&str, u8)]| Paths { paths: entries(p), extensions: entries(e) };
    assert_de_tokens(
        &paths(&[("/a", 1)], &[("x-b", 2)]),
        &map(&[Token::Str("/a"), Token::U8(1), Token::Str("x-b"), Token::U8(2)]),
    );
    // What neither keeps is dropped without `deny_unknown_fields`.
    assert_de_tokens(
        &paths(&[("/a", 1)], &[("x-b", 2)]),
        &map(&[Token::Str("x-b"), Token::U8(2), Token::Str("zz"), Token::Str("any"), Token::Str("/a"), Token::U8(1)]),
    );
}

#[test]
fn with_deny_unknown_fields_a_key_nobody_kept_is_unknown() {
    assert_de_tokens(
        &StrictPaths { paths: entries(&[("/a", 1)]), extensions: entries(&[("x-b", 2)]) },
        &map(&[Token::Str("/a"), Token::U8(1), Token::Str("x-b"), Token::U8(2)]),
    );
    // Both maps read `zz` and ignore it.
    assert_de_tokens_error::<StrictPaths>(
        &map(&[Token::Str("/a"), Token::U8(1), Token::Str("zz"), Token::U8(3), Token::Str("x-b"), Token::U8(2)]),
        "unknown field `zz`",
    );
}

/// A catch-all after a filter sees the filter's keys too, and keeps every
/// entry.
#[derive(Deserialize, Debug, PartialEq)]
#[vorle(deny_unknown_fields)]
struct FilterThenCatchAll {
    #[vorle(flatten, deserialize_with = "ext")]
    extensions: BTreeMap<String, u8>,
    #[vorle(flatten)]
    rest: BTreeMap<String, u8>,
}

#[test]
fn a_catch_all_keeps_everything_under_deny_unknown_fields() {
    assert_de_tokens(
        &FilterThenCatchAll { extensions: entries(&[("x-b", 2)]), rest: entries(&[("x-b", 2), ("zz", 3)]) },
        &map(&[Token::Str("x-b"), Token::U8(2), Token::Str("zz"), Token::U8(3)]),
    );
}

#[derive(Deserialize, Debug, PartialEq)]
struct Data {
    #[vorle(default)]
    nullable: bool,
    #[vorle(flatten, deserialize_with = "ext")]
    extensions: BTreeMap<String, u8>,
}

#[derive(Deserialize, Debug, PartialEq)]
struct Kind {
    #[vorle(rename = "type")]
    typ: Option<String>,
}

/// `Data` has a flattened field of its own, so it reads itself as a map and
/// takes nothing: `Kind` after it still finds `type`.
#[derive(Deserialize, Debug, PartialEq)]
struct Schema {
    #[vorle(flatten)]
    data: Data,
    #[vorle(flatten)]
    kind: Kind,
}

#[test]
fn a_nested_flatten_leaves_the_keys_of_the_fields_after_it() {
    assert_de_tokens(
        &Schema {
            data: Data { nullable: true, extensions: entries(&[("x-c", 3)]) },
            kind: Kind { typ: Some("string".to_owned()) },
        },
        &map(&[Token::Str("nullable"), Token::Bool(true), Token::Str("type"), Token::Str("string"), Token::Str("x-c"), Token::U8(3)]),
    );
}

#[derive(Deserialize, Debug, PartialEq)]
struct Inner {
    b: u8,
}

#[derive(Deserialize, Debug, PartialEq)]
struct MapThenStruct {
    #[vorle(flatten)]
    rest: BTreeMap<String, u8>,
    #[vorle(flatten)]
    inner: Inner,
}

#[test]
fn a_struct_after_a_map_still_gets_its_keys() {
    assert_de_tokens(
        &MapThenStruct { rest: entries(&[("b", 1), ("k", 2)]), inner: Inner { b: 1 } },
        &map(&[Token::Str("k"), Token::U8(2), Token::Str("b"), Token::U8(1)]),
    );
}
