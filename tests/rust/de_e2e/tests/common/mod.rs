//! Shared by the test files.
#![allow(dead_code)] // each test file uses some of these

use vorle::{Deserialize, Deserializer, Serialize, Serializer};

/// Content of newtype variants.
#[derive(Serialize, Deserialize, Debug, PartialEq)]
pub struct Inner {
    pub x: u8,
}

/// What a variant's user functions write and read instead of its field.
#[derive(Serialize, Deserialize)]
pub struct Wrapped {
    pub w: u8,
}

/// Writes a `u8` as `Wrapped` and reads it back.
pub mod via_wrapped {
    use super::*;
    pub fn serialize<S: Serializer>(w: &u8, s: S) -> Result<S::Ok, S::Error> {
        Wrapped { w: *w }.serialize(s)
    }
    pub fn deserialize<'de, D: Deserializer<'de>>(d: D) -> Result<u8, D::Error> {
        Wrapped::deserialize(d).map(|wrapped| wrapped.w)
    }
}

/// Neither Serialize nor Deserialize: only the user functions reach it.
#[derive(Debug, Default, PartialEq)]
pub struct Opaque(pub u8);

/// Writes and reads an `Opaque` as its `u8`.
pub mod opaque {
    use super::*;
    pub fn serialize<S: Serializer>(o: &Opaque, s: S) -> Result<S::Ok, S::Error> {
        s.serialize_u8(o.0)
    }
    pub fn deserialize<'de, D: Deserializer<'de>>(d: D) -> Result<Opaque, D::Error> {
        u8::deserialize(d).map(Opaque)
    }
}
