//! Deserialize support for derived code: buffered content and its replay,
//! the visitors of tagged enums, flattening and the field helpers.

mod borrow;
mod content;
mod flat_buffer;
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
