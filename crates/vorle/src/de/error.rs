use super::{Expected, Unexpected};
use std::fmt::{self, Display};

/// The error type of a deserializer.
///
/// Only `custom` is required; the other constructors build their message
/// with it, so every format reports the same texts.
pub trait Error: Sized + std::error::Error {
    /// An error with a free-form message.
    fn custom<T: Display>(msg: T) -> Self;

    /// The input holds a value of the wrong kind.
    fn invalid_type(unexp: Unexpected<'_>, exp: &dyn Expected) -> Self {
        Self::custom(format_args!("invalid type: {}, expected {}", unexp, exp))
    }

    /// The input holds a value of the right kind but not an acceptable one.
    fn invalid_value(unexp: Unexpected<'_>, exp: &dyn Expected) -> Self {
        Self::custom(format_args!("invalid value: {}, expected {}", unexp, exp))
    }

    /// A sequence or map holds the wrong number of elements.
    fn invalid_length(len: usize, exp: &dyn Expected) -> Self {
        Self::custom(format_args!("invalid length {}, expected {}", len, exp))
    }

    fn unknown_variant(variant: &str, expected: &'static [&'static str]) -> Self {
        if expected.is_empty() {
            Self::custom(format_args!("unknown variant `{}`, there are no variants", variant))
        } else {
            Self::custom(format_args!("unknown variant `{}`, expected {}", variant, OneOf(expected)))
        }
    }

    fn unknown_field(field: &str, expected: &'static [&'static str]) -> Self {
        if expected.is_empty() {
            Self::custom(format_args!("unknown field `{}`, there are no fields", field))
        } else {
            Self::custom(format_args!("unknown field `{}`, expected {}", field, OneOf(expected)))
        }
    }

    fn missing_field(field: &'static str) -> Self {
        Self::custom(format_args!("missing field `{}`", field))
    }

    fn duplicate_field(field: &'static str) -> Self {
        Self::custom(format_args!("duplicate field `{}`", field))
    }
}

/// "`a`" for one name, "one of `a`, `b`" for more.
struct OneOf(&'static [&'static str]);

impl Display for OneOf {
    fn fmt(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        if let [only] = self.0 {
            return write!(formatter, "`{}`", only);
        }
        formatter.write_str("one of ")?;
        for (i, name) in self.0.iter().enumerate() {
            if i > 0 {
                formatter.write_str(", ")?;
            }
            write!(formatter, "`{}`", name)?;
        }
        Ok(())
    }
}
