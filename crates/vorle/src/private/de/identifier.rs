//! Deserializers over one unmatched identifier, so that the fall-through
//! variant of a custom identifier enum can read it as its own value.

use crate::de::{Deserializer, Error, Visitor};
use std::marker::PhantomData;

/// Turns an identifier the visitor could not match into a deserializer.
pub trait IdentifierDeserializer<'de, E: Error> {
    type Deserializer: Deserializer<'de, Error = E>;

    fn from(self) -> Self::Deserializer;
}

impl<'a, E: Error> IdentifierDeserializer<'a, E> for &'a str {
    type Deserializer = StrDeserializer<'a, E>;

    fn from(self) -> StrDeserializer<'a, E> {
        StrDeserializer(self, PhantomData)
    }
}

impl<'a, E: Error> IdentifierDeserializer<'a, E> for &'a [u8] {
    type Deserializer = BytesDeserializer<'a, E>;

    fn from(self) -> BytesDeserializer<'a, E> {
        BytesDeserializer(self, PhantomData)
    }
}

/// Hands its string to every visitor as `visit_str`.
pub struct StrDeserializer<'a, E>(&'a str, PhantomData<E>);

impl<'a, E: Error> Deserializer<'a> for StrDeserializer<'a, E> {
    type Error = E;

    fn deserialize_any<V: Visitor<'a>>(self, visitor: V) -> Result<V::Value, E> {
        visitor.visit_str(self.0)
    }
}

/// Hands its bytes to every visitor as `visit_bytes`.
pub struct BytesDeserializer<'a, E>(&'a [u8], PhantomData<E>);

impl<'a, E: Error> Deserializer<'a> for BytesDeserializer<'a, E> {
    type Error = E;

    fn deserialize_any<V: Visitor<'a>>(self, visitor: V) -> Result<V::Value, E> {
        visitor.visit_bytes(self.0)
    }
}
