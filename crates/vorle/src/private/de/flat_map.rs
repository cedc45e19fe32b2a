use super::flat_buffer::FlatBuffer;
use super::replay::Replay;
use super::replay_access::ReplayEnum;
use super::replay_key::KeyReplay;
use super::Content;
use crate::de::{Deserialize, DeserializeSeed, Deserializer, Error, MapAccess, Visitor};
use std::marker::PhantomData;

/// Reads a flattened field from the entries its struct did not claim.
///
/// What the field reads depends on what it asks for:
/// - a struct takes the entries whose keys it accepts, under any accepted
///   name (`deserialize_struct_with_aliases` brings the aliases);
/// - an enum takes the first entry whose key names one of its variants
///   ("no variant of enum {name} found in flattened data" when none does);
/// - a map (a struct with flattened fields of its own reads itself as
///   one), and anything read through `deserialize_any` (internally tagged
///   and untagged enums), reads every entry left and takes none;
/// - an `Option` is `None` when reading its value fails having kept no
///   entry, and the buffer is then as it was;
/// - newtype structs are looked through; unit and ignored values read
///   nothing. Anything else fails with "can only flatten structs and maps".
pub struct FlatMapDeserializer<'a, 'de: 'a, E>(pub &'a mut FlatBuffer<'de>, pub PhantomData<E>);

impl<'a, 'de, E: Error> FlatMapDeserializer<'a, 'de, E> {
    fn take_entries<V: Visitor<'de>>(self, names: &'static [&'static str], visitor: V) -> Result<V::Value, E> {
        visitor.visit_map(TakeEntries { buffer: self.0, names, next: 0, value: None, marker: PhantomData })
    }

    fn read_entries<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        visitor.visit_map(ReadEntries { buffer: self.0, next: 0, current: None, marker: PhantomData })
    }

    fn take_variant<V: Visitor<'de>>(
        self,
        name: &'static str,
        names: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, E> {
        match self.0.take_first(0, |key| accepts(key, names)) {
            Some((_, (variant, value))) => visitor.visit_enum(ReplayEnum::<Content<'de>, E>::new(variant, Some(value))),
            None => Err(E::custom(format_args!("no variant of enum {} found in flattened data", name))),
        }
    }
}

macro_rules! unsupported {
    ($($method:ident($($arg:ty),*);)*) => {$(
        fn $method<V: Visitor<'de>>(self, $(_: $arg,)* _: V) -> Result<V::Value, E> {
            Err(E::custom("can only flatten structs and maps"))
        }
    )*};
}

impl<'a, 'de, E: Error> Deserializer<'de> for FlatMapDeserializer<'a, 'de, E> {
    type Error = E;

    fn deserialize_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        self.read_entries(visitor)
    }

    fn deserialize_map<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        self.read_entries(visitor)
    }

    fn deserialize_struct<V: Visitor<'de>>(
        self,
        _: &'static str,
        fields: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, E> {
        self.take_entries(fields, visitor)
    }

    fn deserialize_struct_with_aliases<V: Visitor<'de>>(
        self,
        _: &'static str,
        _: &'static [&'static str],
        accepted: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, E> {
        self.take_entries(accepted, visitor)
    }

    fn deserialize_enum<V: Visitor<'de>>(
        self,
        name: &'static str,
        variants: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, E> {
        self.take_variant(name, variants, visitor)
    }

    fn deserialize_enum_with_aliases<V: Visitor<'de>>(
        self,
        name: &'static str,
        _: &'static [&'static str],
        accepted: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, E> {
        self.take_variant(name, accepted, visitor)
    }

    /// A value whose keys are all absent is `None`: its reading fails
    /// without having kept anything. Once it kept an entry, its error is the
    /// result.
    fn __deserialize_option<T: Deserialize<'de>>(self) -> Result<Option<T>, E> {
        let keeps = self.0.keeps();
        match T::deserialize(FlatMapDeserializer(&mut *self.0, PhantomData)) {
            Ok(value) => Ok(Some(value)),
            Err(_) if self.0.keeps() == keeps => Ok(None),
            Err(err) => Err(err),
        }
    }

    fn deserialize_option<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        visitor.visit_some(self)
    }

    fn deserialize_newtype_struct<V: Visitor<'de>>(
        self,
        _: &'static str,
        visitor: V,
    ) -> Result<V::Value, E> {
        visitor.visit_newtype_struct(self)
    }

    fn deserialize_unit<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        visitor.visit_unit()
    }

    fn deserialize_unit_struct<V: Visitor<'de>>(
        self,
        _: &'static str,
        visitor: V,
    ) -> Result<V::Value, E> {
        visitor.visit_unit()
    }

    fn deserialize_ignored_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        visitor.visit_unit()
    }

    unsupported! {
        deserialize_bool(); deserialize_i8(); deserialize_i16(); deserialize_i32();
        deserialize_i64(); deserialize_i128(); deserialize_u8(); deserialize_u16();
        deserialize_u32(); deserialize_u64(); deserialize_u128(); deserialize_f32();
        deserialize_f64(); deserialize_char(); deserialize_str(); deserialize_string();
        deserialize_bytes(); deserialize_byte_buf(); deserialize_seq();
        deserialize_tuple(usize); deserialize_tuple_struct(&'static str, usize);
        deserialize_identifier();
    }
}

