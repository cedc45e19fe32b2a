//! Values of absent fields: the field's own default in both forms, the
//! container's, their precedence, and when the container default is made.
#![deny(warnings)]

mod entries;

use entries::map;

use std::cell::RefCell;

use vorle::{Deserialize, Deserializer};
use vorle_test::{assert_de_tokens, assert_de_tokens_error, Token};

thread_local! {
    /// What the functions below were called for, in order.
    static LOG: RefCell<Vec<&'static str>> = const { RefCell::new(Vec::new()) };
}

fn log(event: &'static str) {
    LOG.with(|l| l.borrow_mut().push(event));
}

fn take_log() -> Vec<&'static str> {
    LOG.with(|l| std::mem::take(&mut *l.borrow_mut()))
}

fn five() -> u8 {
    log("five");
    5
}

fn logged<'de, D: Deserializer<'de>>(d: D) -> Result<u8, D::Error> {
    log("read");
    u8::deserialize(d)
}

#[derive(Deserialize, Debug, PartialEq)]
struct FieldDefaults {
    #[vorle(default)]
    bare: u8,
    #[vorle(default = "five")]
    path: u8,
    plain: u8,
}

#[derive(Deserialize, Debug, PartialEq, Default)]
#[vorle(default)]
struct ContainerDefault {
    a: u8,
    b: String,
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(default = "Made::make")]
struct Made {
    #[vorle(deserialize_with = "logged")]
    a: u8,
    #[vorle(deserialize_with = "logged")]
    b: u8,
    /// The field's own default wins over the container's.
    #[vorle(default)]
    c: u8,
    #[vorle(default = "five")]
    d: u8,
    #[vorle(skip_deserializing)]
    e: u8,
}

impl Made {
    fn make() -> Made {
        log("container");
        Made { a: 10, b: 20, c: 30, d: 40, e: 50 }
    }
}

#[test]
fn field_defaults_in_both_forms() {
    take_log();
    assert_de_tokens(&FieldDefaults { bare: 0, path: 5, plain: 1 }, &map(&[Token::Str("plain"), Token::U8(1)]));
    assert_eq!(take_log(), ["five"]);
    // A present field's default function is not called.
    assert_de_tokens(
        &FieldDefaults { bare: 2, path: 3, plain: 1 },
        &map(&[Token::Str("path"), Token::U8(3), Token::Str("plain"), Token::U8(1), Token::Str("bare"), Token::U8(2)]),
    );
    assert_eq!(take_log(), Vec::<&str>::new());
    assert_de_tokens_error::<FieldDefaults>(&map(&[Token::Str("bare"), Token::U8(1)]), "missing field `plain`");
}

#[test]
fn container_default_fills_what_the_fields_do_not() {
    assert_de_tokens(&ContainerDefault { a: 0, b: "x".into() }, &map(&[Token::Str("b"), Token::Str("x")]));
    assert_de_tokens(&ContainerDefault::default(), &map(&[]));

    take_log();
    assert_de_tokens(&Made { a: 1, b: 20, c: 0, d: 5, e: 50 }, &map(&[Token::Str("a"), Token::U8(1)]));
    // Made once, after every value was read, and before the absent fields'
    // own defaults.
    assert_eq!(take_log(), ["read", "container", "five"]);
    assert_de_tokens(
        &Made { a: 1, b: 2, c: 3, d: 4, e: 50 },
        &map(&[
            Token::Str("a"),
            Token::U8(1),
            Token::Str("b"),
            Token::U8(2),
            Token::Str("c"),
            Token::U8(3),
            Token::Str("d"),
            Token::U8(4),
        ]),
    );
    // Also when nothing is absent.
    assert_eq!(take_log(), ["read", "read", "container"]);
}

#[test]
fn a_short_sequence_uses_only_the_fields_own_defaults() {
    // The container default is made for a sequence as well; the fields it
    // would fill are still required there.
    assert_de_tokens_error::<ContainerDefault>(
        &[Token::Seq { len: None }, Token::U8(1), Token::SeqEnd],
        "invalid length 1, expected struct ContainerDefault with 2 elements",
    );
    take_log();
    assert_de_tokens(
        &Made { a: 1, b: 2, c: 0, d: 5, e: 50 },
        &[Token::Seq { len: None }, Token::U8(1), Token::U8(2), Token::SeqEnd],
    );
    assert_eq!(take_log(), ["container", "read", "read", "five"]);
    assert_de_tokens_error::<Made>(
        &[Token::Seq { len: None }, Token::U8(1), Token::SeqEnd],
        "invalid length 1, expected struct Made with 4 elements",
    );
}

#[derive(Deserialize, Debug, PartialEq, Default)]
#[vorle(default)]
struct GenericDefault<T> {
    t: T,
    n: u8,
}

#[test]
fn generic_defaults() {
    assert_de_tokens(&GenericDefault { t: 0u32, n: 7 }, &map(&[Token::Str("n"), Token::U8(7)]));
}

fn decimal<'de, D: Deserializer<'de>>(d: D) -> Result<Option<u8>, D::Error> {
    let s = <&str>::deserialize(d)?;
    s.parse().map(Some).map_err(vorle::de::Error::custom)
}

#[derive(Deserialize, Debug, PartialEq)]
struct OptionalWith {
    /// Absent, a plain `Option` is `None`; one read by a function is missing.
    plain: Option<u8>,
    #[vorle(deserialize_with = "decimal")]
    with: Option<u8>,
}

#[test]
fn missing_fields_read_by_a_function_are_errors() {
    assert_de_tokens(
        &OptionalWith { plain: None, with: Some(4) },
        &map(&[Token::Str("with"), Token::BorrowedStr("4")]),
    );
    assert_de_tokens_error::<OptionalWith>(&map(&[Token::Str("plain"), Token::None]), "missing field `with`");
}
