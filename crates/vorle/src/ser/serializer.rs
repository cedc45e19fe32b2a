use super::{
    Error, Serialize, SerializeMap, SerializeSeq, SerializeStruct, SerializeStructVariant,
    SerializeTuple, SerializeTupleStruct, SerializeTupleVariant,
};

/// A data format that values are written to: one method per shape of the
/// data model.
///
/// Every method is required, the 128-bit integers included. A value makes
/// exactly one call on the serializer it is given; a compound shape returns
/// a state that receives the elements, fields or entries and is finished
/// with `end`.
///
/// Names, variant names and field keys are `&'static str`, since derived
/// code passes literals: the names after `rename` and `rename_all`. A format
/// that writes only what a reader needs may drop the type names; the
/// [format guide](crate::guide) shows one that does.
pub trait Serializer: Sized {
    /// What a finished write returns: `()` for a format that writes to a
    /// sink, the document for one that builds it.
    type Ok;
    /// The error of every method of the serializer and its states.
    type Error: Error;
    /// The state returned by [`serialize_seq`](Self::serialize_seq).
    type SerializeSeq: SerializeSeq<Ok = Self::Ok, Error = Self::Error>;
    /// The state returned by [`serialize_tuple`](Self::serialize_tuple).
    type SerializeTuple: SerializeTuple<Ok = Self::Ok, Error = Self::Error>;
    /// The state returned by
    /// [`serialize_tuple_struct`](Self::serialize_tuple_struct).
    type SerializeTupleStruct: SerializeTupleStruct<Ok = Self::Ok, Error = Self::Error>;
    /// The state returned by
    /// [`serialize_tuple_variant`](Self::serialize_tuple_variant).
    type SerializeTupleVariant: SerializeTupleVariant<Ok = Self::Ok, Error = Self::Error>;
    /// The state returned by [`serialize_map`](Self::serialize_map).
    type SerializeMap: SerializeMap<Ok = Self::Ok, Error = Self::Error>;
    /// The state returned by [`serialize_struct`](Self::serialize_struct).
    type SerializeStruct: SerializeStruct<Ok = Self::Ok, Error = Self::Error>;
    /// The state returned by
    /// [`serialize_struct_variant`](Self::serialize_struct_variant).
    type SerializeStructVariant: SerializeStructVariant<Ok = Self::Ok, Error = Self::Error>;

