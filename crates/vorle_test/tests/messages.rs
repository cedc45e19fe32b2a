//! The texts of the runtime's errors, which every format reports alike.

use vorle::de::{Error as _, Unexpected};
use vorle_test::Error;

#[test]
fn error_constructor_texts() {
    let cases: Vec<(Error, &str)> = vec![
        (Error::missing_field("a"), "missing field `a`"),
        (Error::duplicate_field("a"), "duplicate field `a`"),
        (Error::unknown_field("x", &["a", "b"]), "unknown field `x`, expected one of `a`, `b`"),
        (Error::unknown_field("x", &["a"]), "unknown field `x`, expected `a`"),
        (Error::unknown_field("x", &[]), "unknown field `x`, there are no fields"),
        (Error::unknown_variant("X", &["A", "B"]), "unknown variant `X`, expected one of `A`, `B`"),
        (Error::unknown_variant("X", &["A"]), "unknown variant `X`, expected `A`"),
        (Error::unknown_variant("X", &[]), "unknown variant `X`, there are no variants"),
        (
            Error::invalid_length(1, &"tuple struct Pair with 2 elements"),
            "invalid length 1, expected tuple struct Pair with 2 elements",
        ),
        (
            Error::invalid_value(Unexpected::Unsigned(7), &"field index 0 <= i < 2"),
            "invalid value: integer `7`, expected field index 0 <= i < 2",
        ),
        (
            Error::invalid_type(Unexpected::Str("x"), &"a boolean"),
            "invalid type: string \"x\", expected a boolean",
        ),
    ];
    for (error, text) in cases {
        assert_eq!(error.to_string(), text);
    }
}

#[test]
fn unexpected_texts() {
    let cases = [
        (Unexpected::Bool(true), "boolean `true`"),
        (Unexpected::Signed(-2), "integer `-2`"),
        (Unexpected::Float(1.0), "floating point `1.0`"),
        (Unexpected::Char('c'), "character `c`"),
        (Unexpected::Str("a\"b"), "string \"a\\\"b\""),
        (Unexpected::Bytes(b"ab"), "byte array"),
        (Unexpected::Unit, "unit value"),
        (Unexpected::Option, "Option value"),
        (Unexpected::NewtypeStruct, "newtype struct"),
        (Unexpected::Seq, "sequence"),
        (Unexpected::Map, "map"),
        (Unexpected::Enum, "enum"),
        (Unexpected::UnitVariant, "unit variant"),
        (Unexpected::NewtypeVariant, "newtype variant"),
        (Unexpected::TupleVariant, "tuple variant"),
        (Unexpected::StructVariant, "struct variant"),
        (Unexpected::Other("something"), "something"),
    ];
    for (unexpected, text) in cases {
        assert_eq!(unexpected.to_string(), text);
    }
}
