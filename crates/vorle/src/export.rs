//! The standard items derived code names, reached through this crate so
//! that the code does not depend on what the user's crate has in scope.

use std::borrow::Cow;

pub use std::clone::Clone;
pub use std::convert::{From, Into, TryFrom};
pub use std::default::Default;
pub use std::fmt::{self, Formatter};
pub use std::marker::PhantomData;
pub use std::option::Option::{self, None, Some};
pub use std::result::Result::{self, Err, Ok};
pub use std::string::ToString;
pub use std::vec::Vec;

/// `String::from_utf8_lossy` as a free function: an associated function
/// cannot be re-exported.
pub fn from_utf8_lossy(bytes: &[u8]) -> Cow<'_, str> {
    String::from_utf8_lossy(bytes)
}
