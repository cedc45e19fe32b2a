use crate::de::{
    unexpected_i128, unexpected_u128, Deserialize, Deserializer, EnumAccess, Error, MapAccess,
    SeqAccess, Unexpected, Visitor,
};
use std::fmt;

/// Any value of the data model, buffered so that it can be read more than
/// once or after a decision (the variant of an untagged or internally tagged
/// enum, the keys of flattened fields). `Str` and `Bytes` keep the input's
/// borrow; `String` and `ByteBuf` own copies of transient input. A 128-bit
/// integer is `U128` or `I128` only when it does not fit 64 bits.
#[derive(Clone, Debug, PartialEq)]
pub enum Content<'de> {
    Bool(bool),
    U8(u8),
    U16(u16),
    U32(u32),
    U64(u64),
    U128(u128),
    I8(i8),
    I16(i16),
    I32(i32),
    I64(i64),
    I128(i128),
    F32(f32),
    F64(f64),
    Char(char),
    String(String),
    Str(&'de str),
    ByteBuf(Vec<u8>),
    Bytes(&'de [u8]),
    None,
    Some(Box<Content<'de>>),
    Unit,
    Newtype(Box<Content<'de>>),
    Seq(Vec<Content<'de>>),
    /// Entries in input order; a key that comes twice is kept twice.
    Map(Vec<(Content<'de>, Content<'de>)>),
}

impl<'de> Content<'de> {
    /// The text of a string, or of bytes that are valid UTF-8.
    pub fn as_str(&self) -> Option<&str> {
        match *self {
            Content::Str(s) => Some(s),
            Content::String(ref s) => Some(s),
            Content::Bytes(b) => std::str::from_utf8(b).ok(),
            Content::ByteBuf(ref b) => std::str::from_utf8(b).ok(),
            _ => None,
        }
    }

    /// What this content is, for error messages.
    pub fn unexpected(&self) -> Unexpected<'_> {
        match *self {
            Content::Bool(v) => Unexpected::Bool(v),
            Content::U8(v) => Unexpected::Unsigned(u64::from(v)),
            Content::U16(v) => Unexpected::Unsigned(u64::from(v)),
            Content::U32(v) => Unexpected::Unsigned(u64::from(v)),
            Content::U64(v) => Unexpected::Unsigned(v),
            Content::U128(v) => unexpected_u128(v),
            Content::I8(v) => Unexpected::Signed(i64::from(v)),
            Content::I16(v) => Unexpected::Signed(i64::from(v)),
            Content::I32(v) => Unexpected::Signed(i64::from(v)),
            Content::I64(v) => Unexpected::Signed(v),
            Content::I128(v) => unexpected_i128(v),
            Content::F32(v) => Unexpected::Float(f64::from(v)),
            Content::F64(v) => Unexpected::Float(v),
            Content::Char(v) => Unexpected::Char(v),
            Content::String(ref v) => Unexpected::Str(v),
            Content::Str(v) => Unexpected::Str(v),
            Content::ByteBuf(ref v) => Unexpected::Bytes(v),
            Content::Bytes(v) => Unexpected::Bytes(v),
            Content::None | Content::Some(_) => Unexpected::Option,
            Content::Unit => Unexpected::Unit,
            Content::Newtype(_) => Unexpected::NewtypeStruct,
            Content::Seq(_) => Unexpected::Seq,
            Content::Map(_) => Unexpected::Map,
        }
    }
}

/// Buffers whatever the input holds.
impl<'de> Deserialize<'de> for Content<'de> {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        deserializer.deserialize_any(ContentVisitor)
    }
}

struct ContentVisitor;

macro_rules! buffer {
    ($($method:ident($ty:ty) => $variant:ident,)*) => {$(
        fn $method<E: Error>(self, v: $ty) -> Result<Content<'de>, E> {
            Ok(Content::$variant(v))
        }
    )*};
}

impl<'de> Visitor<'de> for ContentVisitor {
    type Value = Content<'de>;

    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        formatter.write_str("any value")
    }

    buffer! {
        visit_bool(bool) => Bool,
        visit_u8(u8) => U8, visit_u16(u16) => U16, visit_u32(u32) => U32, visit_u64(u64) => U64,
        visit_i8(i8) => I8, visit_i16(i16) => I16, visit_i32(i32) => I32, visit_i64(i64) => I64,
        visit_f32(f32) => F32, visit_f64(f64) => F64,
        visit_char(char) => Char,
        visit_borrowed_str(&'de str) => Str,
        visit_string(String) => String,
        visit_borrowed_bytes(&'de [u8]) => Bytes,
        visit_byte_buf(Vec<u8>) => ByteBuf,
    }

    /// Kept as a 64-bit integer when it fits.
    fn visit_u128<E: Error>(self, v: u128) -> Result<Content<'de>, E> {
        Ok(u64::try_from(v).map_or(Content::U128(v), Content::U64))
    }

    /// Kept as a 64-bit integer when it fits.
    fn visit_i128<E: Error>(self, v: i128) -> Result<Content<'de>, E> {
        Ok(i64::try_from(v).map_or(Content::I128(v), Content::I64))
    }

    fn visit_str<E: Error>(self, v: &str) -> Result<Content<'de>, E> {
        Ok(Content::String(v.to_owned()))
    }

    fn visit_bytes<E: Error>(self, v: &[u8]) -> Result<Content<'de>, E> {
        Ok(Content::ByteBuf(v.to_vec()))
    }

    fn visit_none<E: Error>(self) -> Result<Content<'de>, E> {
        Ok(Content::None)
    }

    fn visit_some<D: Deserializer<'de>>(self, deserializer: D) -> Result<Content<'de>, D::Error> {
        Content::deserialize(deserializer).map(|v| Content::Some(Box::new(v)))
    }

    fn visit_unit<E: Error>(self) -> Result<Content<'de>, E> {
        Ok(Content::Unit)
    }

    fn visit_newtype_struct<D>(self, deserializer: D) -> Result<Content<'de>, D::Error>
    where
        D: Deserializer<'de>,
    {
        Content::deserialize(deserializer).map(|v| Content::Newtype(Box::new(v)))
    }

    fn visit_seq<A: SeqAccess<'de>>(self, mut seq: A) -> Result<Content<'de>, A::Error> {
        let mut elements = Vec::new();
        while let Some(element) = seq.next_element()? {
            elements.push(element);
        }
        Ok(Content::Seq(elements))
    }

    fn visit_map<A: MapAccess<'de>>(self, mut map: A) -> Result<Content<'de>, A::Error> {
        let mut entries = Vec::new();
        while let Some(key) = map.next_key()? {
            entries.push((key, map.next_value()?));
        }
        Ok(Content::Map(entries))
    }

    /// The format presents an enum only to a caller that names its variants,
    /// which a buffer cannot do.
    fn visit_enum<A: EnumAccess<'de>>(self, _: A) -> Result<Content<'de>, A::Error> {
        Err(A::Error::custom(
            "untagged and internally tagged enums do not support enum input",
        ))
    }
}
