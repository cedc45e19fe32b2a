//! Serialize support for derived code: the tag of adjacently tagged enums,
//! internally tagged newtype variants and flattened fields.
//!
//! - `VariantTag` is the value of an adjacently tagged enum's tag entry:
//!   the variant, written with `serialize_unit_variant` (enum name, index,
//!   variant name), since the reader takes it as a variant identifier.
//! - `serialize_tagged_newtype` puts the tag before the fields of a struct or
//!   map (announcing one more entry); a unit is a map and a unit struct a
//!   struct holding only the tag; a unit or newtype variant is the map
//!   `{tag: name, variant: value}`; `Some` and newtype structs are looked
//!   through. Anything else fails with "cannot serialize tagged newtype
//!   variant {type}::{variant} containing {kind}", `None` and tuple and
//!   struct variants included.
//! - `FlatMapSerializer` writes a struct's fields and a map's entries into
//!   the outer map, writes nothing for unit, unit structs and `None`, looks
//!   through `Some` and newtype structs, and writes a unit or newtype variant
//!   as the one entry `variant: value`. Anything else fails with "can only
//!   flatten structs and maps (got {kind})", tuple and struct variants
//!   included.
//!
//! Kinds named in these errors: "a boolean", "an integer", "a float", "a
//! character", "a string", "a byte array", "a sequence", "a tuple", "a tuple
//! struct", "a tuple variant", "a struct variant", "an absent optional
//! value".

/// Serializer methods for every scalar, each failing with `self.$fail(kind)`,
/// `kind` naming what was offered ("a boolean", "a string", …).
macro_rules! reject_scalars {
    ($fail:ident) => {
        reject_scalars! {
            $fail;
            serialize_bool(bool) "a boolean",
            serialize_i8(i8) "an integer", serialize_i16(i16) "an integer",
            serialize_i32(i32) "an integer", serialize_i64(i64) "an integer",
            serialize_i128(i128) "an integer",
            serialize_u8(u8) "an integer", serialize_u16(u16) "an integer",
            serialize_u32(u32) "an integer", serialize_u64(u64) "an integer",
            serialize_u128(u128) "an integer",
            serialize_f32(f32) "a float", serialize_f64(f64) "a float",
            serialize_char(char) "a character",
            serialize_str(&str) "a string",
            serialize_bytes(&[u8]) "a byte array",
        }
    };
    ($fail:ident; $($method:ident($ty:ty) $kind:literal,)*) => {$(
        fn $method(self, _: $ty) -> Result<Self::Ok, Self::Error> {
            Err(self.$fail($kind))
        }
    )*};
}

/// Serializer methods for the sequence-like shapes and struct variants,
/// failing as in `reject_scalars`. The compound types must be `Impossible`.
macro_rules! reject_sequences {
    ($fail:ident) => {
        fn serialize_seq(self, _: Option<usize>) -> Result<Self::SerializeSeq, Self::Error> {
            Err(self.$fail("a sequence"))
        }

        fn serialize_tuple(self, _: usize) -> Result<Self::SerializeTuple, Self::Error> {
            Err(self.$fail("a tuple"))
        }

        fn serialize_tuple_struct(
            self,
            _: &'static str,
            _: usize,
        ) -> Result<Self::SerializeTupleStruct, Self::Error> {
            Err(self.$fail("a tuple struct"))
        }

        fn serialize_tuple_variant(
            self,
            _: &'static str,
            _: u32,
            _: &'static str,
            _: usize,
        ) -> Result<Self::SerializeTupleVariant, Self::Error> {
            Err(self.$fail("a tuple variant"))
        }

        fn serialize_struct_variant(
            self,
            _: &'static str,
            _: u32,
            _: &'static str,
            _: usize,
        ) -> Result<Self::SerializeStructVariant, Self::Error> {
            Err(self.$fail("a struct variant"))
        }
    };
}

mod flat_map;
mod impossible;
mod tagged_newtype;
mod variant_tag;

pub use self::flat_map::{FlatMapCompound, FlatMapSerializer};
pub use self::impossible::Impossible;
pub use self::tagged_newtype::serialize_tagged_newtype;
pub use self::variant_tag::VariantTag;

/// Identity. Derived code for mirrors of remote types passes each field
/// through it with the declared type as turbofish, so a mirror that declares
/// a different type than the remote one fails to compile.
pub fn constrain<T: ?Sized>(t: &T) -> &T {
    t
}
