//! `#[vorle(crate = "...")]`: the runtime is reached through a re-export,
//! the only way this crate can name it, by both derives.
#![deny(warnings)]

/// The path the items below give in `crate`.
pub mod reexport {
    pub use runtime as vorle;
}

#[derive(runtime::Serialize, runtime::Deserialize)]
#[vorle(crate = "reexport::vorle")]
#[derive(Debug, PartialEq)]
pub struct Point<T> {
    pub x: T,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub label: Option<&'static str>,
}

#[derive(runtime::Serialize, runtime::Deserialize)]
#[vorle(crate = "crate::reexport::vorle", tag = "kind")]
#[derive(Debug, PartialEq)]
pub enum Shape {
    Circle { r: u8 },
    #[vorle(serialize_with = "unit", deserialize_with = "read_unit")]
    Empty,
}

fn unit<S: runtime::Serializer>(s: S) -> Result<S::Ok, S::Error> {
    s.serialize_unit()
}

fn read_unit<'de, D: runtime::Deserializer<'de>>(d: D) -> Result<(), D::Error> {
    <() as runtime::Deserialize>::deserialize(d)
}

mod mirror {
    #[derive(Debug, PartialEq)]
    pub struct Remote {
        pub a: u8,
    }
}

#[derive(runtime::Serialize, runtime::Deserialize)]
#[vorle(crate = "reexport::vorle", remote = "mirror::Remote")]
pub struct RemoteDef {
    a: u8,
}

#[cfg(test)]
mod tests {
    use super::*;
    use vorle_test::{assert_de_tokens, assert_ser_tokens, Deserializer, Serializer, Token};

    #[test]
    fn same_tokens_through_the_crate_path() {
        assert_ser_tokens(
            &Point { x: 1u8, label: None },
            &[Token::Struct { name: "Point", len: 1 }, Token::Field("x"), Token::U8(1), Token::SkipField("label"), Token::StructEnd],
        );
        assert_ser_tokens(
            &Shape::Circle { r: 2 },
            &[Token::Struct { name: "Shape", len: 2 }, Token::Field("kind"), Token::Str("Circle"), Token::Field("r"), Token::U8(2), Token::StructEnd],
        );
        assert_ser_tokens(&Shape::Empty, &[Token::Map { len: Some(1) }, Token::Str("kind"), Token::Str("Empty"), Token::MapEnd]);
        let tokens = [Token::Struct { name: "RemoteDef", len: 1 }, Token::Field("a"), Token::U8(3), Token::StructEnd];
        let mut ser = Serializer::new(&tokens);
        RemoteDef::serialize(&mirror::Remote { a: 3 }, &mut ser).unwrap();
        assert_eq!(ser.remaining(), []);
    }

    #[test]
    fn same_values_read_through_the_crate_path() {
        assert_de_tokens(
            &Point { x: 1u8, label: None },
            &[Token::Struct { name: "Point", len: 1 }, Token::Field("x"), Token::U8(1), Token::StructEnd],
        );
        assert_de_tokens(
            &Shape::Circle { r: 2 },
            &[Token::Map { len: Some(2) }, Token::Str("kind"), Token::Str("Circle"), Token::Str("r"), Token::U8(2), Token::MapEnd],
        );
        assert_de_tokens(&Shape::Empty, &[Token::Map { len: Some(1) }, Token::Str("kind"), Token::Str("Empty"), Token::MapEnd]);
        let tokens = [Token::Struct { name: "RemoteDef", len: 1 }, Token::Field("a"), Token::U8(3), Token::StructEnd];
        let remote = RemoteDef::deserialize(&mut Deserializer::new(&tokens)).unwrap();
        assert_eq!(remote, mirror::Remote { a: 3 });
    }
}
