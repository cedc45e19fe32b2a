//! Serialization: the traits a data structure ([`Serialize`]) and a data
//! format ([`Serializer`]) implement.
//!
//! A value's `serialize` makes one call on the serializer for its shape of
//! the data model: `serialize_u8` for a `u8`, `serialize_struct` and one
//! `serialize_field` per field for a struct, and so on. The
//! [format guide](crate::guide) tells a format author what each call
//! carries.
//!
//! # The standard impls
//! - Integers, floats, `bool` and `char` call the method of their type;
//!   `isize` and `usize` are written as 64-bit integers.
//! - `str` and `String` are strings. `Vec<u8>` and `[u8]` are sequences like
//!   any other.
//! - `Option` calls `serialize_none` or `serialize_some`; `()` is unit;
//!   `PhantomData` the unit struct "PhantomData", with no bound on its
//!   parameter.
//! - References, `Box`, `Rc`, `Arc`, `Cow` and `Cell` (of `Copy` values)
//!   write what they hold. A `RefCell` writes its value, or fails with
//!   "already mutably borrowed" while it is.
//! - `Vec`, slices, `BTreeSet` and `HashSet` are sequences of known length;
//!   arrays and tuples (of up to 16 elements) are tuples; `BTreeMap` and
//!   `HashMap` are maps of known length.

mod compound;
mod impls;
mod serializer;

use std::fmt::Display;

pub use self::compound::{
    SerializeMap, SerializeSeq, SerializeStruct, SerializeStructVariant, SerializeTuple,
    SerializeTupleStruct, SerializeTupleVariant,
};
pub use self::serializer::Serializer;

/// A data structure that can be written to any data format.
pub trait Serialize {
    /// Writes this value with `serializer`, through the one method of its
    /// shape.
    fn serialize<S>(&self, serializer: S) -> Result<S::Ok, S::Error>
    where
        S: Serializer;
}

/// The error type of a serializer. It is a `std::error::Error`, so that
/// callers can report and chain it.
pub trait Error: Sized + std::error::Error {
    /// An error with a free-form message. Derived code and the standard
    /// impls report their failures with it.
    fn custom<T: Display>(msg: T) -> Self;
}
