//! A token format for testing `Serialize` and `Deserialize` implementations.
//!
//! A value is compared with the list of [`Token`]s that its serializer calls
//! write, and built again from such a list. The serializer checks announced
//! lengths; the deserializer hands tokens to visitors as the input of a
//! self-describing format would, checks that compounds are read to their
//! end, and records which `deserialize_*` methods were called with which
//! names, fields and variants ([`Call`]).
//!
//! ```
//! use vorle_test::{assert_tokens, Token};
//!
//! assert_tokens(&Some(vec![1u8]), &[
//!     Token::Some,
//!     Token::Seq { len: Some(1) },
//!     Token::U8(1),
//!     Token::SeqEnd,
//! ]);
//! ```
//!
//! # Serializing
//! - One token per serializer call; a struct field is `Field(key)` then its
//!   value, a skipped one `SkipField(key)`; sequence elements and map entries
//!   are just their values' tokens. Each compound ends with its `…End`.
//! - The [`Serializer`] panics at the first token that differs from the
//!   expected one (the three string forms, and the three byte forms, match
//!   alike). At `end` it returns "length mismatch: announced {n}, wrote {m}"
//!   when the count of fields, elements or entries differs from an announced
//!   length. It can fail at token k with "injected failure at token {k}" and
//!   panics at any call after that. The assertions report these panics, as
//!   every failure of theirs, at the line that calls them.
//!
//! # Deserializing
//! - The [`Deserializer`] hands `Str`/`Bytes` as transient,
//!   `BorrowedStr`/`BorrowedBytes` (and `Field` keys and variant names) as
//!   borrowed, and `String`/`ByteBuf` as owned.
//! - Hinted methods check the name carried by a token of their own shape
//!   ("{method} was given the name \"N\", but the token is …") and read any
//!   other token as `deserialize_any` would; the lengths in tokens and the
//!   length given to `deserialize_tuple` are not checked, so a tuple length
//!   may count skipped fields.
//! - A map may be read from struct tokens, and a newtype variant from tuple
//!   or struct variant tokens (as one sequence or map). `SkipField` is passed
//!   over among keys. `Enum { name }` leaves the variant identifier to the
//!   next token and its content after it (`Unit` for a unit variant).
//! - Where an identifier is read, a `UnitVariant` token is its variant's
//!   name (the tag of an adjacently tagged enum); read through
//!   `deserialize_any`, as buffered content is, it is an enum.
//! - Errors: "unexpected end of tokens", "unexpected token {t}", "trailing
//!   tokens: expected {end}, found {t}" (a compound not read to its end),
//!   "tokens left unread: {rest}".

#![warn(missing_docs)]

mod assert;
mod de;
mod error;
mod ser;
mod token;

pub use crate::assert::{
    assert_de_tokens, assert_de_tokens_error, assert_ser_errors_propagate, assert_ser_tokens,
    assert_ser_tokens_error, assert_tokens, from_tokens, from_tokens_recorded,
};
pub use crate::de::{Call, Deserializer};
pub use crate::error::Error;
pub use crate::ser::Serializer;
pub use crate::token::Token;
