//! Reading buffered `Content` back through a visitor, from owned content or
//! from a borrow of it. Both read alike; they differ only in whether strings,
//! byte buffers and nested content are moved out or lent.

use super::replay_access::{ReplayEnum, ReplayMap, ReplaySeq};
use super::Content;
use crate::de::{Deserializer, Error, Unexpected, Visitor};
use std::marker::PhantomData;
use std::{iter, slice, vec};

/// Content that a replay reads: `Content` itself or `&Content`.
pub trait Source<'de>: Sized {
    type Elements: Iterator<Item = Self>;
    type Entries: Iterator<Item = (Self, Self)>;

    fn content(&self) -> &Content<'de>;
    /// The content inside `Some` or `Newtype`; any other content itself.
    fn unbox(self) -> Self;
    /// The elements of a `Seq`; none for any other content.
    fn elements(self) -> Self::Elements;
    /// The entries of a `Map`; none for any other content.
    fn entries(self) -> Self::Entries;
    /// Hands content without nested content to the visitor.
    fn visit_leaf<V: Visitor<'de>, E: Error>(self, visitor: V) -> Result<V::Value, E>;
}

impl<'de> Source<'de> for Content<'de> {
    type Elements = vec::IntoIter<Content<'de>>;
    type Entries = vec::IntoIter<(Content<'de>, Content<'de>)>;

    fn content(&self) -> &Content<'de> {
        self
    }

    fn unbox(self) -> Self {
        match self {
            Content::Some(inner) | Content::Newtype(inner) => *inner,
            other => other,
        }
    }

    fn elements(self) -> Self::Elements {
        match self {
            Content::Seq(elements) => elements.into_iter(),
            _ => Vec::new().into_iter(),
        }
    }

    fn entries(self) -> Self::Entries {
        match self {
            Content::Map(entries) => entries.into_iter(),
            _ => Vec::new().into_iter(),
        }
    }

    /// Owned strings and byte buffers are handed over by value.
    fn visit_leaf<V: Visitor<'de>, E: Error>(self, visitor: V) -> Result<V::Value, E> {
        match self {
            Content::String(v) => visitor.visit_string(v),
            Content::ByteBuf(v) => visitor.visit_byte_buf(v),
            other => (&other).visit_leaf(visitor),
        }
    }
}

type Pair<'de> = (Content<'de>, Content<'de>);

fn split_pair<'a, 'de>(pair: &'a Pair<'de>) -> (&'a Content<'de>, &'a Content<'de>) {
    (&pair.0, &pair.1)
}

impl<'a, 'de> Source<'de> for &'a Content<'de> {
    type Elements = slice::Iter<'a, Content<'de>>;
    type Entries = iter::Map<slice::Iter<'a, Pair<'de>>, fn(&'a Pair<'de>) -> (Self, Self)>;

    fn content(&self) -> &Content<'de> {
        self
    }

    fn unbox(self) -> Self {
        match self {
            Content::Some(inner) | Content::Newtype(inner) => inner,
            other => other,
        }
    }

    fn elements(self) -> Self::Elements {
        match self {
            Content::Seq(elements) => elements.iter(),
            _ => [].iter(),
        }
    }

    fn entries(self) -> Self::Entries {
        let entries: &'a [Pair<'de>] = match self {
            Content::Map(entries) => entries,
            _ => &[],
        };
        entries.iter().map(split_pair as fn(&'a Pair<'de>) -> (Self, Self))
    }

    /// Strings the input lent keep their borrow; buffered ones are lent for
    /// the call only.
    fn visit_leaf<V: Visitor<'de>, E: Error>(self, visitor: V) -> Result<V::Value, E> {
        match *self {
            Content::Bool(v) => visitor.visit_bool(v),
            Content::U8(v) => visitor.visit_u8(v),
            Content::U16(v) => visitor.visit_u16(v),
            Content::U32(v) => visitor.visit_u32(v),
            Content::U64(v) => visitor.visit_u64(v),
            Content::U128(v) => visitor.visit_u128(v),
            Content::I8(v) => visitor.visit_i8(v),
            Content::I16(v) => visitor.visit_i16(v),
            Content::I32(v) => visitor.visit_i32(v),
            Content::I64(v) => visitor.visit_i64(v),
            Content::I128(v) => visitor.visit_i128(v),
            Content::F32(v) => visitor.visit_f32(v),
            Content::F64(v) => visitor.visit_f64(v),
            Content::Char(v) => visitor.visit_char(v),
            Content::Str(v) => visitor.visit_borrowed_str(v),
            Content::String(ref v) => visitor.visit_str(v),
            Content::Bytes(v) => visitor.visit_borrowed_bytes(v),
            Content::ByteBuf(ref v) => visitor.visit_bytes(v),
            Content::None => visitor.visit_none(),
            Content::Unit => visitor.visit_unit(),
            Content::Some(_) | Content::Newtype(_) | Content::Seq(_) | Content::Map(_) => {
                Replay::wrap(self).deserialize_any(visitor)
            }
        }
    }
}

