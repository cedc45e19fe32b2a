//! The generics of the Deserialize impl: each item is read with a type
//! argument that has only the traits its fields need, so an inferred bound
//! too many does not compile.
#![deny(warnings)]

use std::marker::PhantomData;
use vorle::{Deserialize, Deserializer};
use vorle_test::{from_tokens, Token};

/// Neither Deserialize nor Default.
#[derive(Debug, PartialEq)]
struct Bare;

/// Default only.
#[derive(Debug, Default, PartialEq)]
struct OnlyDefault;

fn bare<'de, D: Deserializer<'de>>(d: D) -> Result<Bare, D::Error> {
    u8::deserialize(d).map(|_| Bare)
}

fn empty<'de, D: Deserializer<'de>, T>(d: D) -> Result<Vec<T>, D::Error> {
    u8::deserialize(d).map(|_| Vec::new())
}

#[derive(Deserialize, Debug, PartialEq)]
struct OnlyPhantom<U> {
    n: u8,
    p: PhantomData<U>,
}

#[derive(Deserialize, Debug, PartialEq)]
struct Skipped<T> {
    n: u8,
    #[vorle(skip_deserializing)]
    t: T,
}

#[derive(Deserialize, Debug, PartialEq)]
struct WithFunction<T> {
    #[vorle(deserialize_with = "empty")]
    t: Vec<T>,
}

/// The associated type is bounded, not the parameter.
#[derive(Deserialize)]
struct Assoc<I: Iterator> {
    item: I::Item,
}

/// The field's own bound replaces the inferred one.
#[derive(Deserialize, Debug, PartialEq)]
struct FieldBound<T> {
    #[vorle(bound(deserialize = "T: Default"), skip_deserializing)]
    t: T,
}

/// The container's bound replaces every inferred one.
#[derive(Deserialize, Debug, PartialEq)]
#[vorle(bound(deserialize = ""))]
struct ContainerBound<T> {
    #[vorle(deserialize_with = "empty")]
    t: Vec<T>,
    #[vorle(deserialize_with = "bare")]
    b: Bare,
}

/// A field default adds `Default` to the Deserialize bound.
#[derive(Deserialize, Debug, PartialEq)]
struct FieldDefault<D> {
    #[vorle(default)]
    d: D,
}

/// A bare container default bounds the item itself.
#[derive(Deserialize, Debug, Default, PartialEq)]
#[vorle(default)]
struct ContainerDefault<T> {
    t: Option<T>,
    n: u8,
}

#[test]
fn each_item_needs_only_what_its_fields_use() {
    let map = |fields: &[Token<'static>]| {
        let mut tokens = vec![Token::Map { len: None }];
        tokens.extend_from_slice(fields);
        tokens.push(Token::MapEnd);
        tokens
    };
    let n = map(&[Token::Str("n"), Token::U8(1)]);
    let phantom = map(&[Token::Str("n"), Token::U8(1), Token::Str("p"), Token::Unit]);
    assert_eq!(from_tokens::<OnlyPhantom<Bare>>(&phantom).unwrap(), OnlyPhantom { n: 1, p: PhantomData });
    assert_eq!(from_tokens::<Skipped<OnlyDefault>>(&n).unwrap(), Skipped { n: 1, t: OnlyDefault });
    assert_eq!(from_tokens::<FieldDefault<u8>>(&map(&[])).unwrap(), FieldDefault { d: 0 });
    let t = map(&[Token::Str("t"), Token::U8(0)]);
    assert_eq!(from_tokens::<WithFunction<Bare>>(&t).unwrap(), WithFunction { t: Vec::new() });
    let item = map(&[Token::Str("item"), Token::U8(7)]);
    assert_eq!(from_tokens::<Assoc<std::vec::IntoIter<u8>>>(&item).unwrap().item, 7);
    assert_eq!(from_tokens::<FieldBound<OnlyDefault>>(&map(&[])).unwrap(), FieldBound { t: OnlyDefault });
    let both = map(&[Token::Str("t"), Token::U8(0), Token::Str("b"), Token::U8(2)]);
    assert_eq!(from_tokens::<ContainerBound<Bare>>(&both).unwrap(), ContainerBound { t: Vec::new(), b: Bare });
    assert_eq!(from_tokens::<ContainerDefault<u8>>(&n).unwrap(), ContainerDefault { t: None, n: 1 });
}
