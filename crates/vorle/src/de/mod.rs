//! Deserialization: the traits a data structure and a data format implement,
//! and the messages of the errors they report.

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
pub use self::visitor::Visitor;
