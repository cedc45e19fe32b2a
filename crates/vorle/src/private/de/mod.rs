//! Deserialize support for derived code: buffered content and its replay,
//! the visitors of tagged enums, flattening and the field helpers.
//!
//! Derived code fixes the names and call shapes; what follows is what this
//! module decided where the calls leave room.
//!
//! # Buffered content and its replay
//! - `Content` has no 128-bit variants: such a value is buffered only when it
//!   fits 64 bits. Enum input cannot be buffered: "untagged and internally
//!   tagged enums do not support enum input". It expects "any value".
//! - `ContentDeserializer` and `ContentRefDeserializer` are one replay over
//!   owned or borrowed content. Strings the input lent keep their borrow;
//!   buffered copies are handed over by value (owned) or lent for the call
//!   (borrowed). The borrowed replay implements `Deserializer<'de>` for the
//!   content's own lifetime.
//! - After a sequence or map is visited, every element must have been read:
//!   else `invalid length {all}, expected {read} elements in sequence` (or
//!   `in map`; "1 element" for one). A map value asked for before its key
//!   is "map value requested before its key".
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
//!   entries it skips; `UntaggedUnitVisitor` accepts unit and `None` only.
//!   Both expect "unit variant {type}::{variant}".
//!
//! # Flattening
//! - `FlatMapDeserializer` lets a struct take the entries whose keys are its
//!   fields, a map (or `deserialize_any`) every entry left, and an enum the
//!   first entry whose key is one of its variants ("no variant of enum {name}
//!   found in flattened data" when none is). Taken entries are removed for
//!   the fields after. Options are always present, newtype structs are looked
//!   through, unit and ignored values take nothing; anything else fails with
//!   "can only flatten structs and maps".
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

mod borrow;
mod content;
mod flat_map;
mod identifier;
mod missing;
mod replay;
mod replay_access;
mod tag_keys;
mod tagged;
mod unit_visitors;

pub use self::borrow::{borrow_cow_bytes, borrow_cow_str};
pub use self::content::Content;
pub use self::flat_map::FlatMapDeserializer;
pub use self::identifier::{BytesDeserializer, IdentifierDeserializer, StrDeserializer};
pub use self::missing::missing_field;
pub use self::replay::{ContentDeserializer, ContentRefDeserializer, Replay, Source};
pub use self::tag_keys::{
    TagContentOtherField, TagContentOtherFieldVisitor, TagOrContentField, TagOrContentFieldVisitor,
};
pub use self::tagged::{TaggedContent, TaggedContentVisitor};
pub use self::unit_visitors::{InternallyTaggedUnitVisitor, UntaggedUnitVisitor};