    /// A `bool`.
    fn serialize_bool(self, v: bool) -> Result<Self::Ok, Self::Error>;
    /// An `i8`.
    fn serialize_i8(self, v: i8) -> Result<Self::Ok, Self::Error>;
    /// An `i16`.
    fn serialize_i16(self, v: i16) -> Result<Self::Ok, Self::Error>;
    /// An `i32`.
    fn serialize_i32(self, v: i32) -> Result<Self::Ok, Self::Error>;
    /// An `i64`; also every `isize`, so that the data does not depend on the
    /// machine that wrote it.
    fn serialize_i64(self, v: i64) -> Result<Self::Ok, Self::Error>;
    /// An `i128`. A format without 128-bit integers returns an error for the
    /// values it cannot hold.
    fn serialize_i128(self, v: i128) -> Result<Self::Ok, Self::Error>;
    /// A `u8`.
    fn serialize_u8(self, v: u8) -> Result<Self::Ok, Self::Error>;
    /// A `u16`.
    fn serialize_u16(self, v: u16) -> Result<Self::Ok, Self::Error>;
    /// A `u32`.
    fn serialize_u32(self, v: u32) -> Result<Self::Ok, Self::Error>;
    /// A `u64`; also every `usize`.
    fn serialize_u64(self, v: u64) -> Result<Self::Ok, Self::Error>;
    /// A `u128`, as [`serialize_i128`](Self::serialize_i128).
    fn serialize_u128(self, v: u128) -> Result<Self::Ok, Self::Error>;
    /// An `f32`.
    fn serialize_f32(self, v: f32) -> Result<Self::Ok, Self::Error>;
    /// An `f64`.
    fn serialize_f64(self, v: f64) -> Result<Self::Ok, Self::Error>;
    /// A `char`. The standard impl of `char` reads one back from a string of
    /// one character, so a format may write it as a string.
    fn serialize_char(self, v: char) -> Result<Self::Ok, Self::Error>;
    /// A string: `str`, `String` and every string-like value.
    fn serialize_str(self, v: &str) -> Result<Self::Ok, Self::Error>;
    /// A byte array. No standard impl calls it (`Vec<u8>` is a sequence like
    /// any `Vec`); user code and `serialize_with` functions do.
    fn serialize_bytes(self, v: &[u8]) -> Result<Self::Ok, Self::Error>;
    /// `None`.
    fn serialize_none(self) -> Result<Self::Ok, Self::Error>;
    /// `Some(value)`: the format writes `value` (by calling its `serialize`
    /// with a serializer), marked as present if it needs to tell it from
    /// `None`.
    fn serialize_some<T>(self, value: &T) -> Result<Self::Ok, Self::Error>
    where
        T: ?Sized + Serialize;
    /// `()`, and an untagged enum's unit variant.
    fn serialize_unit(self) -> Result<Self::Ok, Self::Error>;
    /// A struct without fields, `struct Marker;`, and `PhantomData` (named
    /// "PhantomData").
    fn serialize_unit_struct(self, name: &'static str) -> Result<Self::Ok, Self::Error>;
    /// A variant without fields of an externally tagged enum (the default
    /// representation). `variant_index` is the variant's position in the
    /// declaration, counting variants that are skipped; `variant` its name.
    fn serialize_unit_variant(
        self,
        name: &'static str,
        variant_index: u32,
        variant: &'static str,
    ) -> Result<Self::Ok, Self::Error>;
    /// A struct with one unnamed field, `struct Id(String)`. Most formats
    /// write the field alone.
    fn serialize_newtype_struct<T>(
        self,
        name: &'static str,
        value: &T,
    ) -> Result<Self::Ok, Self::Error>
    where
        T: ?Sized + Serialize;
    /// A variant with one unnamed field of an externally tagged enum; the
    /// other arguments as in
    /// [`serialize_unit_variant`](Self::serialize_unit_variant).
    fn serialize_newtype_variant<T>(
        self,
        name: &'static str,
        variant_index: u32,
        variant: &'static str,
        value: &T,
    ) -> Result<Self::Ok, Self::Error>
    where
        T: ?Sized + Serialize;
    /// A sequence of any length: `Vec`, slices and sets. `len` is the number
    /// of elements that will follow when it is known in advance (always, for
    /// the standard impls).
    fn serialize_seq(self, len: Option<usize>) -> Result<Self::SerializeSeq, Self::Error>;
    /// A sequence whose length the type fixes: tuples, arrays, and the
    /// tuple variants of untagged and adjacently tagged enums. `len`
    /// elements follow.
    fn serialize_tuple(self, len: usize) -> Result<Self::SerializeTuple, Self::Error>;
    /// A struct with unnamed fields, `struct Rgb(u8, u8, u8)`. `len` fields
    /// follow: skipped fields are not written and not counted.
    fn serialize_tuple_struct(
        self,
        name: &'static str,
        len: usize,
    ) -> Result<Self::SerializeTupleStruct, Self::Error>;
    /// A variant with unnamed fields of an externally tagged enum; `len` as
    /// in [`serialize_tuple_struct`](Self::serialize_tuple_struct).
    fn serialize_tuple_variant(
        self,
        name: &'static str,
        variant_index: u32,
        variant: &'static str,
        len: usize,
    ) -> Result<Self::SerializeTupleVariant, Self::Error>;
    /// A map: `BTreeMap`, `HashMap`, and a struct with a flattened field
    /// (whose entries cannot be counted in advance, so `len` is `None`).
    fn serialize_map(self, len: Option<usize>) -> Result<Self::SerializeMap, Self::Error>;
    /// A struct with named fields; also internally and adjacently tagged
    /// enums, and the struct variants of untagged enums. `len` is the
    /// number of fields that will be written: skipped fields are not
    /// counted, and a field with `skip_serializing_if` only when its value
    /// is written.
    fn serialize_struct(
        self,
        name: &'static str,
        len: usize,
    ) -> Result<Self::SerializeStruct, Self::Error>;
    /// A variant with named fields of an externally tagged enum; `len` as
    /// in [`serialize_struct`](Self::serialize_struct).
    fn serialize_struct_variant(
        self,
        name: &'static str,
        variant_index: u32,
        variant: &'static str,
        len: usize,
    ) -> Result<Self::SerializeStructVariant, Self::Error>;
}
