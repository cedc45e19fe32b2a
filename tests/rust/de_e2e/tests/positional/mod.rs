//! A binary format without names, as small as the tests need: values in
//! order and nothing that says what they are. Integers are little-endian
//! in their width, a string is its length as a `u64` and its bytes, a unit
//! variant its index as a `u32`; tuples and structs are their elements and
//! fields in order, with neither count nor names. The reader reads a struct
//! as a sequence of as many values as it has fields, and an identifier as
//! a `u32` index.

use std::fmt::Display;

use vorle::de::{self, DeserializeSeed, SeqAccess, Visitor};
use vorle::ser::{self, SerializeStruct, SerializeTuple};
use vorle::{Deserialize, Deserializer, Serialize, Serializer};
use vorle_test::Error;

/// What `deserialize_any` says.
pub const NOT_SELF_DESCRIBING: &str = "the format does not say what a value is";

/// A message, as the token format's.
fn error(msg: impl Display) -> Error {
    de::Error::custom(msg)
}

pub fn to_bytes<T: Serialize>(value: &T) -> Result<Vec<u8>, Error> {
    let mut writer = Writer(Vec::new());
    value.serialize(&mut writer)?;
    Ok(writer.0)
}

/// The whole input must be read.
pub fn from_bytes<'de, T: Deserialize<'de>>(bytes: &'de [u8]) -> Result<T, Error> {
    let mut reader = Reader(bytes);
    let value = T::deserialize(&mut reader)?;
    match reader.0 {
        [] => Ok(value),
        rest => Err(error(format_args!("{} bytes left unread", rest.len()))),
    }
}

// ---- Writing -------------------------------------------------------------

struct Writer(Vec<u8>);

fn not_written(shape: &str) -> Error {
    error(format_args!("{} is not written by this format", shape))
}

/// Serializer methods of the shapes the tests do not write.
macro_rules! unneeded {
    ($($method:ident($($arg:ty),*) -> $ok:ty,)*) => {$(
        fn $method(self, $(_: $arg),*) -> Result<$ok, Error> {
            Err(not_written(stringify!($method)))
        }
    )*};
}

impl<'a> Serializer for &'a mut Writer {
    type Ok = ();
    type Error = Error;
    type SerializeSeq = Never;
    type SerializeTuple = Self;
    type SerializeTupleStruct = Never;
    type SerializeTupleVariant = Never;
    type SerializeMap = Never;
    type SerializeStruct = Self;
    type SerializeStructVariant = Never;

    fn serialize_u8(self, v: u8) -> Result<(), Error> {
        self.0.push(v);
        Ok(())
    }

    fn serialize_u32(self, v: u32) -> Result<(), Error> {
        self.0.extend_from_slice(&v.to_le_bytes());
        Ok(())
    }

    fn serialize_str(self, v: &str) -> Result<(), Error> {
        self.0.extend_from_slice(&(v.len() as u64).to_le_bytes());
        self.0.extend_from_slice(v.as_bytes());
        Ok(())
    }

    fn serialize_unit(self) -> Result<(), Error> {
        Ok(())
    }

    fn serialize_unit_variant(self, _: &'static str, index: u32, _: &'static str) -> Result<(), Error> {
        self.serialize_u32(index)
    }

    fn serialize_tuple(self, _: usize) -> Result<Self, Error> {
        Ok(self)
    }

    fn serialize_struct(self, _: &'static str, _: usize) -> Result<Self, Error> {
        Ok(self)
    }

