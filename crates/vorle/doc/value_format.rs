use std::fmt::{self, Display};
use std::slice;
use vorle::de::{self, DeserializeSeed, EnumAccess, MapAccess, SeqAccess};
use vorle::de::{Unexpected, VariantAccess, Visitor};
use vorle::ser::{self, SerializeMap, SerializeSeq, SerializeStruct};
use vorle::ser::{SerializeStructVariant, SerializeTuple, SerializeTupleStruct};
use vorle::ser::SerializeTupleVariant;
use vorle::{Deserialize, Deserializer, Serialize, Serializer};

/// A document of the format: what a parser of a text format such as a
/// configuration file would hand over. Nothing in it names a Rust type.
#[derive(Clone, Debug, PartialEq)]
pub enum Value {
    Null,
    Bool(bool),
    Int(i64),
    UInt(u64),
    Float(f64),
    Str(String),
    Bytes(Vec<u8>),
    Seq(Vec<Value>),
    /// Entries in the order they were written.
    Map(Vec<(Value, Value)>),
}

/// The one error type of both directions: a message.
#[derive(Debug, PartialEq)]
pub struct Error(pub String);

impl Display for Error {
    fn fmt(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        formatter.write_str(&self.0)
    }
}

impl std::error::Error for Error {}

impl ser::Error for Error {
    fn custom<T: Display>(msg: T) -> Self {
        Error(msg.to_string())
    }
}

impl de::Error for Error {
    fn custom<T: Display>(msg: T) -> Self {
        Error(msg.to_string())
    }
}

pub fn to_value<T: ?Sized + Serialize>(value: &T) -> Result<Value, Error> {
    value.serialize(ValueSerializer)
}

/// Strings and bytes of the result may borrow from `value`.
pub fn from_value<'de, T: Deserialize<'de>>(value: &'de Value) -> Result<T, Error> {
    T::deserialize(value)
}

// ---- Writing -------------------------------------------------------------
//
// Names of types are dropped: the document says only what a reader needs.
// An enum variant is written by its name: alone for a unit variant, else as
// the key of a map with one entry whose value is the content.

pub struct ValueSerializer;

/// `{variant: content}`, the form of every variant with content.
fn variant_map(variant: &'static str, content: Value) -> Value {
    Value::Map(vec![(Value::Str(variant.to_owned()), content)])
}

impl Serializer for ValueSerializer {
    type Ok = Value;
    type Error = Error;
    type SerializeSeq = SeqWriter;
    type SerializeTuple = SeqWriter;
    type SerializeTupleStruct = SeqWriter;
    type SerializeTupleVariant = SeqWriter;
    type SerializeMap = MapWriter;
    type SerializeStruct = MapWriter;
    type SerializeStructVariant = MapWriter;

    fn serialize_bool(self, v: bool) -> Result<Value, Error> {
        Ok(Value::Bool(v))
    }
    fn serialize_i8(self, v: i8) -> Result<Value, Error> {
        self.serialize_i64(i64::from(v))
    }
    fn serialize_i16(self, v: i16) -> Result<Value, Error> {
        self.serialize_i64(i64::from(v))
    }
    fn serialize_i32(self, v: i32) -> Result<Value, Error> {
        self.serialize_i64(i64::from(v))
    }
    fn serialize_i64(self, v: i64) -> Result<Value, Error> {
        Ok(Value::Int(v))
    }
    fn serialize_i128(self, v: i128) -> Result<Value, Error> {
        let v = i64::try_from(v).map_err(|_| Error(format!("{} does not fit 64 bits", v)))?;
        self.serialize_i64(v)
    }
    fn serialize_u8(self, v: u8) -> Result<Value, Error> {
        self.serialize_u64(u64::from(v))
    }
    fn serialize_u16(self, v: u16) -> Result<Value, Error> {
        self.serialize_u64(u64::from(v))
    }
    fn serialize_u32(self, v: u32) -> Result<Value, Error> {
        self.serialize_u64(u64::from(v))
    }
    fn serialize_u64(self, v: u64) -> Result<Value, Error> {
        Ok(Value::UInt(v))
    }
    fn serialize_u128(self, v: u128) -> Result<Value, Error> {
        let v = u64::try_from(v).map_err(|_| Error(format!("{} does not fit 64 bits", v)))?;
        self.serialize_u64(v)
    }
    fn serialize_f32(self, v: f32) -> Result<Value, Error> {
        self.serialize_f64(f64::from(v))
    }
    fn serialize_f64(self, v: f64) -> Result<Value, Error> {
        Ok(Value::Float(v))
    }
    fn serialize_char(self, v: char) -> Result<Value, Error> {
        Ok(Value::Str(v.to_string()))
    }
    fn serialize_str(self, v: &str) -> Result<Value, Error> {
        Ok(Value::Str(v.to_owned()))
    }
    fn serialize_bytes(self, v: &[u8]) -> Result<Value, Error> {
        Ok(Value::Bytes(v.to_vec()))
    }

