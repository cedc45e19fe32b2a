//! The sequence, map and enum accesses of a content replay.

use super::replay::{Replay, Source};
use super::replay_key::KeyReplay;
use crate::de::{
    DeserializeSeed, Deserializer, EnumAccess, Error, Expected, MapAccess, SeqAccess, Unexpected,
    VariantAccess, Visitor,
};
use std::fmt;
use std::marker::PhantomData;

/// "2 elements in sequence": what a visitor read, when it left some unread.
struct Consumed {
    count: usize,
    of: &'static str,
}

impl Expected for Consumed {
    fn fmt(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        let noun = if self.count == 1 { "element" } else { "elements" };
        write!(formatter, "{} {} in {}", self.count, noun, self.of)
    }
}

/// The error for elements left unread, or none when every one was read.
fn check_consumed<E: Error>(count: usize, left: usize, of: &'static str) -> Result<(), E> {
    match left {
        0 => Ok(()),
        _ => Err(E::invalid_length(count + left, &Consumed { count, of })),
    }
}

pub struct ReplaySeq<I, E> {
    elements: I,
    count: usize,
    marker: PhantomData<E>,
}

impl<I: Iterator, E: Error> ReplaySeq<I, E> {
    pub fn new(elements: I) -> Self {
        ReplaySeq { elements, count: 0, marker: PhantomData }
    }

    /// Visits the sequence and checks that the visitor read all of it.
    pub fn visit<'de, V: Visitor<'de>>(mut self, visitor: V) -> Result<V::Value, E>
    where
        I::Item: Source<'de>,
    {
        let value = visitor.visit_seq(&mut self)?;
        check_consumed(self.count, self.elements.count(), "sequence")?;
        Ok(value)
    }
}

impl<'de, I, E> SeqAccess<'de> for &mut ReplaySeq<I, E>
where
    I: Iterator,
    I::Item: Source<'de>,
    E: Error,
{
    type Error = E;

    fn next_element_seed<T: DeserializeSeed<'de>>(&mut self, seed: T) -> Result<Option<T::Value>, E> {
        match self.elements.next() {
            Some(element) => {
                self.count += 1;
                seed.deserialize(Replay::wrap(element)).map(Some)
            }
            None => Ok(None),
        }
    }
}

pub struct ReplayMap<I, S, E> {
    entries: I,
    value: Option<S>,
    count: usize,
    marker: PhantomData<E>,
}

impl<I, S, E> ReplayMap<I, S, E>
where
    I: Iterator<Item = (S, S)>,
    E: Error,
{
    pub fn new(entries: I) -> Self {
        ReplayMap { entries, value: None, count: 0, marker: PhantomData }
    }

    /// Visits the map and checks that the visitor read all of it.
    pub fn visit<'de, V: Visitor<'de>>(mut self, visitor: V) -> Result<V::Value, E>
    where
        S: Source<'de>,
    {
        let value = visitor.visit_map(&mut self)?;
        check_consumed(self.count, self.entries.count(), "map")?;
        Ok(value)
    }
}

impl<'de, I, S, E> MapAccess<'de> for &mut ReplayMap<I, S, E>
where
    I: Iterator<Item = (S, S)>,
    S: Source<'de>,
    E: Error,
{
    type Error = E;

    fn next_key_seed<K: DeserializeSeed<'de>>(&mut self, seed: K) -> Result<Option<K::Value>, E> {
        match self.entries.next() {
            Some((key, value)) => {
                self.count += 1;
                self.value = Some(value);
                seed.deserialize(KeyReplay::wrap(key)).map(Some)
            }
            None => Ok(None),
        }
    }

    fn next_value_seed<V: DeserializeSeed<'de>>(&mut self, seed: V) -> Result<V::Value, E> {
        match self.value.take() {
            Some(value) => seed.deserialize(Replay::wrap(value)),
            None => Err(E::custom("map value requested before its key")),
        }
    }
}

/// An enum read from content: the variant's identifier, and its content
/// unless it is a unit variant written as a plain string.
pub struct ReplayEnum<S, E> {
    variant: S,
    value: Option<S>,
    marker: PhantomData<E>,
}

impl<S, E> ReplayEnum<S, E> {
    pub fn new(variant: S, value: Option<S>) -> Self {
        ReplayEnum { variant, value, marker: PhantomData }
    }
}

impl<'de, S: Source<'de>, E: Error> EnumAccess<'de> for ReplayEnum<S, E> {
    type Error = E;
    type Variant = ReplayVariant<S, E>;

    fn variant_seed<V: DeserializeSeed<'de>>(self, seed: V) -> Result<(V::Value, Self::Variant), E> {
        let variant = seed.deserialize(Replay::<S, E>::wrap(self.variant))?;
        Ok((variant, ReplayVariant { value: self.value, marker: PhantomData }))
    }
}

pub struct ReplayVariant<S, E> {
    value: Option<S>,
    marker: PhantomData<E>,
}

impl<'de, S: Source<'de>, E: Error> VariantAccess<'de> for ReplayVariant<S, E> {
    type Error = E;

    fn unit_variant(self) -> Result<(), E> {
        match self.value {
            None => Ok(()),
            Some(value) => match value.content() {
                super::Content::Unit => Ok(()),
                other => Err(E::invalid_type(other.unexpected(), &"unit variant")),
            },
        }
    }

    fn newtype_variant_seed<T: DeserializeSeed<'de>>(self, seed: T) -> Result<T::Value, E> {
        match self.value {
            Some(value) => seed.deserialize(Replay::wrap(value)),
            None => Err(E::invalid_type(Unexpected::UnitVariant, &"newtype variant")),
        }
    }

    fn tuple_variant<V: Visitor<'de>>(self, _: usize, visitor: V) -> Result<V::Value, E> {
        self.visit_content(visitor)
    }

    fn struct_variant<V: Visitor<'de>>(
        self,
        _: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, E> {
        self.visit_content(visitor)
    }
}

impl<'de, S: Source<'de>, E: Error> ReplayVariant<S, E> {
    /// A tuple or struct variant's content: whatever shape it has, the
    /// visitor says whether it accepts it.
    fn visit_content<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        match self.value {
            Some(value) => Replay::wrap(value).deserialize_any(visitor),
            None => Err(E::invalid_type(Unexpected::UnitVariant, &visitor)),
        }
    }
}
