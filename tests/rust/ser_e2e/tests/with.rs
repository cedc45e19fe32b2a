//! User serialize functions (`serialize_with`, `with`) on fields and
//! variants: what they receive and where their output goes.
#![deny(warnings)]

#[macro_use]
mod common;

use vorle::{Serialize, Serializer};
use vorle_test::Token;

/// Each function writes what it received, so the tokens show the arguments.
fn one<S: Serializer>(v: &u8, s: S) -> Result<S::Ok, S::Error> {
    s.serialize_str(&format!("one {}", v))
}

fn none<S: Serializer>(s: S) -> Result<S::Ok, S::Error> {
    s.serialize_str("none")
}

fn three<S: Serializer>(a: &u8, b: &String, c: &bool, s: S) -> Result<S::Ok, S::Error> {
    s.serialize_str(&format!("three {} {} {}", a, b, c))
}

fn two<S: Serializer>(a: &u8, b: &u16, s: S) -> Result<S::Ok, S::Error> {
    s.serialize_str(&format!("two {} {}", a, b))
}

mod hex {
    pub fn serialize<S: vorle::Serializer>(v: &u32, s: S) -> Result<S::Ok, S::Error> {
        s.serialize_str(&format!("{:#x}", v))
    }
}

mod pair {
    pub fn serialize<S: vorle::Serializer>(a: &u8, b: &u8, s: S) -> Result<S::Ok, S::Error> {
        s.serialize_str(&format!("pair {} {}", a, b))
    }
}

