use std::fmt;

/// What the input held instead, for the first half of an error message
/// ("invalid type: {this}, expected …"). Each variant prints as its doc says.
#[derive(Clone, Copy, Debug, PartialEq)]
pub enum Unexpected<'a> {
    /// ``boolean `true` ``.
    Bool(bool),
    /// ``integer `7` ``.
    Unsigned(u64),
    /// ``integer `-7` ``.
    Signed(i64),
    /// ``floating point `1.5` ``; a whole number keeps its point (`2.0`).
    Float(f64),
    /// ``character `c` ``.
    Char(char),
    /// `string "s"`, quoted and escaped as Rust writes it.
    Str(&'a str),
    /// `byte array`, without the bytes.
    Bytes(&'a [u8]),
    /// `unit value`.
    Unit,
    /// `Option value`.
    Option,
    /// `newtype struct`.
    NewtypeStruct,
    /// `sequence`.
    Seq,
    /// `map`.
    Map,
    /// `enum`.
    Enum,
    /// `unit variant`.
    UnitVariant,
    /// `newtype variant`.
    NewtypeVariant,
    /// `tuple variant`.
    TupleVariant,
    /// `struct variant`.
    StructVariant,
    /// Anything else, printed as the text.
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

/// What to name a 128-bit input in an error: most fit the 64-bit forms.
pub(crate) fn unexpected_i128(v: i128) -> Unexpected<'static> {
    match i64::try_from(v) {
        Ok(v) => Unexpected::Signed(v),
        Err(_) => Unexpected::Other("128-bit integer"),
    }
}

pub(crate) fn unexpected_u128(v: u128) -> Unexpected<'static> {
    match u64::try_from(v) {
        Ok(v) => Unexpected::Unsigned(v),
        Err(_) => Unexpected::Other("128-bit integer"),
    }
}
