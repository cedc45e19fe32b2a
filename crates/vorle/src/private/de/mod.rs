//! Deserialize support for derived code: buffered content and its replay,
//! the visitors of tagged enums, flattening and the field helpers.
//!
//! Derived code fixes the names and call shapes; what follows is what this
//! module decided where the calls leave room.
//!
//! # Buffered content and its replay
//! - A 128-bit integer that fits 64 bits is buffered as a 64-bit one
//!   (`U64`, `I64`); only a wider one is `U128` or `I128`, and is named
//!   "128-bit integer" in errors. Enum input cannot be buffered: "untagged
//!   and internally tagged enums do not support enum input". It expects
//!   "any value".
//! - `ContentDeserializer` and `ContentRefDeserializer` are one replay over
//!   owned or borrowed content. Strings the input lent keep their borrow;
//!   buffered copies are handed over by value (owned) or lent for the call
//!   (borrowed). The borrowed replay implements `Deserializer<'de>` for the
//!   content's own lifetime.
//! - After a sequence or map is visited, every element must have been read:
//!   else `invalid length {all}, expected {read} elements in sequence` (or
//!   `in map`; "1 element" for one). A map value asked for before its key
//!   is "map value requested before its key".
//! - Map keys (of a replayed map, and of the entries a flattened map reads):
//!   a text format writes integer and boolean keys as strings, so a string
//!   key, owned or borrowed, read as an integer (`deserialize_u8` to
//!   `deserialize_u128`, `deserialize_i8` to `deserialize_i128`) is parsed in
//!   decimal, as `str::parse` reads it, and read as a `bool` is `true` or
//!   `false`; any other string is `invalid_value` of the key (`invalid
//!   value: string "abc", expected u32`). Every other read of a key, and
//!   every value and element, is as the replay reads it.
//! - Hinted reads: an option is absent for `None` and unit, present for
//!   `Some` and for any other value; unit and unit structs accept unit and an
//!   empty map; a newtype struct reads `Newtype` content or the content
//!   itself; an enum is a string (a unit variant) or a map with one entry
//!   (variant, content), else "map with a single key" (`invalid_value`) or
//!   "string or map" (`invalid_type`) is expected; ignored values are not
//!   looked at. A unit variant accepts no content or unit; a newtype variant
//!   needs content; tuple and struct variants hand their content, of any
//!   shape, to the visitor.
//!
//! # Tagged enums
//! - `TaggedContentVisitor` finds the tag key as a string or as UTF-8 bytes,
//!   anywhere in the map; the other entries keep their order and keys of any
//!   kind. No tag: `missing_field(tag)`; a second one: `duplicate_field(tag)`.
//!   A sequence gives the tag first (`invalid_length(0, ..)` when empty) and
//!   the rest as content. Expecting: "internally tagged enum".
//! - The adjacent key visitors take the index 0 as the tag and 1 as the
//!   content. `TagOrContentFieldVisitor` rejects other keys with
//!   `invalid_value`, expecting `"t" or "c"`; `TagContentOtherFieldVisitor`
//!   takes every other string, byte, number, boolean and unit key as `Other`,
//!   expecting `"t", "c" or other ignored keys`.
//! - `InternallyTaggedUnitVisitor` accepts unit, or a map or sequence whose
//!   entries it skips. Made by `denying_unknown_fields`, it reads a map's
//!   first key as the identifier of a struct without fields would: a string
//!   or bytes (lossily as text) is `unknown_field(key, &[])`, an integer
//!   `invalid_value` expecting "field index 0 <= i < 0", any other key
//!   `invalid_type` expecting "field identifier"; a sequence is still
//!   skipped. `UntaggedUnitVisitor` accepts unit and `None` only. Both expect
//!   "unit variant {type}::{variant}".
//!
//! # Flattening
//! - `FlatMapDeserializer` reads a flattened field from the entries its
//!   struct did not claim (`FlatBuffer`), in declaration order. A struct
//!   takes the entries whose keys it accepts, under any accepted name
//!   (derived code passes the aliases through
//!   `deserialize_struct_with_aliases`); an enum takes the first entry whose
//!   key names one of its variants, under any accepted name
//!   (`deserialize_enum_with_aliases`; "no variant of enum {name} found in
//!   flattened data" when none does). Later fields do not see what they
//!   took. A map (a struct with flattened fields of its own reads itself as
//!   one), and anything read through `deserialize_any` (internally tagged
//!   and untagged enums), reads every entry left and takes none: later
//!   fields see those entries too.
//! - A flattened `Option` is `None` when reading its value fails having kept
//!   no entry; the entries are then as they were. Once the value kept an
//!   entry, its error is the result; a value read from no keys at all is
//!   `Some`. Newtype structs are looked through; unit and ignored values read
//!   nothing; anything else fails with "can only flatten structs and maps".
//! - With `deny_unknown_fields`, the first entry that no reader kept is
//!   reported. An entry is kept when a struct or an enum took it, or when a
//!   map read its value other than as `IgnoredAny`.
//!
//! # Field helpers
//! - `borrow_cow_str` and `borrow_cow_bytes` return any `R: From<Cow<'a, _>>`
//!   with `'de: 'a`. A borrowed string or borrowed bytes give
//!   `Cow::Borrowed` (bytes must be UTF-8 for a string); transient or owned
//!   ones `Cow::Owned`; `borrow_cow_bytes` also takes a sequence of bytes.
//! - `missing_field` gives `None` for an option and `missing_field` for
//!   every other type.
//! - The deserializers of `IdentifierDeserializer` hand their value to every
//!   visitor as `visit_str` (for `&str`) or `visit_bytes` (for `&[u8]`).

/// `Deserializer` methods that hand the call on, unchanged, to the
/// deserializer `self.into_inner()` gives.
macro_rules! forward_to_inner {
    ($($method:ident($($arg:ident: $ty:ty),*);)*) => {$(
        fn $method<V: Visitor<'de>>(self, $($arg: $ty,)* visitor: V) -> Result<V::Value, Self::Error> {
            self.into_inner().$method($($arg,)* visitor)
        }
    )*};
}

mod borrow;
mod content;
mod flat_buffer;
mod flat_map;
mod identifier;
mod missing;
mod replay;
mod replay_access;
mod replay_key;
mod tag_keys;
mod tagged;
mod unit_visitors;

pub use self::borrow::{borrow_cow_bytes, borrow_cow_str};
pub use self::content::Content;
pub use self::flat_buffer::{Entry, FlatBuffer};
pub use self::flat_map::FlatMapDeserializer;
pub use self::identifier::{BytesDeserializer, IdentifierDeserializer, StrDeserializer};
pub use self::missing::missing_field;
pub use self::replay::{ContentDeserializer, ContentRefDeserializer, Replay, Source};
pub use self::tag_keys::{
    TagContentOtherField, TagContentOtherFieldVisitor, TagOrContentField, TagOrContentFieldVisitor,
};
pub use self::tagged::{TaggedContent, TaggedContentVisitor};
pub use self::unit_visitors::{InternallyTaggedUnitVisitor, UntaggedUnitVisitor};
