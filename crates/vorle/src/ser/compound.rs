//! The states of the compound shapes: each receives the parts announced by
//! the `Serializer` method that returned it, in order, and is finished with
//! `end`. A part is written by calling its `serialize` with a serializer of
//! the format's choosing.

use super::{Error, Serialize};

/// The state of a sequence being written, from
/// [`Serializer::serialize_seq`](super::Serializer::serialize_seq).
pub trait SerializeSeq {
    /// As the serializer's `Ok`.
    type Ok;
    /// As the serializer's `Error`.
    type Error: Error;
    /// Writes the next element.
    fn serialize_element<T>(&mut self, value: &T) -> Result<(), Self::Error>
    where
        T: ?Sized + Serialize;
    /// Finishes the sequence.
    fn end(self) -> Result<Self::Ok, Self::Error>;
}

/// The state of a tuple being written, from
/// [`Serializer::serialize_tuple`](super::Serializer::serialize_tuple).
pub trait SerializeTuple {
    /// As the serializer's `Ok`.
    type Ok;
    /// As the serializer's `Error`.
    type Error: Error;
    /// Writes the next element.
    fn serialize_element<T>(&mut self, value: &T) -> Result<(), Self::Error>
    where
        T: ?Sized + Serialize;
    /// Finishes the tuple.
    fn end(self) -> Result<Self::Ok, Self::Error>;
}

/// The state of a tuple struct being written, from
/// [`Serializer::serialize_tuple_struct`](super::Serializer::serialize_tuple_struct).
pub trait SerializeTupleStruct {
    /// As the serializer's `Ok`.
    type Ok;
    /// As the serializer's `Error`.
    type Error: Error;
    /// Writes the next field.
    fn serialize_field<T>(&mut self, value: &T) -> Result<(), Self::Error>
    where
        T: ?Sized + Serialize;
    /// Finishes the tuple struct.
    fn end(self) -> Result<Self::Ok, Self::Error>;
}

/// The state of a tuple variant being written, from
/// [`Serializer::serialize_tuple_variant`](super::Serializer::serialize_tuple_variant).
pub trait SerializeTupleVariant {
    /// As the serializer's `Ok`.
    type Ok;
    /// As the serializer's `Error`.
    type Error: Error;
    /// Writes the next field.
    fn serialize_field<T>(&mut self, value: &T) -> Result<(), Self::Error>
    where
        T: ?Sized + Serialize;
    /// Finishes the variant.
    fn end(self) -> Result<Self::Ok, Self::Error>;
}

/// The state of a map being written, from
/// [`Serializer::serialize_map`](super::Serializer::serialize_map).
/// Entries are written whole, key and value together; keys may be of any
/// shape, and a format that only allows strings rejects the others.
pub trait SerializeMap {
    /// As the serializer's `Ok`.
    type Ok;
    /// As the serializer's `Error`.
    type Error: Error;
    /// Writes the next entry.
    fn serialize_entry<K, V>(&mut self, key: &K, value: &V) -> Result<(), Self::Error>
    where
        K: ?Sized + Serialize,
        V: ?Sized + Serialize;
    /// Finishes the map.
    fn end(self) -> Result<Self::Ok, Self::Error>;
}

/// The state of a struct being written, from
/// [`Serializer::serialize_struct`](super::Serializer::serialize_struct).
pub trait SerializeStruct {
    /// As the serializer's `Ok`.
    type Ok;
    /// As the serializer's `Error`.
    type Error: Error;
    /// Writes the next field: its key (the name after renaming) and value.
    fn serialize_field<T>(&mut self, key: &'static str, value: &T) -> Result<(), Self::Error>
    where
        T: ?Sized + Serialize;
    /// Tells the format that the field `key` was left out by its
    /// `skip_serializing_if` predicate. Formats without a use for that keep
    /// this default, which does nothing. A format that writes fields by
    /// position, without their names, returns an error instead: the field
    /// left out would shift every later one, which would then read back
    /// into the wrong fields (see the
    /// [format guide](crate::guide#formats-without-field-names)).
    fn skip_field(&mut self, key: &'static str) -> Result<(), Self::Error> {
        let _ = key;
        Ok(())
    }
    /// Finishes the struct.
    fn end(self) -> Result<Self::Ok, Self::Error>;
}

/// The state of a struct variant being written, from
/// [`Serializer::serialize_struct_variant`](super::Serializer::serialize_struct_variant).
pub trait SerializeStructVariant {
    /// As the serializer's `Ok`.
    type Ok;
    /// As the serializer's `Error`.
    type Error: Error;
    /// Writes the next field, as
    /// [`SerializeStruct::serialize_field`].
    fn serialize_field<T>(&mut self, key: &'static str, value: &T) -> Result<(), Self::Error>
    where
        T: ?Sized + Serialize;
    /// As [`SerializeStruct::skip_field`].
    fn skip_field(&mut self, key: &'static str) -> Result<(), Self::Error> {
        let _ = key;
        Ok(())
    }
    /// Finishes the variant.
    fn end(self) -> Result<Self::Ok, Self::Error>;
}
