use super::Visitor;
use std::fmt;

/// What a visitor expected, for the second half of an error message
/// ("invalid type: …, expected {this}"). Every visitor is one, through its
/// `expecting`; so is a `&str`, for a fixed text.
pub trait Expected {
    /// Writes the description, such as "a string" or "struct Point".
    fn fmt(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result;
}

/// A visitor describes itself through `expecting`.
impl<'de, T: Visitor<'de>> Expected for T {
    fn fmt(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        self.expecting(formatter)
    }
}

impl Expected for &str {
    fn fmt(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        formatter.write_str(self)
    }
}

impl fmt::Display for dyn Expected + '_ {
    fn fmt(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        Expected::fmt(self, formatter)
    }
}
