use super::{Deserialize, DeserializeSeed, Error, Visitor};
use std::marker::PhantomData;

/// The elements of a sequence, handed to `Visitor::visit_seq`.
pub trait SeqAccess<'de> {
    /// As the deserializer's `Error`.
    type Error: Error;

    /// The next element, or `None` at the end of the sequence.
    fn next_element_seed<T>(&mut self, seed: T) -> Result<Option<T::Value>, Self::Error>
    where
        T: DeserializeSeed<'de>;

    /// The next element, read as a `T`.
    fn next_element<T>(&mut self) -> Result<Option<T>, Self::Error>
    where
        T: Deserialize<'de>,
    {
        self.next_element_seed(PhantomData)
    }
}

/// The entries of a map, handed to `Visitor::visit_map`. Each key is
/// followed by exactly one request for its value.
pub trait MapAccess<'de> {
    /// As the deserializer's `Error`.
    type Error: Error;

    /// The next key, or `None` at the end of the map.
    fn next_key_seed<K>(&mut self, seed: K) -> Result<Option<K::Value>, Self::Error>
    where
        K: DeserializeSeed<'de>;

    /// The value of the key just read.
    fn next_value_seed<V>(&mut self, seed: V) -> Result<V::Value, Self::Error>
    where
        V: DeserializeSeed<'de>;

    /// The next key, read as a `K`.
    fn next_key<K>(&mut self) -> Result<Option<K>, Self::Error>
    where
        K: Deserialize<'de>,
    {
        self.next_key_seed(PhantomData)
    }

    /// The value of the key just read, as a `V`.
    fn next_value<V>(&mut self) -> Result<V, Self::Error>
    where
        V: Deserialize<'de>,
    {
        self.next_value_seed(PhantomData)
    }
}

/// An enum in the input, handed to `Visitor::visit_enum`: first the variant's
/// identifier, then its content through the variant access.
pub trait EnumAccess<'de>: Sized {
    /// As the deserializer's `Error`.
    type Error: Error;
    /// Reads the content of the variant.
    type Variant: VariantAccess<'de, Error = Self::Error>;

    /// Reads the variant's identifier with `seed`, which calls
    /// `deserialize_identifier` on the deserializer it is given, and
    /// returns it with the access to the content.
    fn variant_seed<V>(self, seed: V) -> Result<(V::Value, Self::Variant), Self::Error>
    where
        V: DeserializeSeed<'de>;

    /// As `variant_seed`, reading the identifier as a `V`.
    fn variant<V>(self) -> Result<(V, Self::Variant), Self::Error>
    where
        V: Deserialize<'de>,
    {
        self.variant_seed(PhantomData)
    }
}

/// The content of the variant an `EnumAccess` named; the caller picks the
/// method by the variant's shape.
pub trait VariantAccess<'de>: Sized {
    /// As the deserializer's `Error`.
    type Error: Error;

    /// A variant without content; the format checks that the input holds
    /// none (or a unit value).
    fn unit_variant(self) -> Result<(), Self::Error>;

    /// A variant with one unnamed field, read with `seed`.
    fn newtype_variant_seed<T>(self, seed: T) -> Result<T::Value, Self::Error>
    where
        T: DeserializeSeed<'de>;

    /// As `newtype_variant_seed`, reading the field as a `T`.
    fn newtype_variant<T>(self) -> Result<T, Self::Error>
    where
        T: Deserialize<'de>,
    {
        self.newtype_variant_seed(PhantomData)
    }

    /// A variant with `len` unnamed fields (counting skipped ones): the
    /// content goes to the visitor, which takes `visit_seq`.
    fn tuple_variant<V>(self, len: usize, visitor: V) -> Result<V::Value, Self::Error>
    where
        V: Visitor<'de>;

    /// A variant with named fields, `fields` as in
    /// [`Deserializer::deserialize_struct`](super::Deserializer::deserialize_struct):
    /// the content goes to the visitor, which takes `visit_map` or
    /// `visit_seq`.
    fn struct_variant<V>(
        self,
        fields: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, Self::Error>
    where
        V: Visitor<'de>;
}
