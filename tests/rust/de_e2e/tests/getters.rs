//! Mirrors of types defined elsewhere whose fields are private: the value
//! is built as the mirror and converted into the remote type.
#![deny(warnings)]

use vorle::{Deserialize, Serialize};
use vorle_test::{assert_de_tokens, assert_de_tokens_error, assert_tokens, Token};

/// Types of "another crate": private fields, no derives.
mod other {
    #[derive(Debug, PartialEq)]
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

    #[derive(Debug, PartialEq)]
    pub struct Wrap<T> {
        value: T,
        pub n: u8,
    }

    impl<T> Wrap<T> {
        pub fn new(value: T, n: u8) -> Wrap<T> {
            Wrap { value, n }
        }
        pub fn value(&self) -> &T {
            &self.value
        }
    }

    #[derive(Debug, PartialEq)]
    pub struct Pair<T>(T, pub u8);

    impl<T> Pair<T> {
        pub fn new(t: T, n: u8) -> Pair<T> {
            Pair(t, n)
        }
        pub fn first(&self) -> &T {
            &self.0
        }
    }

    #[derive(Debug, PartialEq)]
    pub struct One<T>(T);

    impl<T> One<T> {
        pub fn new(t: T) -> One<T> {
            One(t)
        }
        pub fn get(&self) -> &T {
            &self.0
        }
    }
}

#[derive(Serialize, Deserialize)]
#[vorle(remote = "other::Point")]
struct PointDef {
    #[vorle(getter = "other::Point::x")]
    x: i32,
    y: i32,
}

impl From<PointDef> for other::Point {
    fn from(p: PointDef) -> other::Point {
        other::Point::new(p.x, p.y)
    }
}

/// Generic mirrors: the conversion names the remote type with its
/// arguments.
#[derive(Serialize, Deserialize)]
#[vorle(remote = "other::Wrap")]
struct WrapDef<T> {
    #[vorle(getter = "other::Wrap::value")]
    value: T,
    n: u8,
}

impl<T> From<WrapDef<T>> for other::Wrap<T> {
    fn from(w: WrapDef<T>) -> other::Wrap<T> {
        other::Wrap::new(w.value, w.n)
    }
}

#[derive(Serialize, Deserialize)]
#[vorle(remote = "other::Pair")]
struct PairDef<T>(#[vorle(getter = "other::Pair::first")] T, u8);

impl<T> From<PairDef<T>> for other::Pair<T> {
    fn from(p: PairDef<T>) -> other::Pair<T> {
        other::Pair::new(p.0, p.1)
    }
}

#[derive(Serialize, Deserialize)]
#[vorle(remote = "other::One")]
struct OneDef<T>(#[vorle(getter = "other::One::get")] T);

impl<T> From<OneDef<T>> for other::One<T> {
    fn from(o: OneDef<T>) -> other::One<T> {
        other::One::new(o.0)
    }
}

/// Mirrors are used through their inherent functions, here as the field
/// functions of an ordinary struct.
#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct UsesMirrors {
    #[vorle(with = "PointDef")]
    point: other::Point,
    #[vorle(with = "WrapDef")]
    wrap: other::Wrap<String>,
    #[vorle(with = "PairDef")]
    pair: other::Pair<bool>,
    #[vorle(with = "OneDef")]
    one: other::One<u16>,
}

#[test]
fn mirrors_with_getters_round_trip() {
    let value = UsesMirrors {
        point: other::Point::new(1, 2),
        wrap: other::Wrap::new("w".to_owned(), 3),
        pair: other::Pair::new(true, 4),
        one: other::One::new(5),
    };
    let tokens = [
        Token::Struct { name: "UsesMirrors", len: 4 },
        Token::Field("point"),
        Token::Struct { name: "PointDef", len: 2 },
        Token::Field("x"),
        Token::I32(1),
        Token::Field("y"),
        Token::I32(2),
        Token::StructEnd,
        Token::Field("wrap"),
        Token::Struct { name: "WrapDef", len: 2 },
        Token::Field("value"),
        Token::Str("w"),
        Token::Field("n"),
        Token::U8(3),
        Token::StructEnd,
        Token::Field("pair"),
        Token::TupleStruct { name: "PairDef", len: 2 },
        Token::Bool(true),
        Token::U8(4),
        Token::TupleStructEnd,
        Token::Field("one"),
        Token::NewtypeStruct { name: "OneDef" },
        Token::U16(5),
        Token::StructEnd,
    ];
    assert_tokens(&value, &tokens);
}

#[test]
fn mirrors_read_sequences_and_name_the_remote_type() {
    let read = |tokens: &'static [Token<'static>]| {
        let mut de = vorle_test::Deserializer::new(tokens);
        WrapDef::<u8>::deserialize(&mut de)
    };
    assert_eq!(
        read(&[Token::Seq { len: None }, Token::U8(1), Token::U8(2), Token::SeqEnd]).unwrap(),
        other::Wrap::new(1, 2)
    );
    assert_eq!(
        read(&[Token::Bool(true)]).unwrap_err().message(),
        "invalid type: boolean `true`, expected struct Wrap"
    );
    assert_eq!(
        read(&[Token::Seq { len: None }, Token::U8(1), Token::SeqEnd]).unwrap_err().message(),
        "invalid length 1, expected struct Wrap with 2 elements"
    );
    #[derive(Deserialize, Debug, PartialEq)]
    struct Holder(#[vorle(with = "OneDef")] other::One<u8>);
    assert_de_tokens(&Holder(other::One::new(1)), &[Token::Seq { len: None }, Token::Seq { len: None }, Token::U8(1), Token::SeqEnd, Token::SeqEnd]);
    assert_de_tokens_error::<Holder>(
        &[Token::Seq { len: None }, Token::Str("x"), Token::SeqEnd],
        "invalid type: string \"x\", expected tuple struct One",
    );
}
