use std::fmt;

/// What the input held instead, for the first half of an error message.
#[derive(Clone, Copy, Debug, PartialEq)]
pub enum Unexpected<'a> {
    Bool(bool),
    Unsigned(u64),
    Signed(i64),
    Float(f64),
    Char(char),
    Str(&'a str),
    Bytes(&'a [u8]),
    Unit,
    Option,
    NewtypeStruct,
    Seq,
    Map,
    Enum,
    UnitVariant,
    NewtypeVariant,
    TupleVariant,
    StructVariant,
    /// Anything else, described by the text.
    Other(&'a str),
}

impl fmt::Display for Unexpected<'_> {
    fn fmt(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        match *self {
            Unexpected::Bool(v) => write!(formatter, "boolean `{}`", v),
            Unexpected::Unsigned(v) => write!(formatter, "integer `{}`", v),
            Unexpected::Signed(v) => write!(formatter, "integer `{}`", v),
            Unexpected::Float(v) => write!(formatter, "floating point `{:?}`", v),
            Unexpected::Char(v) => write!(formatter, "character `{}`", v),
            Unexpected::Str(v) => write!(formatter, "string {:?}", v),
            Unexpected::Bytes(_) => formatter.write_str("byte array"),
            Unexpected::Unit => formatter.write_str("unit value"),
            Unexpected::Option => formatter.write_str("Option value"),
            Unexpected::NewtypeStruct => formatter.write_str("newtype struct"),
            Unexpected::Seq => formatter.write_str("sequence"),
            Unexpected::Map => formatter.write_str("map"),
            Unexpected::Enum => formatter.write_str("enum"),
            Unexpected::UnitVariant => formatter.write_str("unit variant"),
            Unexpected::NewtypeVariant => formatter.write_str("newtype variant"),
            Unexpected::TupleVariant => formatter.write_str("tuple variant"),
            Unexpected::StructVariant => formatter.write_str("struct variant"),
            Unexpected::Other(v) => formatter.write_str(v),
        }
    }
}
