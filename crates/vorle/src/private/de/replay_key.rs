//! The keys of a map replayed from content.

use super::replay::{Replay, Source};
use super::Content;
use crate::de::{Deserializer, Error, Unexpected, Visitor};
use std::marker::PhantomData;

/// Replays a map key. A text format writes integer and boolean keys as
/// strings, which is all the buffer then holds; so a string key (owned or
/// borrowed) read as an integer is parsed in decimal, as `str::parse` reads
/// it, and one read as a `bool` must be `true` or `false`. Any other string
/// is `invalid_value` of the key. Every other read is the replay's own.
pub(crate) struct KeyReplay<S, E> {
    source: S,
    marker: PhantomData<E>,
}

impl<S, E> KeyReplay<S, E> {
    pub(crate) fn wrap(source: S) -> Self {
        KeyReplay { source, marker: PhantomData }
    }

    fn into_inner(self) -> Replay<S, E> {
        Replay::wrap(self.source)
    }
}

/// The text of a string key.
fn text<'a>(content: &'a Content<'_>) -> Option<&'a str> {
    match content {
        Content::Str(key) => Some(key),
        Content::String(key) => Some(key),
        _ => None,
    }
}

macro_rules! parsed {
    ($($method:ident($ty:ty) => $visit:ident;)*) => {$(
        fn $method<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
            match text(self.source.content()) {
                Some(key) => match key.parse::<$ty>() {
                    Ok(v) => visitor.$visit(v),
                    Err(_) => Err(E::invalid_value(Unexpected::Str(key), &visitor)),
                },
                None => self.into_inner().$method(visitor),
            }
        }
    )*};
}

impl<'de, S: Source<'de>, E: Error> Deserializer<'de> for KeyReplay<S, E> {
    type Error = E;

    parsed! {
        deserialize_bool(bool) => visit_bool;
        deserialize_i8(i8) => visit_i8;
        deserialize_i16(i16) => visit_i16;
        deserialize_i32(i32) => visit_i32;
        deserialize_i64(i64) => visit_i64;
        deserialize_i128(i128) => visit_i128;
        deserialize_u8(u8) => visit_u8;
        deserialize_u16(u16) => visit_u16;
        deserialize_u32(u32) => visit_u32;
        deserialize_u64(u64) => visit_u64;
        deserialize_u128(u128) => visit_u128;
    }

    forward_to_inner! {
        deserialize_any(); deserialize_f32(); deserialize_f64(); deserialize_char();
        deserialize_str(); deserialize_string(); deserialize_bytes(); deserialize_byte_buf();
        deserialize_option(); deserialize_unit(); deserialize_unit_struct(name: &'static str);
        deserialize_newtype_struct(name: &'static str); deserialize_seq();
        deserialize_tuple(len: usize); deserialize_tuple_struct(name: &'static str, len: usize);
        deserialize_map();
        deserialize_struct(name: &'static str, fields: &'static [&'static str]);
        deserialize_enum(name: &'static str, variants: &'static [&'static str]);
        deserialize_identifier(); deserialize_ignored_any();
    }
}
