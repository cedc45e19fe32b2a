//! Mirrors of types defined elsewhere (`remote`, with getters), and the
//! conversions `into` and `transparent`.
#![deny(warnings)]

#[macro_use]
mod common;

use std::marker::PhantomData;
use vorle::Serialize;
use vorle_test::{Error, Serializer, Token};

/// Types of "another crate": private fields, no derives.
mod other {
    pub struct Point {
        x: i32,
        pub y: i32,
    }

    impl Point {
        pub fn new(x: i32, y: i32) -> Point {
            Point { x, y }
        }
        pub fn x(&self) -> i32 {
            self.x
        }
    }

    pub struct Wrapper<T> {
        pub inner: T,
    }

    pub enum Shape {
        Circle(u8),
        Square { side: u8 },
        Hidden,
    }

    #[repr(C, packed)]
    pub struct Packed {
        pub a: u8,
        pub b: u32,
    }

    #[derive(Clone)]
    pub struct Id(u32);

    impl Id {
        pub fn new(id: u32) -> Id {
            Id(id)
        }
        pub fn get(&self) -> &u32 {
            &self.0
        }
    }

    impl From<Id> for u32 {
        fn from(id: Id) -> u32 {
            id.0
        }
    }
}

#[derive(Serialize)]
#[vorle(remote = "other::Point")]
pub struct PointDef {
    #[vorle(getter = "other::Point::x")]
    x: i32,
    y: i32,
}

#[derive(Serialize)]
#[vorle(remote = "other::Wrapper")]
struct WrapperDef<T> {
    inner: T,
}

#[derive(Serialize)]
#[vorle(remote = "other::Shape", rename = "Figure")]
enum ShapeDef {
    Circle(u8),
    #[vorle(rename = "square")]
    Square { side: u8 },
    #[vorle(skip_serializing)]
    Hidden,
}

#[derive(Serialize)]
#[repr(C, packed)]
#[vorle(remote = "other::Packed")]
struct PackedDef {
    a: u8,
    b: u32,
}

#[derive(Serialize)]
#[vorle(remote = "other::Id", transparent)]
struct IdDef(#[vorle(getter = "other::Id::get")] u32);

#[derive(Serialize)]
#[vorle(remote = "other::Id", into = "u32")]
struct IdInto(#[vorle(getter = "other::Id::get")] u32);

/// Mirrors are used through their inherent `serialize`, here as field
/// functions of an ordinary struct.
#[derive(Serialize)]
struct UsesMirrors {
    #[vorle(serialize_with = "PointDef::serialize")]
    point: other::Point,
    #[vorle(serialize_with = "WrapperDef::serialize")]
    wrapper: other::Wrapper<u8>,
    #[vorle(serialize_with = "PackedDef::serialize")]
    packed: other::Packed,
    #[vorle(serialize_with = "IdDef::serialize")]
    id: other::Id,
    #[vorle(serialize_with = "IdInto::serialize")]
    id_into: other::Id,
}

#[test]
fn remote_structs() {
    let value = UsesMirrors {
        point: other::Point::new(1, 2),
        wrapper: other::Wrapper { inner: 3 },
        packed: other::Packed { a: 4, b: 5 },
        id: other::Id::new(6),
        id_into: other::Id::new(7),
    };
    assert_ser_cases! {
        value => [
            Token::Struct { name: "UsesMirrors", len: 5 },
            Token::Field("point"),
            Token::Struct { name: "PointDef", len: 2 },
            Token::Field("x"), Token::I32(1),
            Token::Field("y"), Token::I32(2),
            Token::StructEnd,
            Token::Field("wrapper"),
            Token::Struct { name: "WrapperDef", len: 1 }, Token::Field("inner"), Token::U8(3), Token::StructEnd,
            Token::Field("packed"),
            Token::Struct { name: "PackedDef", len: 2 },
            Token::Field("a"), Token::U8(4),
            Token::Field("b"), Token::U32(5),
            Token::StructEnd,
            Token::Field("id"), Token::U32(6),
            Token::Field("id_into"), Token::U32(7),
            Token::StructEnd,
        ],
    }
}

fn with_shape(shape: &other::Shape, tokens: &[Token]) -> Result<(), Error> {
    let mut ser = Serializer::new(tokens);
    let result = ShapeDef::serialize(shape, &mut ser);
    assert_eq!(ser.remaining(), []);
    result
}

#[test]
fn remote_enums() {
    with_shape(&other::Shape::Circle(1), &[Token::NewtypeVariant { name: "Figure", index: 0, variant: "Circle" }, Token::U8(1)])
        .unwrap();
    with_shape(
        &other::Shape::Square { side: 2 },
        &[
            Token::StructVariant { name: "Figure", index: 1, variant: "square", len: 1 },
            Token::Field("side"),
            Token::U8(2),
            Token::StructVariantEnd,
        ],
    )
    .unwrap();
    // The message names the remote type by its own identifier.
    let err = with_shape(&other::Shape::Hidden, &[]).unwrap_err();
    assert_eq!(err.message(), "the enum variant Shape::Hidden cannot be serialized");
}

/// A mirror of itself: the inherent function takes `&Self`.
#[derive(Serialize)]
#[vorle(remote = "Self")]
struct Selfish {
    a: u8,
}

#[test]
fn remote_self() {
    let mut ser = Serializer::new(&[Token::Struct { name: "Selfish", len: 1 }, Token::Field("a"), Token::U8(1), Token::StructEnd]);
    Selfish::serialize(&Selfish { a: 1 }, &mut ser).unwrap();
    assert_eq!(ser.remaining(), []);
}

#[derive(Serialize)]
#[vorle(transparent)]
struct Meters {
    value: f64,
    #[vorle(skip)]
    unit: PhantomData<u8>,
}

fn as_text<S: vorle::Serializer>(v: &u32, s: S) -> Result<S::Ok, S::Error> {
    s.serialize_str(&v.to_string())
}

#[derive(Serialize)]
#[vorle(transparent)]
struct Text(#[vorle(serialize_with = "as_text")] u32);

/// The field has alignment 4 in a packed struct: it is copied out.
#[derive(Serialize)]
#[repr(C, packed)]
#[vorle(transparent)]
struct PackedTransparent(u32);

#[derive(Serialize, Clone)]
#[vorle(into = "String")]
struct Name {
    first: &'static str,
    last: &'static str,
}

impl From<Name> for String {
    fn from(n: Name) -> String {
        format!("{} {}", n.first, n.last)
    }
}

#[test]
fn transparent_and_into() {
    assert_ser_cases! {
        Meters { value: 1.5, unit: PhantomData } => [Token::F64(1.5)],
        Text(12) => [Token::Str("12")],
        PackedTransparent(7) => [Token::U32(7)],
        Name { first: "Ada", last: "L" } => [Token::Str("Ada L")],
    }
}