    unneeded! {
        serialize_bool(bool) -> (),
        serialize_i8(i8) -> (), serialize_i16(i16) -> (), serialize_i32(i32) -> (),
        serialize_i64(i64) -> (), serialize_i128(i128) -> (),
        serialize_u16(u16) -> (), serialize_u64(u64) -> (), serialize_u128(u128) -> (),
        serialize_f32(f32) -> (), serialize_f64(f64) -> (), serialize_char(char) -> (),
        serialize_bytes(&[u8]) -> (), serialize_none() -> (), serialize_unit_struct(&'static str) -> (),
        serialize_seq(Option<usize>) -> Never, serialize_map(Option<usize>) -> Never,
        serialize_tuple_struct(&'static str, usize) -> Never,
        serialize_tuple_variant(&'static str, u32, &'static str, usize) -> Never,
        serialize_struct_variant(&'static str, u32, &'static str, usize) -> Never,
    }

    fn serialize_some<T: ?Sized + Serialize>(self, _: &T) -> Result<(), Error> {
        Err(not_written("serialize_some"))
    }

    fn serialize_newtype_struct<T: ?Sized + Serialize>(self, _: &'static str, _: &T) -> Result<(), Error> {
        Err(not_written("serialize_newtype_struct"))
    }

    fn serialize_newtype_variant<T: ?Sized + Serialize>(
        self,
        _: &'static str,
        _: u32,
        _: &'static str,
        _: &T,
    ) -> Result<(), Error> {
        Err(not_written("serialize_newtype_variant"))
    }
}

impl<'a> SerializeTuple for &'a mut Writer {
    type Ok = ();
    type Error = Error;

    fn serialize_element<T: ?Sized + Serialize>(&mut self, value: &T) -> Result<(), Error> {
        value.serialize(&mut **self)
    }

    fn end(self) -> Result<(), Error> {
        Ok(())
    }
}

/// Fields in order; the names are not written.
impl<'a> SerializeStruct for &'a mut Writer {
    type Ok = ();
    type Error = Error;

    fn serialize_field<T: ?Sized + Serialize>(&mut self, _: &'static str, value: &T) -> Result<(), Error> {
        value.serialize(&mut **self)
    }

    fn end(self) -> Result<(), Error> {
        Ok(())
    }
}

/// The state of the shapes the writer rejects before it would need one.
enum Never {}

macro_rules! never {
    ($($trait:ident::$method:ident($($key:ty)?),)*) => {$(
        impl ser::$trait for Never {
            type Ok = ();
            type Error = Error;

            fn $method<T: ?Sized + Serialize>(&mut self, $(_: $key,)? _: &T) -> Result<(), Error> {
                match *self {}
            }

            fn end(self) -> Result<(), Error> {
                match self {}
            }
        }
    )*};
}

never! {
    SerializeSeq::serialize_element(),
    SerializeTupleStruct::serialize_field(),
    SerializeTupleVariant::serialize_field(),
    SerializeStructVariant::serialize_field(&'static str),
}

impl ser::SerializeMap for Never {
    type Ok = ();
    type Error = Error;

    fn serialize_entry<K: ?Sized + Serialize, V: ?Sized + Serialize>(&mut self, _: &K, _: &V) -> Result<(), Error> {
        match *self {}
    }

    fn end(self) -> Result<(), Error> {
        match self {}
    }
}

// ---- Reading -------------------------------------------------------------

struct Reader<'de>(&'de [u8]);

impl<'de> Reader<'de> {
    fn take<const N: usize>(&mut self) -> Result<[u8; N], Error> {
        if self.0.len() < N {
            return Err(error("unexpected end of input"));
        }
        let (taken, rest) = self.0.split_at(N);
        self.0 = rest;
        Ok(taken.try_into().unwrap())
    }

    fn visit_elements<V: Visitor<'de>>(&mut self, len: usize, visitor: V) -> Result<V::Value, Error> {
        visitor.visit_seq(Elements { reader: self, left: len })
    }
}

impl<'de, 'a> Deserializer<'de> for &'a mut Reader<'de> {
    type Error = Error;

    /// The input does not say what it holds, so a value asked for unnamed
    /// is an error, not a guess.
    fn deserialize_any<V: Visitor<'de>>(self, _: V) -> Result<V::Value, Error> {
        Err(error(NOT_SELF_DESCRIBING))
    }

    fn deserialize_u8<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
        visitor.visit_u8(u8::from_le_bytes(self.take()?))
    }

    fn deserialize_u32<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
        visitor.visit_u32(u32::from_le_bytes(self.take()?))
    }

    fn deserialize_identifier<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
        self.deserialize_u32(visitor)
    }

    fn deserialize_tuple<V: Visitor<'de>>(self, len: usize, visitor: V) -> Result<V::Value, Error> {
        self.visit_elements(len, visitor)
    }

    fn deserialize_struct<V: Visitor<'de>>(
        self,
        _: &'static str,
        fields: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, Error> {
        self.visit_elements(fields.len(), visitor)
    }
}

struct Elements<'a, 'de> {
    reader: &'a mut Reader<'de>,
    left: usize,
}

impl<'de, 'a> SeqAccess<'de> for Elements<'a, 'de> {
    type Error = Error;

    fn next_element_seed<T: DeserializeSeed<'de>>(&mut self, seed: T) -> Result<Option<T::Value>, Error> {
        if self.left == 0 {
            return Ok(None);
        }
        self.left -= 1;
        seed.deserialize(&mut *self.reader).map(Some)
    }
}
