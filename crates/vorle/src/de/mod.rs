//! Deserialization: the traits a data structure ([`Deserialize`]) and a data
//! format ([`Deserializer`]) implement, and the messages of the errors they
//! report.
//!
//! A value's `deserialize` calls the [`Deserializer`] method of the shape
//! it expects, with a [`Visitor`] that builds the value from what the
//! format hands it; sequences, maps and enums are handed over through the
//! access traits ([`SeqAccess`], [`MapAccess`], [`EnumAccess`] and
//! [`VariantAccess`]). The [format guide](crate::guide#reading) tells a
//! format author which methods to implement and what each must call.
//!
//! # The standard impls
//! - Integers accept any integer input whose value fits (`invalid_value`
//!   otherwise); floats accept integers too, and `f32` takes `visit_f32` as
//!   it is, bit for bit; `isize` and `usize` are read as 64-bit integers.
//!   `char` accepts a string of one character, `String` UTF-8 bytes,
//!   `Option` a unit value (as `None`), `&[u8]` a borrowed string.
//! - `&str` and `&[u8]` accept only input that lives for `'de`; a `&str`
//!   handed a transient string fails with "invalid type: string \"x\",
//!   expected a borrowed string".
//! - `Cow` is always owned. `Vec<u8>` is a sequence like any `Vec`. `Box`,
//!   `Rc`, `Arc`, `Cell` and `RefCell` read the value they hold.
//! - Arrays are read as tuples; `PhantomData` as the unit struct
//!   "PhantomData", with no bound on its parameter; maps keep the last value
//!   of a repeated key.
//!
//! What they expect, in error messages: the type's name for numbers (`u8`,
//! `f64`), `a boolean`, `a character`, `a string`, `a borrowed string`, `a
//! borrowed byte array`, `option`, `unit`, `a sequence`, `an array of length
//! N`, `a tuple of size N`, `a map`; `anything at all` for [`IgnoredAny`].

mod access;
mod deserialize;
mod deserializer;
mod error;
mod expected;
mod ignored_any;
mod impls;
mod unexpected;
mod visitor;

pub use self::access::{EnumAccess, MapAccess, SeqAccess, VariantAccess};
pub use self::deserialize::{Deserialize, DeserializeSeed};
pub use self::deserializer::Deserializer;
pub use self::error::Error;
pub use self::expected::Expected;
pub use self::ignored_any::IgnoredAny;
pub use self::unexpected::Unexpected;
pub(crate) use self::unexpected::{unexpected_i128, unexpected_u128};
pub use self::visitor::Visitor;
