//! The runtime serialization library that derived code calls.
//!
//! `ser` and `de` hold the traits of the data model; `export` re-exports the
//! standard items derived code names; `private` holds the support only
//! derived code calls (buffered content, tagged-enum visitors, flattening,
//! field helpers). Derived code reaches everything by full paths through the
//! alias `_vorle`, so the names and signatures here are fixed.
//!
//! # Behaviour chosen here
//!
//! Derived code fixes the names and call shapes; what follows is what this
//! crate decided where the calls leave room.
//!
//! ## Traits
//! - `Deserializer` requires only `deserialize_any`; every other method
//!   forwards to it by default. `Serializer` requires every method,
//!   128-bit integers included.
//! - `SerializeMap` writes whole entries (`serialize_entry`); there is no
//!   separate key and value call. `skip_field` of `SerializeStruct` and
//!   `SerializeStructVariant` does nothing by default.
//! - `ser::Error` and `de::Error` require `std::error::Error`.
//! - `Visitor` defaults: `i8`–`i32` go to `visit_i64`, `u8`–`u32` to
//!   `visit_u64`, `f32` to `visit_f64`, `char` and every string form to
//!   `visit_str`, every byte form to `visit_bytes`; 128-bit integers go to the
//!   64-bit methods when they fit, else "128-bit integer" is unexpected;
//!   everything else is `invalid_type`.
//!
//! ## Messages
//! `de::Error` builds every message with `custom`:
//!
//! | constructor | text |
//! |---|---|
//! | `invalid_type(u, e)` | ``invalid type: {u}, expected {e}`` |
//! | `invalid_value(u, e)` | ``invalid value: {u}, expected {e}`` |
//! | `invalid_length(n, e)` | ``invalid length {n}, expected {e}`` |
//! | `unknown_variant(v, names)` | ``unknown variant `v`, expected one of `A`, `B` ``; ``expected `A` `` for one name; ``there are no variants`` for none |
//! | `unknown_field(f, names)` | the same with "field"; ``there are no fields`` |
//! | `missing_field(f)` | ``missing field `f` `` |
//! | `duplicate_field(f)` | ``duplicate field `f` `` |
//!
//! `Unexpected` prints as ``boolean `true` ``, ``integer `7` ``,
//! ``floating point `1.5` ``, ``character `c` ``, `string "s"` (escaped),
//! `byte array`, `unit value`, `Option value`, `newtype struct`, `sequence`,
//! `map`, `enum`, `unit variant`, `newtype variant`, `tuple variant`,
//! `struct variant`, or the text of `Other`.
//!
//! Expecting texts of the standard impls: the type's name for numbers
//! (`u8`, `f64`), `a boolean`, `a character`, `a string`, `a borrowed
//! string`, `a borrowed byte array`, `option`, `unit`, `a sequence`, `an
//! array of length N`, `a tuple of size N`, `a map`; `anything at all` for
//! `IgnoredAny`, `any value` for `Content`.
//!
//! Other texts: "already mutably borrowed" (serializing a borrowed
//! `RefCell`); "map value requested before its key" (a map access misused).
//!
//! ## Standard impls
//! - Integers accept any integer input whose value fits (`invalid_value`
//!   otherwise); floats accept integers too; `isize`/`usize` are written as
//!   64-bit. `char` accepts a one-character string, `String` UTF-8 bytes,
//!   `Option` a unit value (as `None`), `&[u8]` a borrowed string.
//! - `&str` and `&[u8]` accept only input that lives for `'de`.
//! - `Cow` is always owned. `Vec<u8>` is a sequence like any `Vec`.
//! - Arrays are written and read as tuples; `PhantomData` as the unit struct
//!   "PhantomData", with no bound on its parameter; maps keep the last value
//!   of a repeated key.
//!
//! ## Buffered content and its replay
//! - `Content` has no 128-bit variants: such a value is buffered only when it
//!   fits 64 bits. Enum input cannot be buffered: "untagged and internally
//!   tagged enums do not support enum input".
//! - `ContentDeserializer` and `ContentRefDeserializer` are one replay over
//!   owned or borrowed content. Strings the input lent keep their borrow;
//!   buffered copies are handed over by value (owned) or lent for the call
//!   (borrowed). The borrowed replay implements `Deserializer<'de>` for the
//!   content's own lifetime.
//! - After a sequence or map is visited, every element must have been read:
//!   else `invalid length {all}, expected {read} elements in sequence` (or
//!   `in map`; "1 element" for one).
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
//! ## Tagged enums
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
//! - `serialize_tagged_newtype` puts the tag before the fields of a struct or
//!   map (announcing one more entry); a unit is a map and a unit struct a
//!   struct holding only the tag; a unit or newtype variant is the map
//!   `{tag: name, variant: value}`; `Some` and newtype structs are looked
//!   through. Anything else fails with "cannot serialize tagged newtype
//!   variant {type}::{variant} containing {kind}", `None` and tuple and
//!   struct variants included.
//!
//! ## Flattening
//! - `FlatMapSerializer` writes a struct's fields and a map's entries into
//!   the outer map, writes nothing for unit, unit structs and `None`, looks
//!   through `Some` and newtype structs, and writes a unit or newtype variant
//!   as the one entry `variant: value`. Anything else fails with "can only
//!   flatten structs and maps (got {kind})", tuple and struct variants
//!   included.
//! - `FlatMapDeserializer` lets a struct take the entries whose keys are its
//!   fields, a map (or `deserialize_any`) every entry left, and an enum the
//!   first entry whose key is one of its variants ("no variant of enum {name}
//!   found in flattened data" when none is). Taken entries are removed for
//!   the fields after. Options are always present, newtype structs are looked
//!   through, unit and ignored values take nothing; anything else fails with
//!   "can only flatten structs and maps".
//!
//! Kinds named in these errors: "a boolean", "an integer", "a float", "a
//! character", "a string", "a byte array", "a sequence", "a tuple", "a tuple
//! struct", "a tuple variant", "a struct variant", "an absent optional
//! value".
//!
//! ## Field helpers
//! - `borrow_cow_str` and `borrow_cow_bytes` return any `R: From<Cow<'a, _>>`
//!   with `'de: 'a`. A borrowed string or borrowed bytes give
//!   `Cow::Borrowed` (bytes must be UTF-8 for a string); transient or owned
//!   ones `Cow::Owned`; `borrow_cow_bytes` also takes a sequence of bytes.
//! - `missing_field` gives `None` for an option and `missing_field` for
//!   every other type.
//! - The deserializers of `IdentifierDeserializer` hand their value to every
//!   visitor as `visit_str` (for `&str`) or `visit_bytes` (for `&[u8]`).
//! - `IgnoredAny` reads the content of an enum variant as one value.
//!
//! ## The token test format (`vorle_test`)
//! - One token per serializer call; a struct field is `Field(key)` then its
//!   value, a skipped one `SkipField(key)`; sequence elements and map entries
//!   are just their values' tokens. Each compound ends with its `…End`.
//! - The serializer panics at the first token that differs from the expected
//!   one (the three string forms, and the three byte forms, match alike). At
//!   `end` it returns "length mismatch: announced {n}, wrote {m}" when the
//!   count of fields, elements or entries differs from an announced length.
//!   It can fail at token k with "injected failure at token {k}" and panics
//!   at any call after that.
//! - The deserializer hands `Str`/`Bytes` as transient, `BorrowedStr`/
//!   `BorrowedBytes` (and `Field` keys and variant names) as borrowed, and
//!   `String`/`ByteBuf` as owned. Hinted methods check the name carried by a
//!   token of their own shape ("{method} was given the name \"N\", but the
//!   token is …") and read any other token as `deserialize_any` would; the
//!   lengths in tokens and the length given to `deserialize_tuple` are not
//!   checked, so a tuple length may count skipped fields. A map may be read
//!   from struct tokens, and a newtype variant from tuple or struct variant
//!   tokens (as one sequence or map). `SkipField` is passed over among keys.
//!   `Enum { name }` leaves the variant identifier to the next token and its
//!   content after it (`Unit` for a unit variant).
//! - Errors: "unexpected end of tokens", "unexpected token {t}", "trailing
//!   tokens: expected {end}, found {t}" (a compound not read to its end),
//!   "tokens left unread: {rest}".

