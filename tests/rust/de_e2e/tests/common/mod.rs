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
