//! A value whose serialize function drops an error and goes on, which the
//! token serializer must catch.

use vorle::ser::SerializeSeq;
use vorle::{Serialize, Serializer};

/// Drops the error of its element and goes on.
pub struct Swallowing;

impl Serialize for Swallowing {
    fn serialize<S: Serializer>(&self, serializer: S) -> Result<S::Ok, S::Error> {
        let mut seq = serializer.serialize_seq(Some(1))?;
        let _ = seq.serialize_element(&1u8);
        seq.end()
    }
}
