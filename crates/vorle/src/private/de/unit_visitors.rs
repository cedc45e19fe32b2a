//! The visitors that read the content of a unit variant of an internally
//! tagged or an untagged enum.

use crate::de::{DeserializeSeed, Deserializer, Error, IgnoredAny, MapAccess, SeqAccess, Unexpected, Visitor};
use std::convert::Infallible;
use std::fmt;

/// What is left of an internally tagged unit variant's map once the tag is
/// taken out: usually nothing. Any other entries are skipped, or, under
/// `deny_unknown_fields`, the first key is an unknown field. A sequence's
/// elements are always skipped.
pub struct InternallyTaggedUnitVisitor<'a> {
    type_name: &'a str,
    variant_name: &'a str,
    deny_unknown_fields: bool,
}

impl<'a> InternallyTaggedUnitVisitor<'a> {
    /// Skips the entries beside the tag.
    pub fn new(type_name: &'a str, variant_name: &'a str) -> Self {
        InternallyTaggedUnitVisitor { type_name, variant_name, deny_unknown_fields: false }
    }

    /// Rejects any key beside the tag as a struct without fields would:
    /// `` unknown field `x`, there are no fields `` for a string or bytes.
    pub fn denying_unknown_fields(type_name: &'a str, variant_name: &'a str) -> Self {
        InternallyTaggedUnitVisitor { type_name, variant_name, deny_unknown_fields: true }
    }
}

impl<'de, 'a> Visitor<'de> for InternallyTaggedUnitVisitor<'a> {
    type Value = ();

    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(formatter, "unit variant {}::{}", self.type_name, self.variant_name)
    }

    fn visit_unit<E: Error>(self) -> Result<(), E> {
        Ok(())
    }

    fn visit_seq<A: SeqAccess<'de>>(self, mut seq: A) -> Result<(), A::Error> {
        while seq.next_element::<IgnoredAny>()?.is_some() {}
        Ok(())
    }

    fn visit_map<A: MapAccess<'de>>(self, mut map: A) -> Result<(), A::Error> {
        if self.deny_unknown_fields {
            return match map.next_key_seed(NoField)? {
                Some(never) => match never {},
                None => Ok(()),
            };
        }
        while map.next_key::<IgnoredAny>()?.is_some() {
            map.next_value::<IgnoredAny>()?;
        }
        Ok(())
    }
}

/// The key of a struct without fields: every key is an error, the one the
/// derived identifier with no entries gives.
struct NoField;

impl<'de> DeserializeSeed<'de> for NoField {
    type Value = Infallible;

    fn deserialize<D: Deserializer<'de>>(self, deserializer: D) -> Result<Infallible, D::Error> {
        deserializer.deserialize_identifier(self)
    }
}

impl<'de> Visitor<'de> for NoField {
    type Value = Infallible;

    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        formatter.write_str("field identifier")
    }

    fn visit_u64<E: Error>(self, v: u64) -> Result<Infallible, E> {
        Err(E::invalid_value(Unexpected::Unsigned(v), &"field index 0 <= i < 0"))
    }

    fn visit_str<E: Error>(self, v: &str) -> Result<Infallible, E> {
        Err(E::unknown_field(v, &[]))
    }

    fn visit_bytes<E: Error>(self, v: &[u8]) -> Result<Infallible, E> {
        Err(E::unknown_field(&String::from_utf8_lossy(v), &[]))
    }
}

/// An untagged unit variant matches only unit or an absent value; an empty
/// map does not.
pub struct UntaggedUnitVisitor<'a> {
    type_name: &'a str,
    variant_name: &'a str,
}

impl<'a> UntaggedUnitVisitor<'a> {
    pub fn new(type_name: &'a str, variant_name: &'a str) -> Self {
        UntaggedUnitVisitor { type_name, variant_name }
    }
}

impl<'de, 'a> Visitor<'de> for UntaggedUnitVisitor<'a> {
    type Value = ();

    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(formatter, "unit variant {}::{}", self.type_name, self.variant_name)
    }

    fn visit_unit<E: Error>(self) -> Result<(), E> {
        Ok(())
    }

    fn visit_none<E: Error>(self) -> Result<(), E> {
        Ok(())
    }
}
