//! The generics of the impl: inferred bounds, explicit `bound`s on the
//! container, fields and variants, defaults, lifetimes and const parameters.
#![deny(warnings)]

#[macro_use]
mod common;

use std::fmt::Display;
use std::marker::PhantomData;
use vorle::{Serialize, Serializer};
use vorle_test::Token;

/// Not `Serialize`: every item below must compile and serialize with it.
struct NotSer;

fn display<S: Serializer, T: Display>(v: &T, s: S) -> Result<S::Ok, S::Error> {
    s.serialize_str(&v.to_string())
}

fn unit<S: Serializer, T>(_: &T, s: S) -> Result<S::Ok, S::Error> {
    s.serialize_unit()
}

impl Display for NotSer {
    fn fmt(&self, f: &mut std::fmt::Formatter) -> std::fmt::Result {
        f.write_str("not ser")
    }
}

#[derive(Serialize)]
#[allow(dead_code)] // skipped fields are never read
struct OnlySkipped<T> {
    #[vorle(skip_serializing)]
    t: T,
    n: u8,
}

#[derive(Serialize)]
struct OnlyWith<T> {
    #[vorle(serialize_with = "unit")]
    t: T,
}

/// The field's own bound replaces the inferred one.
#[derive(Serialize)]
struct OwnBound<T> {
    #[vorle(bound = "T: Display", serialize_with = "display")]
    t: T,
}

#[derive(Serialize)]
struct OnlyPhantom<T> {
    p: PhantomData<T>,
}

#[derive(Serialize)]
#[allow(dead_code)]
enum Variants<T> {
    #[vorle(skip_serializing)]
    Skipped(T),
    #[vorle(serialize_with = "unit")]
    With(T),
    #[vorle(bound = "T: Display")]
    Bounded(#[vorle(serialize_with = "display")] T),
    Plain(u8),
}

/// The container's bound replaces all inference.
#[derive(Serialize)]
#[vorle(bound = "T: Display")]
struct ContainerBound<T> {
    #[vorle(serialize_with = "display")]
    t: T,
    #[vorle(skip_serializing)]
    u: PhantomData<T>,
}

#[test]
fn parameters_only_reached_by_functions_need_no_bound() {
    let s = |v| Token::Str(v);
    assert_ser_cases! {
        OnlySkipped { t: NotSer, n: 1 } => [Token::Struct { name: "OnlySkipped", len: 1 }, Token::Field("n"), Token::U8(1), Token::StructEnd],
        OnlyWith { t: NotSer } => [Token::Struct { name: "OnlyWith", len: 1 }, Token::Field("t"), Token::Unit, Token::StructEnd],
        OwnBound { t: NotSer } => [Token::Struct { name: "OwnBound", len: 1 }, Token::Field("t"), s("not ser"), Token::StructEnd],
        OnlyPhantom::<NotSer> { p: PhantomData } => [
            Token::Struct { name: "OnlyPhantom", len: 1 }, Token::Field("p"), Token::UnitStruct { name: "PhantomData" }, Token::StructEnd,
        ],
        Variants::<NotSer>::With(NotSer) => [Token::NewtypeVariant { name: "Variants", index: 1, variant: "With" }, Token::Unit],
        Variants::<NotSer>::Bounded(NotSer) => [Token::NewtypeVariant { name: "Variants", index: 2, variant: "Bounded" }, s("not ser")],
        Variants::<NotSer>::Plain(1) => [Token::NewtypeVariant { name: "Variants", index: 3, variant: "Plain" }, Token::U8(1)],
        ContainerBound { t: NotSer, u: PhantomData } => [
            Token::Struct { name: "ContainerBound", len: 1 }, Token::Field("t"), s("not ser"), Token::StructEnd,
        ],
    }
}

#[derive(Serialize)]
struct Defaults<T = u8, const N: usize = 2> {
    items: [T; N],
}

#[derive(Serialize)]
struct Array<const N: usize>([u8; N]);

#[derive(Serialize)]
struct Lifetimes<'a, 'b: 'a, T: 'a + ?Sized>
where
    T: Display,
{
    #[vorle(serialize_with = "display")]
    a: &'a T,
    b: &'b str,
}

#[test]
fn defaults_lifetimes_and_const_parameters() {
    let tuple = |len| Token::Tuple { len };
    assert_ser_cases! {
        Defaults { items: [1u8, 2] } => [
            Token::Struct { name: "Defaults", len: 1 }, Token::Field("items"), tuple(2), Token::U8(1), Token::U8(2), Token::TupleEnd, Token::StructEnd,
        ],
        Array([7]) => [Token::NewtypeStruct { name: "Array" }, tuple(1), Token::U8(7), Token::TupleEnd],
        Lifetimes::<str> { a: "x", b: "y" } => [
            Token::Struct { name: "Lifetimes", len: 2 }, Token::Field("a"), Token::Str("x"), Token::Field("b"), Token::Str("y"), Token::StructEnd,
        ],
    }
}