    // `None` and unit are alike on the page; the reader tells them apart
    // by what it was asked for.
    fn serialize_none(self) -> Result<Value, Error> {
        Ok(Value::Null)
    }
    fn serialize_some<T: ?Sized + Serialize>(self, value: &T) -> Result<Value, Error> {
        value.serialize(self)
    }
    fn serialize_unit(self) -> Result<Value, Error> {
        Ok(Value::Null)
    }
    fn serialize_unit_struct(self, _name: &'static str) -> Result<Value, Error> {
        Ok(Value::Null)
    }
    fn serialize_unit_variant(
        self,
        _name: &'static str,
        _variant_index: u32,
        variant: &'static str,
    ) -> Result<Value, Error> {
        Ok(Value::Str(variant.to_owned()))
    }
    // A newtype struct is its field: `struct Id(String)` is a string.
    fn serialize_newtype_struct<T: ?Sized + Serialize>(
        self,
        _name: &'static str,
        value: &T,
    ) -> Result<Value, Error> {
        value.serialize(self)
    }
    fn serialize_newtype_variant<T: ?Sized + Serialize>(
        self,
        _name: &'static str,
        _variant_index: u32,
        variant: &'static str,
        value: &T,
    ) -> Result<Value, Error> {
        Ok(variant_map(variant, value.serialize(self)?))
    }

    fn serialize_seq(self, len: Option<usize>) -> Result<SeqWriter, Error> {
        Ok(SeqWriter { variant: None, items: Vec::with_capacity(len.unwrap_or(0)) })
    }
    fn serialize_tuple(self, len: usize) -> Result<SeqWriter, Error> {
        self.serialize_seq(Some(len))
    }
    fn serialize_tuple_struct(self, _name: &'static str, len: usize) -> Result<SeqWriter, Error> {
        self.serialize_seq(Some(len))
    }
    fn serialize_tuple_variant(
        self,
        _name: &'static str,
        _variant_index: u32,
        variant: &'static str,
        len: usize,
    ) -> Result<SeqWriter, Error> {
        Ok(SeqWriter { variant: Some(variant), items: Vec::with_capacity(len) })
    }
    fn serialize_map(self, len: Option<usize>) -> Result<MapWriter, Error> {
        Ok(MapWriter { variant: None, entries: Vec::with_capacity(len.unwrap_or(0)) })
    }
    fn serialize_struct(self, _name: &'static str, len: usize) -> Result<MapWriter, Error> {
        self.serialize_map(Some(len))
    }
    fn serialize_struct_variant(
        self,
        _name: &'static str,
        _variant_index: u32,
        variant: &'static str,
        len: usize,
    ) -> Result<MapWriter, Error> {
        Ok(MapWriter { variant: Some(variant), entries: Vec::with_capacity(len) })
    }
}

/// A sequence being written; inside `{variant: …}` for a tuple variant.
pub struct SeqWriter {
    variant: Option<&'static str>,
    items: Vec<Value>,
}

impl SeqWriter {
    fn push<T: ?Sized + Serialize>(&mut self, value: &T) -> Result<(), Error> {
        self.items.push(value.serialize(ValueSerializer)?);
        Ok(())
    }

    fn finish(self) -> Result<Value, Error> {
        let seq = Value::Seq(self.items);
        Ok(match self.variant {
            Some(variant) => variant_map(variant, seq),
            None => seq,
        })
    }
}

// The four sequence states take their parts alike.
macro_rules! seq_states {
    ($($state:ident::$method:ident,)*) => {$(
        impl $state for SeqWriter {
            type Ok = Value;
            type Error = Error;
            fn $method<T: ?Sized + Serialize>(&mut self, value: &T) -> Result<(), Error> {
                self.push(value)
            }
            fn end(self) -> Result<Value, Error> {
                self.finish()
            }
        }
    )*};
}

