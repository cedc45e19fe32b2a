//! A token format for testing `Serialize` and `Deserialize` implementations.
//!
//! A value is compared with the list of [`Token`]s that its serializer calls
//! write, and built again from such a list. The serializer checks announced
//! lengths; the deserializer hands tokens to visitors as the input of a
//! self-describing format would, checks that compounds are read to their
//! end, and records which `deserialize_*` methods were called with which
//! names, fields and variants ([`Call`]).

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
