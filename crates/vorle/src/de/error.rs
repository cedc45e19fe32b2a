use super::{Expected, Unexpected};
use std::fmt::{self, Display};

/// The error type of a deserializer. It is a `std::error::Error`, so that
/// callers can report and chain it.
///
/// Only `custom` is required. The other constructors build their message
/// with it, so every format reports the same texts. `custom` has no
/// receiver, so it cannot know where the reader stands: a format that
/// reports a position in the input adds it where the error passes back
/// through its own code, for instance in its entry point (a `from_str`),
/// which knows how far it read, before returning the error.
///
/// | constructor | message |
/// |---|---|
/// | `invalid_type(u, e)` | ``invalid type: {u}, expected {e}`` |
/// | `invalid_value(u, e)` | ``invalid value: {u}, expected {e}`` |
/// | `invalid_length(n, e)` | ``invalid length {n}, expected {e}`` |
/// | `unknown_variant(v, names)` | ``unknown variant `v`, expected one of `A`, `B` ``; ``expected `A` `` for one name; ``there are no variants`` for none |
/// | `unknown_field(f, names)` | the same with "field"; ``there are no fields`` |
/// | `missing_field(f)` | ``missing field `f` `` |
/// | `duplicate_field(f)` | ``duplicate field `f` `` |
///
/// `{u}` is an [`Unexpected`], `{e}` an [`Expected`]: usually the visitor,
/// which describes itself through `expecting`.
///
/// ```
/// use vorle::de::{Error as _, Unexpected};
/// use vorle_test::Error;
///
/// let wrong_type = Error::invalid_type(Unexpected::Str("3"), &"i32");
/// assert_eq!(wrong_type.to_string(), "invalid type: string \"3\", expected i32");
/// let unknown = Error::unknown_variant("Slow", &["Fast"]);
/// assert_eq!(unknown.to_string(), "unknown variant `Slow`, expected `Fast`");
/// let unknown = Error::unknown_field("z", &["x", "y"]);
/// assert_eq!(unknown.to_string(), "unknown field `z`, expected one of `x`, `y`");
/// ```
pub trait Error: Sized + std::error::Error {
    /// An error with a free-form message: the input is malformed, or a
    /// user's deserialize function rejects a value.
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

    /// The input names a variant that the enum does not have; `expected`
    /// lists the names it has.
    fn unknown_variant(variant: &str, expected: &'static [&'static str]) -> Self {
        if expected.is_empty() {
            Self::custom(format_args!("unknown variant `{}`, there are no variants", variant))
        } else {
            Self::custom(format_args!("unknown variant `{}`, expected {}", variant, OneOf(expected)))
        }
    }

    /// The input holds a key that the struct does not know, where unknown
    /// keys are denied; `expected` lists the keys it knows.
    fn unknown_field(field: &str, expected: &'static [&'static str]) -> Self {
        if expected.is_empty() {
            Self::custom(format_args!("unknown field `{}`, there are no fields", field))
        } else {
            Self::custom(format_args!("unknown field `{}`, expected {}", field, OneOf(expected)))
        }
    }

    /// A field without a default, or an internally tagged enum's tag, is
    /// absent from the input.
    fn missing_field(field: &'static str) -> Self {
        Self::custom(format_args!("missing field `{}`", field))
    }

    /// The input holds a field's key, or a tag, twice.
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