#[derive(Serialize)]
struct NewtypeWith(#[vorle(serialize_with = "one")] u8);

#[derive(Serialize)]
struct TupleWith(u8, #[vorle(serialize_with = "one")] u8);

#[derive(Serialize)]
struct BracedWith {
    #[vorle(serialize_with = "one")]
    a: u8,
    #[vorle(with = "hex")]
    b: u32,
}

#[derive(Serialize)]
enum VariantWith {
    #[vorle(serialize_with = "none")]
    Unit,
    #[vorle(serialize_with = "one")]
    Newtype(u8),
    #[vorle(serialize_with = "three")]
    Tuple(u8, String, bool),
    #[vorle(serialize_with = "two")]
    Struct { a: u8, b: u16 },
    /// A field's own function inside a variant reads the arm's binding.
    Fields(#[vorle(serialize_with = "one")] u8, #[vorle(with = "hex")] u32),
    Named {
        #[vorle(serialize_with = "one")]
        x: u8,
    },
    #[vorle(with = "pair")]
    Module(u8, u8),
}

#[test]
fn functions_receive_references_to_the_fields() {
    let s = |v: &'static str| Token::Str(v);
    assert_ser_cases! {
        NewtypeWith(1) => [Token::NewtypeStruct { name: "NewtypeWith" }, s("one 1")],
        TupleWith(1, 2) => [Token::TupleStruct { name: "TupleWith", len: 2 }, Token::U8(1), s("one 2"), Token::TupleStructEnd],
        BracedWith { a: 1, b: 255 } => [
            Token::Struct { name: "BracedWith", len: 2 },
            Token::Field("a"), s("one 1"),
            Token::Field("b"), s("0xff"),
            Token::StructEnd,
        ],
        VariantWith::Unit => [Token::NewtypeVariant { name: "VariantWith", index: 0, variant: "Unit" }, s("none")],
        VariantWith::Newtype(4) => [Token::NewtypeVariant { name: "VariantWith", index: 1, variant: "Newtype" }, s("one 4")],
        VariantWith::Tuple(1, "x".into(), true) => [
            Token::NewtypeVariant { name: "VariantWith", index: 2, variant: "Tuple" }, s("three 1 x true"),
        ],
        VariantWith::Struct { a: 1, b: 2 } => [
            Token::NewtypeVariant { name: "VariantWith", index: 3, variant: "Struct" }, s("two 1 2"),
        ],
        VariantWith::Fields(1, 16) => [
            Token::TupleVariant { name: "VariantWith", index: 4, variant: "Fields", len: 2 },
            s("one 1"), s("0x10"), Token::TupleVariantEnd,
        ],
        VariantWith::Named { x: 9 } => [
            Token::StructVariant { name: "VariantWith", index: 5, variant: "Named", len: 1 },
            Token::Field("x"), s("one 9"), Token::StructVariantEnd,
        ],
        VariantWith::Module(1, 2) => [Token::NewtypeVariant { name: "VariantWith", index: 6, variant: "Module" }, s("pair 1 2")],
    }
}

/// Not `Serialize`: only user functions can write it.
struct Opaque(u8);

fn opaque<S: Serializer>(v: &Opaque, s: S) -> Result<S::Ok, S::Error> {
    s.serialize_u8(v.0)
}

/// The predicate is typed on the field itself, so it only compiles when it
/// is given the field's reference rather than the wrapper.
fn opaque_is_zero(v: &Opaque) -> bool {
    v.0 == 0
}

#[derive(Serialize)]
struct PredicateAndFunction {
    #[vorle(serialize_with = "opaque", skip_serializing_if = "opaque_is_zero")]
    a: Opaque,
}

#[test]
fn predicate_sees_the_field_not_the_wrapper() {
    assert_ser_cases! {
        PredicateAndFunction { a: Opaque(0) } => [
            Token::Struct { name: "PredicateAndFunction", len: 0 }, Token::SkipField("a"), Token::StructEnd,
        ],
        PredicateAndFunction { a: Opaque(3) } => [
            Token::Struct { name: "PredicateAndFunction", len: 1 }, Token::Field("a"), Token::U8(3), Token::StructEnd,
        ],
    }
}

fn borrowed<S: Serializer, T>(v: &&[T], s: S) -> Result<S::Ok, S::Error> {
    s.serialize_u64(v.len() as u64)
}

fn nothing<S: Serializer>(s: S) -> Result<S::Ok, S::Error> {
    s.serialize_unit()
}

/// `T` is not `Serialize` and gets no bound: it only reaches user functions.
#[derive(Serialize)]
struct GenericWith<'x, T> {
    #[vorle(serialize_with = "borrowed")]
    items: &'x [T],
}

#[derive(Serialize)]
enum GenericVariants<'x, T> {
    #[vorle(serialize_with = "nothing")]
    Unit,
    Items(#[vorle(serialize_with = "borrowed")] &'x [T]),
}

#[test]
fn generic_containers_with_functions() {
    let items = [Opaque(1), Opaque(2)];
    assert_ser_cases! {
        GenericWith { items: &items } => [
            Token::Struct { name: "GenericWith", len: 1 }, Token::Field("items"), Token::U64(2), Token::StructEnd,
        ],
        GenericVariants::<Opaque>::Unit => [
            Token::NewtypeVariant { name: "GenericVariants", index: 0, variant: "Unit" }, Token::Unit,
        ],
        GenericVariants::Items(&items) => [
            Token::NewtypeVariant { name: "GenericVariants", index: 1, variant: "Items" }, Token::U64(2),
        ],
    }
}

/// A type that names itself in a field with a function: the wrapper's
/// copy of the type must still name this type, not the wrapper.
#[derive(Serialize)]
struct Recursive {
    #[vorle(serialize_with = "depth")]
    next: Option<Box<Self>>,
}

fn depth<S: Serializer>(next: &Option<Box<Recursive>>, s: S) -> Result<S::Ok, S::Error> {
    let mut n = 0;
    let mut at = next;
    while let Some(r) = at {
        n += 1;
        at = &r.next;
    }
    s.serialize_u8(n)
}

#[test]
fn self_in_a_wrapped_field_type() {
    let value = Recursive { next: Some(Box::new(Recursive { next: None })) };
    assert_ser_cases! {
        value => [Token::Struct { name: "Recursive", len: 1 }, Token::Field("next"), Token::U8(1), Token::StructEnd],
    }
}
