//! Flattened fields: read from the entries the struct's own fields did not
//! take, and the leftovers denied on request.
#![deny(warnings)]

mod entries;

use entries::map;

use std::collections::BTreeMap;

use vorle::{Deserialize, Deserializer, Serialize};
use vorle_test::{assert_de_tokens, assert_de_tokens_error, assert_tokens, from_tokens_recorded, Call, Token};

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Inner {
    b: u8,
    c: Option<u8>,
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Outer {
    a: u8,
    #[vorle(flatten)]
    inner: Inner,
    #[vorle(flatten)]
    rest: BTreeMap<String, u32>,
}

fn rest(entries: &[(&str, u32)]) -> BTreeMap<String, u32> {
    entries.iter().map(|&(k, v)| (k.to_owned(), v)).collect()
}

#[test]
fn nested_struct_and_catch_all() {
    assert_tokens(
        &Outer { a: 1, inner: Inner { b: 2, c: Some(3) }, rest: rest(&[("x", 4)]) },
        &[
            Token::Map { len: None },
            Token::Str("a"),
            Token::U8(1),
            Token::Str("b"),
            Token::U8(2),
            Token::Str("c"),
            Token::Some,
            Token::U8(3),
            Token::Str("x"),
            Token::U32(4),
            Token::MapEnd,
        ],
    );
    // Any order; the nested struct takes its own keys, the map the rest, and
    // an absent `Option` inside is `None`.
    let tokens = map(&[
        Token::Str("y"),
        Token::U32(5),
        Token::Str("b"),
        Token::U8(2),
        Token::Str("a"),
        Token::U8(1),
        Token::Str("x"),
        Token::U32(4),
    ]);
    let (read, calls) = from_tokens_recorded::<Outer>(&tokens);
    assert_eq!(read.unwrap(), Outer { a: 1, inner: Inner { b: 2, c: None }, rest: rest(&[("x", 4), ("y", 5)]) });
    // Read as a map: the format is given no field list.
    assert_eq!(calls[0], Call::Plain("deserialize_map"));
    assert_de_tokens_error::<Outer>(&map(&[Token::Str("a"), Token::U8(1)]), "missing field `b`");
    assert_de_tokens_error::<Outer>(
        &map(&[Token::Str("a"), Token::U8(1), Token::Str("a"), Token::U8(1)]),
        "duplicate field `a`",
    );
    // No `visit_seq`.
    assert_de_tokens_error::<Outer>(
        &[Token::Seq { len: None }, Token::SeqEnd],
        "invalid type: sequence, expected struct Outer",
    );
}

#[derive(Deserialize, Debug, PartialEq)]
struct Two {
    #[vorle(flatten)]
    first: BTreeMap<String, u8>,
    #[vorle(flatten)]
    second: BTreeMap<String, u8>,
}

#[derive(Deserialize, Debug, PartialEq)]
struct Dropping {
    a: u8,
    #[vorle(flatten)]
    inner: Inner,
}

#[test]
fn maps_share_the_entries_structs_take_their_own() {
    // A map reads every entry left and takes none.
    let k: BTreeMap<String, u8> = [("k".to_owned(), 1)].into_iter().collect();
    assert_de_tokens(&Two { first: k.clone(), second: k }, &map(&[Token::Str("k"), Token::U8(1)]));
    // Without `deny_unknown_fields` what nobody takes is dropped.
    assert_de_tokens(
        &Dropping { a: 1, inner: Inner { b: 2, c: None } },
        &map(&[Token::Str("zz"), Token::Bool(true), Token::Str("a"), Token::U8(1), Token::Str("b"), Token::U8(2)]),
    );
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(deny_unknown_fields)]
struct Strict {
    a: u8,
    #[vorle(flatten)]
    inner: Inner,
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(deny_unknown_fields)]
struct StrictCatchAll {
    #[vorle(flatten)]
    inner: Inner,
    #[vorle(flatten)]
    rest: BTreeMap<u64, u8>,
}

#[test]
fn leftovers_are_denied_on_request() {
    assert_de_tokens(
        &Strict { a: 1, inner: Inner { b: 2, c: None } },
        &map(&[Token::Str("b"), Token::U8(2), Token::Str("a"), Token::U8(1)]),
    );
    // The first entry left over is reported, in input order.
    assert_de_tokens_error::<Strict>(
        &map(&[Token::Str("a"), Token::U8(1), Token::Str("zz"), Token::U8(0), Token::Str("b"), Token::U8(2), Token::Str("yy"), Token::U8(0)]),
        "unknown field `zz`",
    );
    assert_de_tokens_error::<Strict>(
        &map(&[Token::Str("a"), Token::U8(1), Token::Bytes(b"zz"), Token::U8(0), Token::Str("b"), Token::U8(2)]),
        "unknown field `zz`",
    );
    assert_de_tokens_error::<Strict>(
        &map(&[Token::U8(7), Token::U8(0), Token::Str("a"), Token::U8(1), Token::Str("b"), Token::U8(2)]),
        "unexpected map key",
    );
    // A catch-all takes every key, integers too, so nothing is left.
    assert_de_tokens(
        &StrictCatchAll { inner: Inner { b: 2, c: None }, rest: [(7, 0), (9, 1)].into_iter().collect() },
        &map(&[Token::U8(7), Token::U8(0), Token::Str("b"), Token::U8(2), Token::U64(9), Token::U8(1)]),
    );
    assert_de_tokens_error::<StrictCatchAll>(
        &map(&[Token::Str("b"), Token::U8(2), Token::Str("x"), Token::U8(1)]),
        "invalid value: string \"x\", expected u64",
    );
}

/// Every field is flattened and skipped: `__Field` still collects, and with
/// `deny_unknown_fields` any key is a leftover.
#[derive(Deserialize, Debug, PartialEq)]
#[vorle(deny_unknown_fields)]
struct NothingRead {
    #[vorle(flatten, skip_deserializing)]
    inner: Option<Inner>,
}

#[test]
fn nothing_read_while_flattening() {
    assert_de_tokens(&NothingRead { inner: None }, &map(&[]));
    assert_de_tokens_error::<NothingRead>(&map(&[Token::Str("b"), Token::U8(2)]), "unknown field `b`");
}

fn doubled<'de, D: Deserializer<'de>>(d: D) -> Result<BTreeMap<String, u8>, D::Error> {
    let map = BTreeMap::<String, u8>::deserialize(d)?;
    Ok(map.into_iter().map(|(k, v)| (k, v * 2)).collect())
}

#[derive(Deserialize, Debug, PartialEq)]
struct FlattenWith {
    a: u8,
    #[vorle(flatten, deserialize_with = "doubled")]
    rest: BTreeMap<String, u8>,
}

#[derive(Deserialize, Debug, PartialEq)]
struct Borrowing<'a> {
    #[vorle(borrow)]
    name: &'a str,
    #[vorle(flatten)]
    inner: Inner,
}

#[test]
fn flattened_field_with_a_function_and_with_borrows() {
    assert_de_tokens(
        &FlattenWith { a: 1, rest: [("x".to_owned(), 6)].into_iter().collect() },
        &map(&[Token::Str("x"), Token::U8(3), Token::Str("a"), Token::U8(1)]),
    );
    assert_de_tokens(
        &Borrowing { name: "n", inner: Inner { b: 1, c: Some(2) } },
        &map(&[Token::Str("name"), Token::BorrowedStr("n"), Token::Str("b"), Token::U8(1), Token::Str("c"), Token::Some, Token::U8(2)]),
    );
}