seq_states! {
    SerializeSeq::serialize_element,
    SerializeTuple::serialize_element,
    SerializeTupleStruct::serialize_field,
    SerializeTupleVariant::serialize_field,
}

/// A map or struct being written; inside `{variant: …}` for a struct
/// variant.
pub struct MapWriter {
    variant: Option<&'static str>,
    entries: Vec<(Value, Value)>,
}

impl MapWriter {
    fn finish(self) -> Result<Value, Error> {
        let map = Value::Map(self.entries);
        Ok(match self.variant {
            Some(variant) => variant_map(variant, map),
            None => map,
        })
    }
}

impl SerializeMap for MapWriter {
    type Ok = Value;
    type Error = Error;
    fn serialize_entry<K, V>(&mut self, key: &K, value: &V) -> Result<(), Error>
    where
        K: ?Sized + Serialize,
        V: ?Sized + Serialize,
    {
        self.entries.push((key.serialize(ValueSerializer)?, value.serialize(ValueSerializer)?));
        Ok(())
    }
    fn end(self) -> Result<Value, Error> {
        self.finish()
    }
}

// A struct field is an entry keyed by its name.
macro_rules! struct_states {
    ($($state:ident,)*) => {$(
        impl $state for MapWriter {
            type Ok = Value;
            type Error = Error;
            fn serialize_field<T>(&mut self, key: &'static str, value: &T) -> Result<(), Error>
            where
                T: ?Sized + Serialize,
            {
                SerializeMap::serialize_entry(self, key, value)
            }
            fn end(self) -> Result<Value, Error> {
                self.finish()
            }
        }
    )*};
}

struct_states! {
    SerializeStruct,
    SerializeStructVariant,
}

// ---- Reading -------------------------------------------------------------
//
// `deserialize_any` hands over what the document holds. The hinted methods
// overridden below are those whose callers cannot take that: an `Option`
// needs `visit_some` for a present value, a newtype struct
// `visit_newtype_struct` for its bare field, and an enum `visit_enum` for a
// variant written as a string or a one-entry map. `deserialize_ignored_any`
// is overridden only because a parsed tree has nothing to skip; every other
// method keeps the default, which forwards to `deserialize_any`.

impl<'de> Deserializer<'de> for &'de Value {
    type Error = Error;

    fn deserialize_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
        match self {
            Value::Null => visitor.visit_unit(),
            Value::Bool(v) => visitor.visit_bool(*v),
            Value::Int(v) => visitor.visit_i64(*v),
            Value::UInt(v) => visitor.visit_u64(*v),
            Value::Float(v) => visitor.visit_f64(*v),
            // The document outlives the read: lend its strings, so that
            // `&str` fields can borrow them.
            Value::Str(v) => visitor.visit_borrowed_str(v),
            Value::Bytes(v) => visitor.visit_borrowed_bytes(v),
            Value::Seq(items) => {
                let mut seq = SeqReader { items: items.iter(), read: 0 };
                let value = visitor.visit_seq(&mut seq)?;
                seq.finish()?;
                Ok(value)
            }
            Value::Map(entries) => {
                visitor.visit_map(MapReader { entries: entries.iter(), value: None })
            }
        }
    }

    fn deserialize_option<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
        match self {
            Value::Null => visitor.visit_none(),
            _ => visitor.visit_some(self),
        }
    }

    fn deserialize_newtype_struct<V: Visitor<'de>>(
        self,
        _name: &'static str,
        visitor: V,
    ) -> Result<V::Value, Error> {
        visitor.visit_newtype_struct(self)
    }

    fn deserialize_enum<V: Visitor<'de>>(
        self,
        _name: &'static str,
        _variants: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, Error> {
        match self {
            Value::Str(_) => visitor.visit_enum(EnumReader { variant: self, content: None }),
            Value::Map(entries) if entries.len() == 1 => {
                let (variant, content) = &entries[0];
                visitor.visit_enum(EnumReader { variant, content: Some(content) })
            }
            _ => {
                let expected = "a string or a map with one entry";
                Err(de::Error::invalid_type(self.unexpected(), &expected))
            }
        }
    }

    /// Nothing to skip in a tree: the value is already parsed.
    fn deserialize_ignored_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
        visitor.visit_unit()
    }
}

