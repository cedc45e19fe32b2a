//! One item per fragment kind, made by a macro, deriving both traits; the
//! calls they make show that every fragment was read where it stands.
#![deny(warnings)]

use std::marker::PhantomData;

use vorle::{Deserialize, Serialize};
use vorle_test::{assert_de_tokens, assert_tokens, Token};

pub trait Tr {
    type X;
}
impl Tr for u8 {
    type X = u16;
}

/// `lifetime`: parameters, bounds, where clauses, references, generic
/// arguments and trait objects.
macro_rules! borrowing {
    ($name:ident, $lt:lifetime) => {
        #[derive(Serialize, Deserialize, Debug, PartialEq)]
        pub struct $name<$lt, 'b: $lt, T: $lt + ?Sized>
        where
            T: $lt,
            $lt: 'b,
            for<'x> &'x T: Sized,
        {
            pub s: &$lt str,
            pub t: &'b str,
            #[vorle(borrow = "'a")]
            pub marker: PhantomData<(&$lt T, Box<dyn Fn(&$lt u8) + $lt>)>,
        }
    };
}
borrowing!(Borrowing, 'a);

/// `ty`: field types, generic arguments (the bound on `T` is inferred from
/// inside the group), tuple fields, arrays, where clauses.
macro_rules! typed {
    ($name:ident, $tuple:ident, $t:ty, $u:ty) => {
        #[derive(Serialize, Deserialize, Debug, PartialEq)]
        pub struct $name<T>
        where
            $u: Clone,
        {
            pub a: $t,
            pub b: Vec<$t>,
            pub c: Option<($t, [$u; 2])>,
            pub d: T,
        }

        #[derive(Serialize, Deserialize, Debug, PartialEq)]
        pub struct $tuple<T>(pub Vec<$t>, Option<T>);
    };
}
typed!(Typed, TypedTuple, Option<T>, u8);

/// `path`: bounds (also `?Sized` and in parentheses), types, qualified
/// paths, attribute paths and `pub(in ..)`.
pub mod paths {
    use super::*;

    macro_rules! pathed {
        ($name:ident, $bound:path, $string:path, $trait_:path, $attr:path, $module:path) => {
            #[derive(Serialize, Deserialize, Debug, PartialEq)]
            #[$attr(rename = "Renamed")]
            pub struct $name<T: $bound + (Default)> {
                pub(in $module) a: $string,
                pub b: <u8 as $trait_>::X,
                #[$attr(skip)]
                pub c: T,
            }
        };
    }
    pathed!(Pathed, Clone, std::string::String, Tr, vorle, crate::paths);

    impl<T: Clone + Default> Pathed<T> {
        pub fn new(a: &str, b: u16) -> Self {
            Pathed { a: a.to_string(), b, c: T::default() }
        }
    }
}
use paths::Pathed;

/// `vis`: on the item, on fields, empty.
macro_rules! visible {
    ($none:vis, $item_vis:vis, $field_vis:vis) => {
        #[derive(Serialize, Deserialize, Debug, PartialEq)]
        $item_vis struct Visible {
            $field_vis a: u8,
            $none b: u8,
        }

        #[derive(Serialize, Deserialize, Debug, PartialEq)]
        $item_vis struct VisibleTuple($field_vis u8, $none u16);
    };
}
visible!(, pub, pub(crate));

/// `expr` and `literal`: discriminants, array lengths, const parameter
/// defaults, const arguments, attribute values, an ABI name.
macro_rules! valued {
    ($e:expr, $len:expr, $l:literal, $rename:literal, $abi:literal) => {
        #[derive(Serialize, Deserialize, Debug, PartialEq)]
        #[vorle(rename_all = $l)]
        pub enum Valued {
            FirstOne = $e,
            #[vorle(rename = $rename)]
            Second = $e + 1,
        }

        #[derive(Serialize, Deserialize, Debug, PartialEq)]
        pub struct Lengths<const N: usize = $len> {
            pub a: [u8; $len],
            pub b: Sized2<$len>,
            pub c: PhantomData<extern $abi fn()>,
        }

        #[derive(Serialize, Deserialize, Debug, PartialEq)]
        pub struct Sized2<const N: usize>;
    };
}
valued!(3, 2, "snake_case", "two", "C");

/// `meta`: a whole attribute, and one item of a `vorle` attribute.
macro_rules! meta {
    ($whole:meta, $item:meta) => {
        #[derive(Serialize, Deserialize, Debug, PartialEq)]
        #[$whole]
        #[vorle($item)]
        pub struct Meta {
            pub first_field: u8,
        }
    };
}
meta!(vorle(rename = "M"), rename_all = "camelCase");

/// `tt`: attribute contents and a lifetime passed token by token.
macro_rules! trees {
    ($lt:tt, $($attr:tt)*) => {
        #[derive(Serialize, Deserialize, Debug, PartialEq)]
        #[vorle($($attr)*)]
        pub struct Trees<$lt> {
            pub s: &$lt str,
        }
    };
}
trees!('a, rename = "T", deny_unknown_fields);

/// Fragments passed on by a second macro, once more as `tt`.
macro_rules! outer {
    ($t:ty, $lt:lifetime) => {
        inner!($t, $lt);
    };
}
macro_rules! inner {
    ($t:tt, $lt:tt) => {
        #[derive(Serialize, Deserialize, Debug, PartialEq)]
        pub struct Forwarded<$lt, T> {
            pub a: Vec<$t>,
            pub s: &$lt str,
        }
    };
}
outer!(T, 'a);

#[test]
fn lifetimes_from_fragments() {
    let value = Borrowing::<u8> { s: "s", t: "t", marker: PhantomData };
    assert_tokens(
        &value,
        &[
            Token::Struct { name: "Borrowing", len: 3 },
            Token::Field("s"),
            Token::BorrowedStr("s"),
            Token::Field("t"),
            Token::BorrowedStr("t"),
            Token::Field("marker"),
            Token::UnitStruct { name: "PhantomData" },
            Token::StructEnd,
        ],
    );
}

#[test]
fn types_from_fragments() {
    let value = Typed { a: Some(1u32), b: vec![None], c: Some((Some(2), [3, 4])), d: 5u32 };
    assert_tokens(
        &value,
        &[
            Token::Struct { name: "Typed", len: 4 },
            Token::Field("a"),
            Token::Some,
            Token::U32(1),
            Token::Field("b"),
            Token::Seq { len: Some(1) },
            Token::None,
            Token::SeqEnd,
            Token::Field("c"),
            Token::Some,
            Token::Tuple { len: 2 },
            Token::Some,
            Token::U32(2),
            Token::Tuple { len: 2 },
            Token::U8(3),
            Token::U8(4),
            Token::TupleEnd,
            Token::TupleEnd,
            Token::Field("d"),
            Token::U32(5),
            Token::StructEnd,
        ],
    );
    assert_tokens(
        &TypedTuple(vec![Some(true)], None),
        &[
            Token::TupleStruct { name: "TypedTuple", len: 2 },
            Token::Seq { len: Some(1) },
            Token::Some,
            Token::Bool(true),
            Token::SeqEnd,
            Token::None,
            Token::TupleStructEnd,
        ],
    );
}

#[test]
fn paths_from_fragments() {
    assert_tokens(
        &Pathed::<u8>::new("x", 7),
        &[
            Token::Struct { name: "Renamed", len: 2 },
            Token::Field("a"),
            Token::Str("x"),
            Token::Field("b"),
            Token::U16(7),
            Token::StructEnd,
        ],
    );
}

#[test]
fn visibilities_from_fragments() {
    assert_tokens(
        &Visible { a: 1, b: 2 },
        &[
            Token::Struct { name: "Visible", len: 2 },
            Token::Field("a"),
            Token::U8(1),
            Token::Field("b"),
            Token::U8(2),
            Token::StructEnd,
        ],
    );
    assert_tokens(
        &VisibleTuple(1, 2),
        &[Token::TupleStruct { name: "VisibleTuple", len: 2 }, Token::U8(1), Token::U16(2), Token::TupleStructEnd],
    );
}

#[test]
fn values_from_fragments() {
    assert_tokens(&Valued::FirstOne, &[Token::UnitVariant { name: "Valued", index: 0, variant: "first_one" }]);
    assert_tokens(&Valued::Second, &[Token::UnitVariant { name: "Valued", index: 1, variant: "two" }]);
    assert_eq!(Valued::Second as u8, 4);
    assert_tokens(
        &Lengths::<2> { a: [1, 2], b: Sized2, c: PhantomData },
        &[
            Token::Struct { name: "Lengths", len: 3 },
            Token::Field("a"),
            Token::Tuple { len: 2 },
            Token::U8(1),
            Token::U8(2),
            Token::TupleEnd,
            Token::Field("b"),
            Token::UnitStruct { name: "Sized2" },
            Token::Field("c"),
            Token::UnitStruct { name: "PhantomData" },
            Token::StructEnd,
        ],
    );
}

#[test]
fn attributes_from_fragments() {
    assert_tokens(
        &Meta { first_field: 1 },
        &[Token::Struct { name: "M", len: 1 }, Token::Field("firstField"), Token::U8(1), Token::StructEnd],
    );
    assert_tokens(
        &Trees { s: "x" },
        &[Token::Struct { name: "T", len: 1 }, Token::Field("s"), Token::BorrowedStr("x"), Token::StructEnd],
    );
    assert_de_tokens(
        &Forwarded::<u8> { a: vec![1], s: "y" },
        &[
            Token::Struct { name: "Forwarded", len: 2 },
            Token::Field("a"),
            Token::Seq { len: Some(1) },
            Token::U8(1),
            Token::SeqEnd,
            Token::Field("s"),
            Token::BorrowedStr("y"),
            Token::StructEnd,
        ],
    );
}
