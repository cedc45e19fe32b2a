//! Items of every shape with both derives. This crate is edition 2021 and
//! denies warnings: the derives' output must compile cleanly in it (the local
//! `try!` macro only parses because the derive crate is edition 2015).
#![deny(warnings)]
#![allow(dead_code)]

use std::marker::PhantomData;
use vorle::{Deserialize, Serialize};

#[derive(Serialize, Deserialize)]
pub struct Unit;

#[derive(Serialize, Deserialize)]
pub struct Newtype(pub u8);

#[derive(Serialize, Deserialize)]
struct Tuple(u8, String);

#[derive(Serialize, Deserialize)]
struct EmptyTuple();

#[derive(Serialize, Deserialize)]
struct EmptyBraced {}

/// Doc comments arrive as attributes.
#[derive(Serialize, Deserialize)]
#[vorle(rename = "renamed", deny_unknown_fields)]
pub(crate) struct Braced {
    #[vorle(rename = "A")]
    pub a: u8,
    pub(crate) b: Option<String>,
    #[vorle(skip)]
    c: Vec<u8>,
}

#[derive(Serialize, Deserialize)]
pub struct Generic<'a, 'b: 'a, T: Clone + 'a, U = u8, const N: usize = 3>
where
    T: Default,
    U: Copy,
{
    borrowed: &'a str,
    other: &'b str,
    items: Vec<T>,
    extra: Option<U>,
    array: [u8; N],
    marker: PhantomData<fn() -> T>,
}

#[derive(Serialize, Deserialize)]
pub struct TupleWhere<T>(T, (u8, T))
where
    T: Clone;

#[derive(Serialize, Deserialize)]
#[repr(u8)]
pub enum Discriminants {
    A = 1,
    B = 2 + 3,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "type", rename_all = "snake_case")]
enum Mixed<T> {
    UnitVariant,
    Newtype(T),
    Struct {
        #[vorle(default)]
        x: u8,
        y: T,
    },
}

#[derive(Serialize, Deserialize)]
#[vorle(untagged)]
enum Untagged {
    Tuple(u8, u8),
    Empty(),
    Braced {},
}

macro_rules! made_by_macro {
    ($vis:vis struct $name:ident { $($field:ident : $ty:ty),* }) => {
        #[derive(Serialize, Deserialize)]
        $vis struct $name { $($field: $ty),* }
    };
    (enum $name:ident<$t:ident> { $($variant:ident($ty:ty)),* }) => {
        #[derive(Serialize, Deserialize)]
        enum $name<$t> { $($variant($ty)),* }
    };
}

made_by_macro!(pub struct FromMacro { a: u8, b: Vec<String> });
made_by_macro!(struct PrivateFromMacro { x: Option<u8> });
made_by_macro!(enum EnumFromMacro<T> { A(T), B(Vec<T>) });
