use crate::ser::{Serialize, Serializer};

/// The tag entry's value of an adjacently tagged enum: the variant it
/// names, written as that unit variant of the enum.
///
/// A format that writes variants by index thus writes the index that the
/// tag's reader, a variant identifier, takes; one that writes a unit
/// variant as its name writes the name.
pub struct VariantTag {
    /// The enum's serialize name.
    pub enum_name: &'static str,
    /// The variant's position in the declaration, skipped variants counted.
    pub variant_index: u32,
    /// The variant's serialize name.
    pub variant_name: &'static str,
}

impl Serialize for VariantTag {
    fn serialize<S: Serializer>(&self, serializer: S) -> Result<S::Ok, S::Error> {
        serializer.serialize_unit_variant(self.enum_name, self.variant_index, self.variant_name)
    }
}