impl Value {
    /// What the document holds, for error messages.
    fn unexpected(&self) -> Unexpected<'_> {
        match self {
            Value::Null => Unexpected::Unit,
            Value::Bool(v) => Unexpected::Bool(*v),
            Value::Int(v) => Unexpected::Signed(*v),
            Value::UInt(v) => Unexpected::Unsigned(*v),
            Value::Float(v) => Unexpected::Float(*v),
            Value::Str(v) => Unexpected::Str(v),
            Value::Bytes(v) => Unexpected::Bytes(v),
            Value::Seq(_) => Unexpected::Seq,
            Value::Map(_) => Unexpected::Map,
        }
    }
}

struct SeqReader<'de> {
    items: slice::Iter<'de, Value>,
    read: usize,
}

impl<'de> SeqReader<'de> {
    /// A visitor may stop early (a pair read from three items): what it
    /// left is an error, so that a shorter shape cannot match longer input.
    fn finish(self) -> Result<(), Error> {
        match self.items.len() {
            0 => Ok(()),
            left => {
                let read = format!("{} elements in sequence", self.read);
                Err(de::Error::invalid_length(self.read + left, &read.as_str()))
            }
        }
    }
}

impl<'de> SeqAccess<'de> for &mut SeqReader<'de> {
    type Error = Error;

    fn next_element_seed<T>(&mut self, seed: T) -> Result<Option<T::Value>, Error>
    where
        T: DeserializeSeed<'de>,
    {
        match self.items.next() {
            Some(item) => {
                self.read += 1;
                seed.deserialize(item).map(Some)
            }
            None => Ok(None),
        }
    }
}

struct MapReader<'de> {
    entries: slice::Iter<'de, (Value, Value)>,
    value: Option<&'de Value>,
}

impl<'de> MapAccess<'de> for MapReader<'de> {
    type Error = Error;

    fn next_key_seed<K>(&mut self, seed: K) -> Result<Option<K::Value>, Error>
    where
        K: DeserializeSeed<'de>,
    {
        match self.entries.next() {
            Some((key, value)) => {
                self.value = Some(value);
                seed.deserialize(key).map(Some)
            }
            None => Ok(None),
        }
    }

    fn next_value_seed<V: DeserializeSeed<'de>>(&mut self, seed: V) -> Result<V::Value, Error> {
        match self.value.take() {
            Some(value) => seed.deserialize(value),
            None => Err(de::Error::custom("map value requested before its key")),
        }
    }
}

/// A variant: its name, and its content unless it was written as a bare
/// string (a unit variant).
struct EnumReader<'de> {
    variant: &'de Value,
    content: Option<&'de Value>,
}

impl<'de> EnumAccess<'de> for EnumReader<'de> {
    type Error = Error;
    type Variant = Self;

    /// The seed reads the name through `deserialize_identifier`, which
    /// keeps the default: the name is handed over by `deserialize_any`.
    fn variant_seed<V: DeserializeSeed<'de>>(self, seed: V) -> Result<(V::Value, Self), Error> {
        let variant = seed.deserialize(self.variant)?;
        Ok((variant, self))
    }
}

impl<'de> VariantAccess<'de> for EnumReader<'de> {
    type Error = Error;

    fn unit_variant(self) -> Result<(), Error> {
        match self.content {
            None | Some(Value::Null) => Ok(()),
            Some(content) => Err(de::Error::invalid_type(content.unexpected(), &"unit variant")),
        }
    }

    fn newtype_variant_seed<T: DeserializeSeed<'de>>(self, seed: T) -> Result<T::Value, Error> {
        match self.content {
            Some(content) => seed.deserialize(content),
            None => Err(de::Error::invalid_type(Unexpected::UnitVariant, &"newtype variant")),
        }
    }

    fn tuple_variant<V: Visitor<'de>>(self, _len: usize, visitor: V) -> Result<V::Value, Error> {
        match self.content {
            Some(content) => content.deserialize_any(visitor),
            None => Err(de::Error::invalid_type(Unexpected::UnitVariant, &visitor)),
        }
    }

    fn struct_variant<V: Visitor<'de>>(
        self,
        _fields: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, Error> {
        match self.content {
            Some(content) => content.deserialize_any(visitor),
            None => Err(de::Error::invalid_type(Unexpected::UnitVariant, &visitor)),
        }
    }
}
