//! The runtime serialization library that derived code calls.

#[cfg(feature = "derive")]
pub use vorle_derive::{Deserialize, Serialize};
