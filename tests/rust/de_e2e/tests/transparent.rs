//! `transparent`: the value is read as its one field's, the other fields
//! take their defaults.
#![deny(warnings)]

use std::cell::Cell;
use std::marker::PhantomData;

use vorle::{Deserialize, Deserializer, Serialize};
use vorle_test::{assert_de_tokens, assert_de_tokens_error, assert_tokens, Token};

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(transparent)]
struct W(u32);

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(transparent)]
struct Generic<T>(T);

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(transparent)]
struct Borrowed<'a>(&'a str);

/// The skipped field gets its type's default, the marker `PhantomData`.
#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorle(transparent)]
struct Braced<T> {
    value: T,
    #[vorle(skip)]
    cache: u8,
    marker: PhantomData<T>,
}

fn seven() -> u8 {
    7
}

/// A field's own default, in both forms.
#[derive(Deserialize, Debug, PartialEq)]
#[vorle(transparent)]
struct FieldDefaults {
    #[vorle(skip_deserializing, default = "seven")]
    by_path: u8,
    value: u8,
    #[vorle(default)]
    bare: Option<u8>,
}

fn doubled<'de, D: Deserializer<'de>>(d: D) -> Result<u32, D::Error> {
    u32::deserialize(d).map(|n| n * 2)
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(transparent)]
struct With {
    #[vorle(deserialize_with = "doubled")]
    value: u32,
}

#[test]
fn reads_the_value_as_its_field() {
    assert_tokens(&W(5), &[Token::U32(5)]);
    assert_tokens(&Generic(String::from("x")), &[Token::Str("x")]);
    assert_tokens(&Braced { value: 3u8, cache: 0, marker: PhantomData }, &[Token::U8(3)]);
    assert_de_tokens(&FieldDefaults { by_path: 7, value: 1, bare: None }, &[Token::U8(1)]);
    assert_de_tokens(&With { value: 10 }, &[Token::U32(5)]);
}

#[test]
fn borrows_what_its_field_borrows() {
    let tokens = [Token::BorrowedStr("in")];
    let read: Borrowed = vorle_test::from_tokens(&tokens).unwrap();
    assert_eq!(read, Borrowed("in"));
    assert_de_tokens_error::<Borrowed>(&[Token::Str("in")], "invalid type: string \"in\", expected a borrowed string");
}

#[test]
fn errors_are_the_fields() {
    assert_de_tokens_error::<W>(&[Token::Str("x")], "invalid type: string \"x\", expected u32");
    assert_de_tokens_error::<With>(&[Token::Bool(true)], "invalid type: boolean `true`, expected u32");
}

thread_local! {
    static DEFAULTS_MADE: Cell<usize> = Cell::new(0);
}

/// A skipped field has no default of its own when the container has one:
/// it takes the container default's, made once per value.
#[derive(Deserialize, Debug, PartialEq)]
#[vorle(transparent, default)]
struct ContainerDefault<T> {
    #[vorle(skip)]
    before: u8,
    value: u8,
    #[vorle(skip_deserializing)]
    after: String,
    marker: PhantomData<T>,
}

impl<T> Default for ContainerDefault<T> {
    fn default() -> Self {
        ContainerDefault { before: 1, value: 0, after: String::from("after"), marker: PhantomData }
    }
}

fn counted() -> ContainerPath {
    DEFAULTS_MADE.with(|n| n.set(n.get() + 1));
    ContainerPath { before: 2, value: 0, after: 3 }
}

#[derive(Deserialize, Debug, PartialEq)]
#[vorle(transparent, default = "counted")]
struct ContainerPath {
    #[vorle(skip)]
    before: u8,
    value: u8,
    #[vorle(skip)]
    after: u8,
}

#[test]
fn skipped_fields_take_the_container_default() {
    assert_de_tokens(
        &ContainerDefault::<()> { before: 1, value: 9, after: String::from("after"), marker: PhantomData },
        &[Token::U8(9)],
    );
    DEFAULTS_MADE.with(|n| n.set(0));
    assert_de_tokens(&ContainerPath { before: 2, value: 9, after: 3 }, &[Token::U8(9)]);
    assert_eq!(DEFAULTS_MADE.with(Cell::get), 1);
    // Not made when the field cannot be read.
    DEFAULTS_MADE.with(|n| n.set(0));
    assert_de_tokens_error::<ContainerPath>(&[Token::Unit], "invalid type: unit value, expected u8");
    assert_eq!(DEFAULTS_MADE.with(Cell::get), 0);
}

mod other {
    pub struct Wrap {
        pub value: u8,
        pub note: &'static str,
    }

    impl Wrap {
        pub fn value(&self) -> u8 {
            self.value
        }
    }
}

fn note() -> &'static str {
    "defaulted"
}

/// With `remote` the remote type is built directly, getters or not.
#[derive(Serialize, Deserialize)]
#[vorle(remote = "other::Wrap", transparent)]
#[allow(dead_code)] // the mirror is never built
struct WrapDef {
    #[vorle(getter = "other::Wrap::value")]
    value: u8,
    #[vorle(skip, default = "note")]
    note: &'static str,
}

#[test]
fn remote_mirror_builds_the_remote_type() {
    let tokens = [Token::U8(4)];
    let wrap = WrapDef::deserialize(&mut vorle_test::Deserializer::new(&tokens)).unwrap();
    assert_eq!((wrap.value, wrap.note), (4, "defaulted"));
    let mut ser = vorle_test::Serializer::new(&tokens);
    WrapDef::serialize(&wrap, &mut ser).unwrap();
    assert!(ser.remaining().is_empty());
}
