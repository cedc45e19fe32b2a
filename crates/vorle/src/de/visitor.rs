use super::{Deserializer, EnumAccess, Error, MapAccess, SeqAccess, Unexpected};
use std::fmt;

/// Receives what a deserializer found in the input and builds a value.
///
/// Only `expecting` is required. The defaults forward narrower inputs to
/// wider ones (small integers to `visit_i64`/`visit_u64`, `f32` to
/// `visit_f64`, characters and every string form to `visit_str`, every byte
/// form to `visit_bytes`), so a visitor that handles the wide form accepts
/// them all; every other default is an `invalid_type` error naming what the
/// input held and what `expecting` says.
pub trait Visitor<'de>: Sized {
    /// The value the visitor builds.
    type Value;

    /// Completes "expected …" in error messages.
    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result;

    /// A `bool`.
    fn visit_bool<E: Error>(self, v: bool) -> Result<Self::Value, E> {
        Err(E::invalid_type(Unexpected::Bool(v), &self))
    }

    /// An `i8`; forwarded to `visit_i64`.
    fn visit_i8<E: Error>(self, v: i8) -> Result<Self::Value, E> {
        self.visit_i64(i64::from(v))
    }

    /// An `i16`; forwarded to `visit_i64`.
    fn visit_i16<E: Error>(self, v: i16) -> Result<Self::Value, E> {
        self.visit_i64(i64::from(v))
    }

    /// An `i32`; forwarded to `visit_i64`.
    fn visit_i32<E: Error>(self, v: i32) -> Result<Self::Value, E> {
        self.visit_i64(i64::from(v))
    }

    /// A signed integer.
    fn visit_i64<E: Error>(self, v: i64) -> Result<Self::Value, E> {
        Err(E::invalid_type(Unexpected::Signed(v), &self))
    }

    /// Forwarded to `visit_i64` when the value fits.
    fn visit_i128<E: Error>(self, v: i128) -> Result<Self::Value, E> {
        match i64::try_from(v) {
            Ok(v) => self.visit_i64(v),
            Err(_) => Err(E::invalid_type(Unexpected::Other("128-bit integer"), &self)),
        }
    }

    /// A `u8`; forwarded to `visit_u64`.
    fn visit_u8<E: Error>(self, v: u8) -> Result<Self::Value, E> {
        self.visit_u64(u64::from(v))
    }

    /// A `u16`; forwarded to `visit_u64`.
    fn visit_u16<E: Error>(self, v: u16) -> Result<Self::Value, E> {
        self.visit_u64(u64::from(v))
    }

    /// A `u32`; forwarded to `visit_u64`.
    fn visit_u32<E: Error>(self, v: u32) -> Result<Self::Value, E> {
        self.visit_u64(u64::from(v))
    }

    /// An unsigned integer.
    fn visit_u64<E: Error>(self, v: u64) -> Result<Self::Value, E> {
        Err(E::invalid_type(Unexpected::Unsigned(v), &self))
    }

    /// Forwarded to `visit_u64` when the value fits.
    fn visit_u128<E: Error>(self, v: u128) -> Result<Self::Value, E> {
        match u64::try_from(v) {
            Ok(v) => self.visit_u64(v),
            Err(_) => Err(E::invalid_type(Unexpected::Other("128-bit integer"), &self)),
        }
    }

    /// An `f32`; forwarded to `visit_f64`.
    fn visit_f32<E: Error>(self, v: f32) -> Result<Self::Value, E> {
        self.visit_f64(f64::from(v))
    }

    /// A floating-point number.
    fn visit_f64<E: Error>(self, v: f64) -> Result<Self::Value, E> {
        Err(E::invalid_type(Unexpected::Float(v), &self))
    }

    /// A `char`; forwarded to `visit_str` as a string of one character.
    fn visit_char<E: Error>(self, v: char) -> Result<Self::Value, E> {
        self.visit_str(v.encode_utf8(&mut [0; 4]))
    }

    /// A string that lives only for this call, such as one the format
    /// unescaped into a buffer of its own.
    fn visit_str<E: Error>(self, v: &str) -> Result<Self::Value, E> {
        Err(E::invalid_type(Unexpected::Str(v), &self))
    }

    /// A string that lives as long as the input; forwarded to `visit_str`.
    /// A visitor that keeps the borrow, such as that of `&str`, takes it
    /// here.
    fn visit_borrowed_str<E: Error>(self, v: &'de str) -> Result<Self::Value, E> {
        self.visit_str(v)
    }

    /// A string handed over by value; forwarded to `visit_str`.
    fn visit_string<E: Error>(self, v: String) -> Result<Self::Value, E> {
        self.visit_str(&v)
    }

    /// Bytes that live only for this call.
    fn visit_bytes<E: Error>(self, v: &[u8]) -> Result<Self::Value, E> {
        Err(E::invalid_type(Unexpected::Bytes(v), &self))
    }

    /// Bytes that live as long as the input; forwarded to `visit_bytes`.
    fn visit_borrowed_bytes<E: Error>(self, v: &'de [u8]) -> Result<Self::Value, E> {
        self.visit_bytes(v)
    }

    /// Bytes handed over by value; forwarded to `visit_bytes`.
    fn visit_byte_buf<E: Error>(self, v: Vec<u8>) -> Result<Self::Value, E> {
        self.visit_bytes(&v)
    }

    /// An absent optional value.
    fn visit_none<E: Error>(self) -> Result<Self::Value, E> {
        Err(E::invalid_type(Unexpected::Option, &self))
    }

    /// A present optional value, which the visitor reads from
    /// `deserializer`.
    fn visit_some<D>(self, deserializer: D) -> Result<Self::Value, D::Error>
    where
        D: Deserializer<'de>,
    {
        let _ = deserializer;
        Err(D::Error::invalid_type(Unexpected::Option, &self))
    }

    /// A unit value: `()`, a unit struct, or a format's null.
    fn visit_unit<E: Error>(self) -> Result<Self::Value, E> {
        Err(E::invalid_type(Unexpected::Unit, &self))
    }

    /// A newtype struct, whose field the visitor reads from `deserializer`.
    fn visit_newtype_struct<D>(self, deserializer: D) -> Result<Self::Value, D::Error>
    where
        D: Deserializer<'de>,
    {
        let _ = deserializer;
        Err(D::Error::invalid_type(Unexpected::NewtypeStruct, &self))
    }

    /// A sequence, whose elements the visitor reads from `seq`.
    fn visit_seq<A>(self, seq: A) -> Result<Self::Value, A::Error>
    where
        A: SeqAccess<'de>,
    {
        let _ = seq;
        Err(A::Error::invalid_type(Unexpected::Seq, &self))
    }

    /// A map, whose keys and values the visitor reads from `map` in turn.
    fn visit_map<A>(self, map: A) -> Result<Self::Value, A::Error>
    where
        A: MapAccess<'de>,
    {
        let _ = map;
        Err(A::Error::invalid_type(Unexpected::Map, &self))
    }

    /// An enum variant: the visitor reads its identifier from `data`, then
    /// its content.
    fn visit_enum<A>(self, data: A) -> Result<Self::Value, A::Error>
    where
        A: EnumAccess<'de>,
    {
        let _ = data;
        Err(A::Error::invalid_type(Unexpected::Enum, &self))
    }
}
