use super::Deserializer;
use std::marker::PhantomData;

/// A data structure that can be read from any data format. `'de` is the
/// lifetime of the input, which the value may borrow from.
pub trait Deserialize<'de>: Sized {
    /// Reads a value from `deserializer`: calls the `deserialize_*` method
    /// of the shape it expects, with a visitor that builds the value.
    fn deserialize<D>(deserializer: D) -> Result<Self, D::Error>
    where
        D: Deserializer<'de>;
}

/// A value that carries state into deserialization: the stateful form of
/// `Deserialize`.
pub trait DeserializeSeed<'de>: Sized {
    /// The value it reads.
    type Value;
    /// Reads the value from `deserializer`, as `Deserialize::deserialize`
    /// does.
    fn deserialize<D>(self, deserializer: D) -> Result<Self::Value, D::Error>
    where
        D: Deserializer<'de>;
}

/// The stateless seed: reads a `T` through its own `Deserialize`.
impl<'de, T: Deserialize<'de>> DeserializeSeed<'de> for PhantomData<T> {
    type Value = T;

    fn deserialize<D>(self, deserializer: D) -> Result<T, D::Error>
    where
        D: Deserializer<'de>,
    {
        T::deserialize(deserializer)
    }
}
