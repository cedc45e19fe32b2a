use super::Impossible;
use crate::ser::{Error, Serialize, SerializeMap, SerializeStruct, Serializer};

/// Writes the value of an internally tagged newtype variant: the value's own
/// struct or map, with the entry `tag: variant_name` put before its fields.
///
/// `type_ident` and `variant_ident` are the declared names, used only in the
/// message of a value that has no fields to put the tag beside.
pub fn serialize_tagged_newtype<S, T>(
    serializer: S,
    type_ident: &'static str,
    variant_ident: &'static str,
    tag: &'static str,
    variant_name: &'static str,
    value: &T,
) -> Result<S::Ok, S::Error>
where
    S: Serializer,
    T: ?Sized + Serialize,
{
    value.serialize(TaggedSerializer {
        delegate: serializer,
        type_ident,
        variant_ident,
        tag,
        variant_name,
    })
}

/// The serializer `serialize_tagged_newtype` hands the value. A unit or unit
/// struct becomes a map or struct holding only the tag; a unit or newtype
/// variant becomes the map `{tag: variant_name, variant: value}`; `Some` and
/// newtype structs are looked through.
struct TaggedSerializer<S> {
    delegate: S,
    type_ident: &'static str,
    variant_ident: &'static str,
    tag: &'static str,
    variant_name: &'static str,
}

impl<S: Serializer> TaggedSerializer<S> {
    fn unsupported(&self, kind: &str) -> S::Error {
        S::Error::custom(format_args!(
            "cannot serialize tagged newtype variant {}::{} containing {}",
            self.type_ident, self.variant_ident, kind
        ))
    }

    /// A map that starts with the tag entry.
    fn tagged_map(self, len: Option<usize>) -> Result<S::SerializeMap, S::Error> {
        let mut map = self.delegate.serialize_map(len)?;
        map.serialize_entry(self.tag, self.variant_name)?;
        Ok(map)
    }
}

impl<S: Serializer> Serializer for TaggedSerializer<S> {
    type Ok = S::Ok;
    type Error = S::Error;
    type SerializeSeq = Impossible<S::Ok, S::Error>;
    type SerializeTuple = Impossible<S::Ok, S::Error>;
    type SerializeTupleStruct = Impossible<S::Ok, S::Error>;
    type SerializeTupleVariant = Impossible<S::Ok, S::Error>;
    type SerializeMap = S::SerializeMap;
    type SerializeStruct = S::SerializeStruct;
    type SerializeStructVariant = Impossible<S::Ok, S::Error>;

    reject_scalars!(unsupported);
    reject_sequences!(unsupported);

    /// `None` has no fields for the tag, and no map read back as `None`.
    fn serialize_none(self) -> Result<S::Ok, S::Error> {
        Err(self.unsupported("an absent optional value"))
    }

    fn serialize_some<T: ?Sized + Serialize>(self, value: &T) -> Result<S::Ok, S::Error> {
        value.serialize(self)
    }

    fn serialize_unit(self) -> Result<S::Ok, S::Error> {
        self.tagged_map(Some(1))?.end()
    }

    fn serialize_unit_struct(self, name: &'static str) -> Result<S::Ok, S::Error> {
        let mut state = self.delegate.serialize_struct(name, 1)?;
        state.serialize_field(self.tag, self.variant_name)?;
        state.end()
    }

    fn serialize_unit_variant(
        self,
        _: &'static str,
        _: u32,
        variant: &'static str,
    ) -> Result<S::Ok, S::Error> {
        let mut map = self.tagged_map(Some(2))?;
        map.serialize_entry(variant, &())?;
        map.end()
    }

    fn serialize_newtype_struct<T>(self, _: &'static str, value: &T) -> Result<S::Ok, S::Error>
    where
        T: ?Sized + Serialize,
    {
        value.serialize(self)
    }

    fn serialize_newtype_variant<T>(
        self,
        _: &'static str,
        _: u32,
        variant: &'static str,
        value: &T,
    ) -> Result<S::Ok, S::Error>
    where
        T: ?Sized + Serialize,
    {
        let mut map = self.tagged_map(Some(2))?;
        map.serialize_entry(variant, value)?;
        map.end()
    }

    fn serialize_map(self, len: Option<usize>) -> Result<S::SerializeMap, S::Error> {
        self.tagged_map(len.map(|len| len + 1))
    }

    fn serialize_struct(
        self,
        name: &'static str,
        len: usize,
    ) -> Result<S::SerializeStruct, S::Error> {
        let mut state = self.delegate.serialize_struct(name, len + 1)?;
        state.serialize_field(self.tag, self.variant_name)?;
        Ok(state)
    }
}