// Lets this crate's own tests use the derives, whose code names `vorle`.
extern crate self as vorle;

/// Calls `$impl!` with every tuple arity from 1 to 16, as
/// `len => (index Type ...)` lines.
macro_rules! for_each_tuple {
    ($impl:ident) => {
        $impl! {
            1 => (0 T0),
            2 => (0 T0 1 T1),
            3 => (0 T0 1 T1 2 T2),
            4 => (0 T0 1 T1 2 T2 3 T3),
            5 => (0 T0 1 T1 2 T2 3 T3 4 T4),
            6 => (0 T0 1 T1 2 T2 3 T3 4 T4 5 T5),
            7 => (0 T0 1 T1 2 T2 3 T3 4 T4 5 T5 6 T6),
            8 => (0 T0 1 T1 2 T2 3 T3 4 T4 5 T5 6 T6 7 T7),
            9 => (0 T0 1 T1 2 T2 3 T3 4 T4 5 T5 6 T6 7 T7 8 T8),
            10 => (0 T0 1 T1 2 T2 3 T3 4 T4 5 T5 6 T6 7 T7 8 T8 9 T9),
            11 => (0 T0 1 T1 2 T2 3 T3 4 T4 5 T5 6 T6 7 T7 8 T8 9 T9 10 T10),
            12 => (0 T0 1 T1 2 T2 3 T3 4 T4 5 T5 6 T6 7 T7 8 T8 9 T9 10 T10 11 T11),
            13 => (0 T0 1 T1 2 T2 3 T3 4 T4 5 T5 6 T6 7 T7 8 T8 9 T9 10 T10 11 T11 12 T12),
            14 => (0 T0 1 T1 2 T2 3 T3 4 T4 5 T5 6 T6 7 T7 8 T8 9 T9 10 T10 11 T11 12 T12 13 T13),
            15 => (0 T0 1 T1 2 T2 3 T3 4 T4 5 T5 6 T6 7 T7 8 T8 9 T9 10 T10 11 T11 12 T12 13 T13
                   14 T14),
            16 => (0 T0 1 T1 2 T2 3 T3 4 T4 5 T5 6 T6 7 T7 8 T8 9 T9 10 T10 11 T11 12 T12 13 T13
                   14 T14 15 T15),
        }
    };
}

pub mod de;
pub mod guide;
#[doc(hidden)]
pub mod export;
#[doc(hidden)]
pub mod private;
pub mod ser;

pub use crate::de::{Deserialize, Deserializer};
pub use crate::ser::{Serialize, Serializer};

#[cfg(feature = "derive")]
pub use vorle_derive::{Deserialize, Serialize};
