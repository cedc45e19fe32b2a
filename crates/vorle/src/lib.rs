//! A serialization framework. Data structures implement
//! [`Serialize`](trait@Serialize) and [`Deserialize`](trait@Deserialize),
//! usually by deriving them; data formats implement [`Serializer`] and
//! [`Deserializer`]. Every such type can then be written to and read from
//! every such format, through one data model: booleans, numbers, strings,
//! bytes, options, unit, structs, enum variants, sequences and maps.
//!
//! This crate holds the traits, their impls for the standard types and the
//! support that derived code calls; formats are crates of their own.
//!
//! # Quick start
//!
//! Depend on `vorle` with the `derive` feature, which brings
//! `#[derive(Serialize, Deserialize)]` and its helper attribute
//! `#[vorle(...)]` (the path is that of `crates/vorle` from the root of
//! its repository):
//!
//! ```toml
//! [dependencies]
//! vorle = { path = "crates/vorle", features = ["derive"] }
//! ```
//!
//! ```
//! use vorle::{Deserialize, Serialize};
//! use vorle_test::{assert_tokens, from_tokens, Token};
//!
//! #[derive(Serialize, Deserialize, Debug, PartialEq)]
//! #[vorle(rename_all = "camelCase")]
//! struct Point {
//!     x_pos: i32,
//!     #[vorle(skip_serializing_if = "Option::is_none")]
//!     label: Option<String>,
//! }
//!
//! // The calls a point makes on a serializer, as the token format of this
//! // repository (`vorle_test`) writes them down, and the point read back
//! // from them.
//! let origin = Point { x_pos: 0, label: Some("origin".to_owned()) };
//! assert_tokens(
//!     &origin,
//!     &[
//!         Token::Struct { name: "Point", len: 2 },
//!         Token::Field("xPos"),
//!         Token::I32(0),
//!         Token::Field("label"),
//!         Token::Some,
//!         Token::Str("origin"),
//!         Token::StructEnd,
//!     ],
//! );
//!
//! // A label left out reads back as `None`; a position left out is an error.
//! let unlabelled = [
//!     Token::Struct { name: "Point", len: 1 },
//!     Token::Field("xPos"),
//!     Token::I32(3),
//!     Token::StructEnd,
//! ];
//! assert_eq!(from_tokens(&unlabelled), Ok(Point { x_pos: 3, label: None }));
//! let empty = [Token::Struct { name: "Point", len: 0 }, Token::StructEnd];
//! assert_eq!(from_tokens::<Point>(&empty).unwrap_err().message(), "missing field `xPos`");
//! ```
//!
//! # Where to look
//!
#![cfg_attr(
    feature = "derive",
    doc = "- The attributes (`rename_all`, `skip_serializing_if`, `tag`, `flatten`, …): \
           the reference on the derive macros [`Serialize`](derive@Serialize) and \
           [`Deserialize`](derive@Deserialize)."
)]
#![cfg_attr(
    not(feature = "derive"),
    doc = "- The attributes (`rename_all`, `skip_serializing_if`, `tag`, `flatten`, …): \
           the reference on the derive macros `Serialize` and `Deserialize`, which the \
           `derive` feature adds to this crate."
)]
//! - Writing a data format: the [format guide](guide).
//! - [`ser`] and [`de`]: the traits, and how the standard types are written
//!   and read.

#![warn(missing_docs)]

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
// `export` re-exports the standard items derived code names; `private` holds
// the support only derived code calls (buffered content, tagged-enum
// visitors, flattening, field helpers). Derived code reaches both by full
// paths through the alias `_vorle`, so their names and signatures are fixed;
// the docs of `private`'s modules note the choices made where the calls
// leave room.
#[doc(hidden)]
pub mod export;
#[doc(hidden)]
pub mod private;
pub mod ser;

pub use crate::de::{Deserialize, Deserializer};
pub use crate::ser::{Serialize, Serializer};

#[cfg(feature = "derive")]
pub use vorle_derive::{Deserialize, Serialize};