/// A deserializer that replays buffered content. After a sequence or map
/// has been visited, every element or entry must have been read, so that a
/// shorter shape cannot match longer input.
pub struct Replay<S, E> {
    source: S,
    marker: PhantomData<E>,
}

/// Replays owned content, moving its parts out.
pub type ContentDeserializer<'de, E> = Replay<Content<'de>, E>;

/// Replays borrowed content, so that the same buffer can be read again: each
/// attempt at an untagged variant starts from the beginning.
pub type ContentRefDeserializer<'a, 'de, E> = Replay<&'a Content<'de>, E>;

impl<'de, E> Replay<Content<'de>, E> {
    pub fn new(content: Content<'de>) -> Self {
        Replay::wrap(content)
    }
}

impl<'a, 'de, E> Replay<&'a Content<'de>, E> {
    pub fn new(content: &'a Content<'de>) -> Self {
        Replay::wrap(content)
    }
}

impl<S, E> Replay<S, E> {
    pub(crate) fn wrap(source: S) -> Self {
        Replay { source, marker: PhantomData }
    }
}

impl<'de, S: Source<'de>, E: Error> Deserializer<'de> for Replay<S, E> {
    type Error = E;

    fn deserialize_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        match self.source.content() {
            Content::Some(_) => visitor.visit_some(Replay::wrap(self.source.unbox())),
            Content::Newtype(_) => visitor.visit_newtype_struct(Replay::wrap(self.source.unbox())),
            Content::Seq(_) => ReplaySeq::new(self.source.elements()).visit(visitor),
            Content::Map(_) => ReplayMap::new(self.source.entries()).visit(visitor),
            _ => self.source.visit_leaf(visitor),
        }
    }

    fn deserialize_option<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        match self.source.content() {
            Content::None | Content::Unit => visitor.visit_none(),
            Content::Some(_) => visitor.visit_some(Replay::wrap(self.source.unbox())),
            _ => visitor.visit_some(self),
        }
    }

    /// An empty map reads as unit too: an internally tagged newtype variant
    /// holding a unit struct is written as a map holding only the tag.
    fn deserialize_unit<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        match self.source.content() {
            Content::Unit => visitor.visit_unit(),
            Content::Map(entries) if entries.is_empty() => visitor.visit_unit(),
            _ => self.deserialize_any(visitor),
        }
    }

    fn deserialize_unit_struct<V: Visitor<'de>>(
        self,
        _: &'static str,
        visitor: V,
    ) -> Result<V::Value, E> {
        self.deserialize_unit(visitor)
    }

    fn deserialize_newtype_struct<V: Visitor<'de>>(
        self,
        _: &'static str,
        visitor: V,
    ) -> Result<V::Value, E> {
        match self.source.content() {
            Content::Newtype(_) => visitor.visit_newtype_struct(Replay::wrap(self.source.unbox())),
            _ => visitor.visit_newtype_struct(self),
        }
    }

    /// A string names a unit variant; a map with one entry names the variant
    /// by its key and holds the content as its value.
    fn deserialize_enum<V: Visitor<'de>>(
        self,
        _: &'static str,
        _: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, E> {
        match self.source.content() {
            Content::Str(_) | Content::String(_) => {
                visitor.visit_enum(ReplayEnum::new(self.source, None))
            }
            Content::Map(_) => {
                let mut entries = self.source.entries();
                match (entries.next(), entries.next()) {
                    (Some((variant, value)), None) => {
                        visitor.visit_enum(ReplayEnum::new(variant, Some(value)))
                    }
                    _ => Err(E::invalid_value(Unexpected::Map, &"map with a single key")),
                }
            }
            other => Err(E::invalid_type(other.unexpected(), &"string or map")),
        }
    }

    fn deserialize_ignored_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        visitor.visit_unit()
    }
}
