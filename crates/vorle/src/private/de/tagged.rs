use super::Content;
use crate::de::{Deserialize, Error, MapAccess, SeqAccess, Visitor};
use std::fmt;
use std::marker::PhantomData;

/// An internally tagged enum's input: the tag's value, read as `T` (the
/// variant identifier), and everything else, buffered.
///
/// No `Drop`: derived code matches on `tag` and moves `content` out.
pub struct TaggedContent<'de, T> {
    pub tag: T,
    pub content: Content<'de>,
}

/// Reads an internally tagged enum's map (or sequence), taking out the tag.
pub struct TaggedContentVisitor<'de, T> {
    tag_name: &'static str,
    marker: PhantomData<TaggedContent<'de, T>>,
}

impl<'de, T> TaggedContentVisitor<'de, T> {
    pub fn new(tag_name: &'static str) -> Self {
        TaggedContentVisitor { tag_name, marker: PhantomData }
    }
}

impl<'de, T: Deserialize<'de>> Visitor<'de> for TaggedContentVisitor<'de, T> {
    type Value = TaggedContent<'de, T>;

    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        formatter.write_str("internally tagged enum")
    }

    /// The tag key (a string, or bytes of the same text) may stand anywhere;
    /// the other entries keep their order and their keys of any kind.
    fn visit_map<A: MapAccess<'de>>(self, mut map: A) -> Result<Self::Value, A::Error> {
        let mut tag = None;
        let mut rest = Vec::new();
        while let Some(key) = map.next_key::<Content<'de>>()? {
            if key.as_str() != Some(self.tag_name) {
                rest.push((key, map.next_value()?));
            } else if tag.is_some() {
                return Err(A::Error::duplicate_field(self.tag_name));
            } else {
                tag = Some(map.next_value()?);
            }
        }
        match tag {
            Some(tag) => Ok(TaggedContent { tag, content: Content::Map(rest) }),
            None => Err(A::Error::missing_field(self.tag_name)),
        }
    }

    /// The tag first, then the variant's content as the rest of the sequence.
    fn visit_seq<A: SeqAccess<'de>>(self, mut seq: A) -> Result<Self::Value, A::Error> {
        let tag = match seq.next_element()? {
            Some(tag) => tag,
            None => return Err(A::Error::invalid_length(0, &self)),
        };
        let mut rest = Vec::new();
        while let Some(element) = seq.next_element()? {
            rest.push(element);
        }
        Ok(TaggedContent { tag, content: Content::Seq(rest) })
    }
}