/// Whether `key` is one of `names`.
fn accepts(key: &Content<'_>, names: &[&str]) -> bool {
    key.as_str().is_some_and(|key| names.contains(&key))
}

/// The entries a struct accepts, taken as they are read.
struct TakeEntries<'a, 'de: 'a, E> {
    buffer: &'a mut FlatBuffer<'de>,
    names: &'static [&'static str],
    next: usize,
    value: Option<Content<'de>>,
    marker: PhantomData<E>,
}

impl<'a, 'de, E: Error> MapAccess<'de> for TakeEntries<'a, 'de, E> {
    type Error = E;

    fn next_key_seed<K: DeserializeSeed<'de>>(&mut self, seed: K) -> Result<Option<K::Value>, E> {
        let names = self.names;
        let Some((index, (key, value))) = self.buffer.take_first(self.next, |key| accepts(key, names)) else {
            return Ok(None);
        };
        self.next = index + 1;
        self.value = Some(value);
        seed.deserialize(Replay::<Content<'de>, E>::new(key)).map(Some)
    }

    fn next_value_seed<V: DeserializeSeed<'de>>(&mut self, seed: V) -> Result<V::Value, E> {
        match self.value.take() {
            Some(value) => seed.deserialize(Replay::<Content<'de>, E>::new(value)),
            None => Err(E::custom("map value requested before its key")),
        }
    }
}

/// Every entry left, read in place: a value read other than as ignored
/// keeps its entry. Keys read as those of a replayed map do (`KeyReplay`).
struct ReadEntries<'a, 'de: 'a, E> {
    buffer: &'a mut FlatBuffer<'de>,
    next: usize,
    /// The entry whose key was read last.
    current: Option<usize>,
    marker: PhantomData<E>,
}

impl<'a, 'de, E: Error> MapAccess<'de> for ReadEntries<'a, 'de, E> {
    type Error = E;

    fn next_key_seed<K: DeserializeSeed<'de>>(&mut self, seed: K) -> Result<Option<K::Value>, E> {
        let Some((index, (key, _))) = self.buffer.find(self.next, |_| true) else {
            return Ok(None);
        };
        self.next = index + 1;
        self.current = Some(index);
        seed.deserialize(KeyReplay::<&Content<'de>, E>::wrap(key)).map(Some)
    }

    fn next_value_seed<V: DeserializeSeed<'de>>(&mut self, seed: V) -> Result<V::Value, E> {
        let entry = self.current.take().and_then(|index| Some((index, self.buffer.get(index)?)));
        let Some((index, (_, value))) = entry else {
            return Err(E::custom("map value requested before its key"));
        };
        let mut ignored = false;
        let read = seed.deserialize(Watched { inner: Replay::<&Content<'de>, E>::new(value), ignored: &mut ignored });
        if !ignored {
            self.buffer.keep(index);
        }
        read
    }
}

/// A deserializer that notes whether its value was read as ignored.
struct Watched<'w, D> {
    inner: D,
    ignored: &'w mut bool,
}

impl<'w, D> Watched<'w, D> {
    fn into_inner(self) -> D {
        self.inner
    }
}

impl<'w, 'de, D: Deserializer<'de>> Deserializer<'de> for Watched<'w, D> {
    type Error = D::Error;

    fn deserialize_ignored_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, D::Error> {
        *self.ignored = true;
        self.inner.deserialize_ignored_any(visitor)
    }

    forward_to_inner! {
        deserialize_any(); deserialize_bool(); deserialize_i8(); deserialize_i16();
        deserialize_i32(); deserialize_i64(); deserialize_i128(); deserialize_u8();
        deserialize_u16(); deserialize_u32(); deserialize_u64(); deserialize_u128();
        deserialize_f32(); deserialize_f64(); deserialize_char(); deserialize_str();
        deserialize_string(); deserialize_bytes(); deserialize_byte_buf(); deserialize_option();
        deserialize_unit(); deserialize_unit_struct(name: &'static str);
        deserialize_newtype_struct(name: &'static str); deserialize_seq();
        deserialize_tuple(len: usize); deserialize_tuple_struct(name: &'static str, len: usize);
        deserialize_map();
        deserialize_struct(name: &'static str, fields: &'static [&'static str]);
        deserialize_struct_with_aliases(
            name: &'static str, fields: &'static [&'static str], accepted: &'static [&'static str]);
        deserialize_enum(name: &'static str, variants: &'static [&'static str]);
        deserialize_enum_with_aliases(
            name: &'static str, variants: &'static [&'static str], accepted: &'static [&'static str]);
        deserialize_identifier();
    }
}
