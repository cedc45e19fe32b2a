use super::replay::Replay;
use super::replay_access::ReplayEnum;
use super::Content;
use crate::de::{DeserializeSeed, Deserializer, Error, MapAccess, Visitor};
use std::marker::PhantomData;
use std::slice;

/// Reads a flattened field from the entries its struct did not claim.
///
/// Each field takes, and so removes, the entries it reads, and a later
/// flattened field sees only what earlier ones left. A struct takes the
/// entries whose key is one of its fields; a map (or any value read through
/// `deserialize_any`) takes all that are left; an enum takes the first entry
/// whose key names one of its variants. Only structs, maps, enums and the
/// wrappers around them (`Option`, newtype structs, unit) can be flattened.
pub struct FlatMapDeserializer<'a, 'de: 'a, E>(
    pub &'a mut Vec<Option<(Content<'de>, Content<'de>)>>,
    pub PhantomData<E>,
);

impl<'a, 'de, E: Error> FlatMapDeserializer<'a, 'de, E> {
    fn visit_entries<V: Visitor<'de>>(
        self,
        fields: Option<&'static [&'static str]>,
        visitor: V,
    ) -> Result<V::Value, E> {
        visitor.visit_map(FlatMapAccess {
            entries: self.0.iter_mut(),
            fields,
            value: None,
            marker: PhantomData,
        })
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
        self.visit_entries(None, visitor)
    }

    fn deserialize_map<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        self.visit_entries(None, visitor)
    }

    fn deserialize_struct<V: Visitor<'de>>(
        self,
        _: &'static str,
        fields: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, E> {
        self.visit_entries(Some(fields), visitor)
    }

    fn deserialize_enum<V: Visitor<'de>>(
        self,
        name: &'static str,
        variants: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, E> {
        for entry in self.0.iter_mut() {
            if key_in(entry, variants) {
                if let Some((variant, value)) = entry.take() {
                    return visitor.visit_enum(ReplayEnum::<Content<'de>, E>::new(variant, Some(value)));
                }
            }
        }
        Err(E::custom(format_args!("no variant of enum {} found in flattened data", name)))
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

/// Whether an entry is still there and its key is one of `names`.
fn key_in(entry: &Option<(Content<'_>, Content<'_>)>, names: &[&str]) -> bool {
    match entry {
        Some((key, _)) => key.as_str().is_some_and(|key| names.contains(&key)),
        None => false,
    }
}

struct FlatMapAccess<'a, 'de: 'a, E> {
    entries: slice::IterMut<'a, Option<(Content<'de>, Content<'de>)>>,
    /// The keys to take, or every key.
    fields: Option<&'static [&'static str]>,
    value: Option<Content<'de>>,
    marker: PhantomData<E>,
}

impl<'a, 'de, E: Error> MapAccess<'de> for FlatMapAccess<'a, 'de, E> {
    type Error = E;

    fn next_key_seed<K: DeserializeSeed<'de>>(&mut self, seed: K) -> Result<Option<K::Value>, E> {
        for entry in self.entries.by_ref() {
            let wanted = match self.fields {
                Some(fields) => key_in(entry, fields),
                None => entry.is_some(),
            };
            if !wanted {
                continue;
            }
            if let Some((key, value)) = entry.take() {
                self.value = Some(value);
                return seed.deserialize(Replay::<Content<'de>, E>::new(key)).map(Some);
            }
        }
        Ok(None)
    }

    fn next_value_seed<V: DeserializeSeed<'de>>(&mut self, seed: V) -> Result<V::Value, E> {
        match self.value.take() {
            Some(value) => seed.deserialize(Replay::<Content<'de>, E>::new(value)),
            None => Err(E::custom("map value requested before its key")),
        }
    }
}
