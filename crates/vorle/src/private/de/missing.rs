use crate::de::{Deserialize, Deserializer, Error, Visitor};
use std::marker::PhantomData;

/// The value of a field absent from the input: `None` for an `Option`, the
/// missing-field error for any other type.
pub fn missing_field<'de, V, E>(field: &'static str) -> Result<V, E>
where
    V: Deserialize<'de>,
    E: Error,
{
    V::deserialize(MissingFieldDeserializer(field, PhantomData))
}

struct MissingFieldDeserializer<E>(&'static str, PhantomData<E>);

impl<'de, E: Error> Deserializer<'de> for MissingFieldDeserializer<E> {
    type Error = E;

    fn deserialize_any<V: Visitor<'de>>(self, _: V) -> Result<V::Value, E> {
        Err(E::missing_field(self.0))
    }

    fn deserialize_option<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        visitor.visit_none()
    }
}
