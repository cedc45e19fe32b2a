//! The keys of an adjacently tagged enum's map: the tag key, the content
//! key and, unless unknown keys are denied, any other key. Indices 0 and 1
//! name the tag and the content, as their positions in the field list.

use crate::de::{DeserializeSeed, Deserializer, Error, Unexpected, Visitor};
use std::fmt;

pub enum TagOrContentField {
    Tag,
    Content,
}

/// Accepts only the tag and content keys.
pub struct TagOrContentFieldVisitor {
    pub tag: &'static str,
    pub content: &'static str,
}

impl TagOrContentFieldVisitor {
    fn name(&self, v: &[u8]) -> Option<TagOrContentField> {
        if v == self.tag.as_bytes() {
            Some(TagOrContentField::Tag)
        } else if v == self.content.as_bytes() {
            Some(TagOrContentField::Content)
        } else {
            None
        }
    }
}

impl<'de> DeserializeSeed<'de> for TagOrContentFieldVisitor {
    type Value = TagOrContentField;

    fn deserialize<D: Deserializer<'de>>(self, deserializer: D) -> Result<Self::Value, D::Error> {
        deserializer.deserialize_identifier(self)
    }
}

impl<'de> Visitor<'de> for TagOrContentFieldVisitor {
    type Value = TagOrContentField;

    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(formatter, "{:?} or {:?}", self.tag, self.content)
    }

    fn visit_u64<E: Error>(self, v: u64) -> Result<Self::Value, E> {
        match v {
            0 => Ok(TagOrContentField::Tag),
            1 => Ok(TagOrContentField::Content),
            _ => Err(E::invalid_value(Unexpected::Unsigned(v), &self)),
        }
    }

    fn visit_str<E: Error>(self, v: &str) -> Result<Self::Value, E> {
        self.name(v.as_bytes()).ok_or_else(|| E::invalid_value(Unexpected::Str(v), &self))
    }

    fn visit_bytes<E: Error>(self, v: &[u8]) -> Result<Self::Value, E> {
        self.name(v).ok_or_else(|| E::invalid_value(Unexpected::Bytes(v), &self))
    }
}

pub enum TagContentOtherField {
    Tag,
    Content,
    Other,
}

/// Accepts the tag and content keys and takes every other key, of any
/// scalar kind, as `Other`.
pub struct TagContentOtherFieldVisitor {
    pub tag: &'static str,
    pub content: &'static str,
}

impl TagContentOtherFieldVisitor {
    fn name(&self, v: &[u8]) -> TagContentOtherField {
        if v == self.tag.as_bytes() {
            TagContentOtherField::Tag
        } else if v == self.content.as_bytes() {
            TagContentOtherField::Content
        } else {
            TagContentOtherField::Other
        }
    }
}

impl<'de> DeserializeSeed<'de> for TagContentOtherFieldVisitor {
    type Value = TagContentOtherField;

    fn deserialize<D: Deserializer<'de>>(self, deserializer: D) -> Result<Self::Value, D::Error> {
        deserializer.deserialize_identifier(self)
    }
}

impl<'de> Visitor<'de> for TagContentOtherFieldVisitor {
    type Value = TagContentOtherField;

    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(formatter, "{:?}, {:?} or other ignored keys", self.tag, self.content)
    }

    fn visit_u64<E: Error>(self, v: u64) -> Result<Self::Value, E> {
        Ok(match v {
            0 => TagContentOtherField::Tag,
            1 => TagContentOtherField::Content,
            _ => TagContentOtherField::Other,
        })
    }

    fn visit_str<E: Error>(self, v: &str) -> Result<Self::Value, E> {
        Ok(self.name(v.as_bytes()))
    }

    fn visit_bytes<E: Error>(self, v: &[u8]) -> Result<Self::Value, E> {
        Ok(self.name(v))
    }

    fn visit_bool<E: Error>(self, _: bool) -> Result<Self::Value, E> {
        Ok(TagContentOtherField::Other)
    }

    fn visit_i64<E: Error>(self, _: i64) -> Result<Self::Value, E> {
        Ok(TagContentOtherField::Other)
    }

    fn visit_i128<E: Error>(self, _: i128) -> Result<Self::Value, E> {
        Ok(TagContentOtherField::Other)
    }

    fn visit_u128<E: Error>(self, v: u128) -> Result<Self::Value, E> {
        match u64::try_from(v) {
            Ok(v) => self.visit_u64(v),
            Err(_) => Ok(TagContentOtherField::Other),
        }
    }

    fn visit_f64<E: Error>(self, _: f64) -> Result<Self::Value, E> {
        Ok(TagContentOtherField::Other)
    }

    fn visit_unit<E: Error>(self) -> Result<Self::Value, E> {
        Ok(TagContentOtherField::Other)
    }
}
