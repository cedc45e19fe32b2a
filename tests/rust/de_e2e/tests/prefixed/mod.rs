//! Map readers that keep the keys with one prefix and read every other value
//! as ignored, as the types of API descriptions split paths from extensions.

use std::collections::BTreeMap;
use std::fmt;

use vorle::de::{IgnoredAny, MapAccess, Visitor};
use vorle::Deserializer;

struct Prefixed(&'static str);

impl<'de> Visitor<'de> for Prefixed {
    type Value = BTreeMap<String, u8>;

    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(formatter, "a map with keys starting with {:?}", self.0)
    }

    fn visit_map<A: MapAccess<'de>>(self, mut map: A) -> Result<Self::Value, A::Error> {
        let mut kept = BTreeMap::new();
        while let Some(key) = map.next_key::<String>()? {
            if key.starts_with(self.0) {
                kept.insert(key, map.next_value()?);
            } else {
                map.next_value::<IgnoredAny>()?;
            }
        }
        Ok(kept)
    }
}

pub fn slash<'de, D: Deserializer<'de>>(d: D) -> Result<BTreeMap<String, u8>, D::Error> {
    d.deserialize_map(Prefixed("/"))
}

pub fn ext<'de, D: Deserializer<'de>>(d: D) -> Result<BTreeMap<String, u8>, D::Error> {
    d.deserialize_map(Prefixed("x-"))
}

/// A map from `(key, value)` pairs.
pub fn entries(pairs: &[(&str, u8)]) -> BTreeMap<String, u8> {
    pairs.iter().map(|&(k, v)| (k.to_owned(), v)).collect()
}
