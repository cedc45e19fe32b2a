use super::Impossible;
use crate::ser::{Error, Serialize, SerializeMap, SerializeStruct, Serializer};

/// Writes a flattened field into the map of the struct that holds it: the
/// field's own entries (a struct's fields, a map's entries) become entries
/// of the outer map, and the field's key is not written.
///
/// Unit-like values write nothing; `Some`, newtype structs and `Box`-like
/// wrappers are looked through; an externally tagged unit or newtype variant
/// becomes the one entry `variant: value`. Everything else cannot be merged
/// into a map and fails.
pub struct FlatMapSerializer<'a, M: 'a>(pub &'a mut M);

impl<'a, M: SerializeMap + 'a> FlatMapSerializer<'a, M> {
    fn unsupported(&self, kind: &str) -> M::Error {
        M::Error::custom(format_args!("can only flatten structs and maps (got {})", kind))
    }
}

impl<'a, M: SerializeMap + 'a> Serializer for FlatMapSerializer<'a, M> {
    type Ok = ();
    type Error = M::Error;
    type SerializeSeq = Impossible<(), M::Error>;
    type SerializeTuple = Impossible<(), M::Error>;
    type SerializeTupleStruct = Impossible<(), M::Error>;
    type SerializeTupleVariant = Impossible<(), M::Error>;
    type SerializeMap = FlatMapCompound<'a, M>;
    type SerializeStruct = FlatMapCompound<'a, M>;
    type SerializeStructVariant = Impossible<(), M::Error>;

    reject_scalars!(unsupported);
    reject_sequences!(unsupported);

    fn serialize_none(self) -> Result<(), M::Error> {
        Ok(())
    }

    fn serialize_some<T: ?Sized + Serialize>(self, value: &T) -> Result<(), M::Error> {
        value.serialize(self)
    }

    fn serialize_unit(self) -> Result<(), M::Error> {
        Ok(())
    }

    fn serialize_unit_struct(self, _: &'static str) -> Result<(), M::Error> {
        Ok(())
    }

    fn serialize_unit_variant(
        self,
        _: &'static str,
        _: u32,
        variant: &'static str,
    ) -> Result<(), M::Error> {
        self.0.serialize_entry(variant, &())
    }

    fn serialize_newtype_struct<T>(self, _: &'static str, value: &T) -> Result<(), M::Error>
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
    ) -> Result<(), M::Error>
    where
        T: ?Sized + Serialize,
    {
        self.0.serialize_entry(variant, value)
    }

    fn serialize_map(self, _: Option<usize>) -> Result<FlatMapCompound<'a, M>, M::Error> {
        Ok(FlatMapCompound(self.0))
    }

    fn serialize_struct(
        self,
        _: &'static str,
        _: usize,
    ) -> Result<FlatMapCompound<'a, M>, M::Error> {
        Ok(FlatMapCompound(self.0))
    }
}

/// A flattened map or struct: each entry or field goes to the outer map,
/// and `end` leaves the outer map open.
pub struct FlatMapCompound<'a, M: 'a>(&'a mut M);

impl<'a, M: SerializeMap + 'a> SerializeMap for FlatMapCompound<'a, M> {
    type Ok = ();
    type Error = M::Error;

    fn serialize_entry<K, V>(&mut self, key: &K, value: &V) -> Result<(), M::Error>
    where
        K: ?Sized + Serialize,
        V: ?Sized + Serialize,
    {
        self.0.serialize_entry(key, value)
    }

    fn end(self) -> Result<(), M::Error> {
        Ok(())
    }
}

impl<'a, M: SerializeMap + 'a> SerializeStruct for FlatMapCompound<'a, M> {
    type Ok = ();
    type Error = M::Error;

    fn serialize_field<T>(&mut self, key: &'static str, value: &T) -> Result<(), M::Error>
    where
        T: ?Sized + Serialize,
    {
        self.0.serialize_entry(key, value)
    }

    fn end(self) -> Result<(), M::Error> {
        Ok(())
    }
}
