use super::impls::OptionVisitor;
use super::{Deserialize, Error, Visitor};
use std::marker::PhantomData;

macro_rules! hinted {
    ($($(#[$doc:meta])* $method:ident($($arg:ident: $ty:ty),*);)*) => {$(
        $(#[$doc])*
        fn $method<V>(self, $($arg: $ty,)* visitor: V) -> Result<V::Value, Self::Error>
        where
            V: Visitor<'de>,
        {
            $(let _ = $arg;)*
            self.deserialize_any(visitor)
        }
    )*};
}

/// A data format that values are read from.
///
/// The caller says which shape it expects by the method it calls, and the
/// format hands the visitor what the input holds through the `visit_*`
/// method of that shape. Only `deserialize_any` is required: every other
/// method forwards to it by default.
///
/// For a self-describing format, whose input tells what each value is, the
/// defaults are right but for three methods, whose callers accept a call
/// that the input's own shape does not give: `deserialize_option` (a present
/// value must come through `visit_some`), `deserialize_newtype_struct`
/// (through `visit_newtype_struct`) and `deserialize_enum` (through
/// `visit_enum`). A format that overrides only `deserialize_any` fails on
/// natural input, for example with "invalid type: string \"abc\", expected
/// tuple struct Id". The [format guide](crate::guide#reading) says what each
/// method must call and why. A format whose input does not tell what it
/// holds overrides every method it needs the hint for.
pub trait Deserializer<'de>: Sized {
    /// The error of every method of the deserializer and its accesses.
    type Error: Error;

    /// Hands the visitor whatever the input holds next, through the visit
    /// method of its shape. Buffered content (untagged and internally
    /// tagged enums) is read through it, as is everything a default method
    /// forwards.
    fn deserialize_any<V>(self, visitor: V) -> Result<V::Value, Self::Error>
    where
        V: Visitor<'de>;

    hinted! {
        /// A `bool`.
        deserialize_bool();
        /// An `i8`. Integer visitors take any integer input whose value
        /// fits, so a format may hand over its own width.
        deserialize_i8();
        /// An `i16`.
        deserialize_i16();
        /// An `i32`.
        deserialize_i32();
        /// An `i64`; also an `isize`.
        deserialize_i64();
        /// An `i128`.
        deserialize_i128();
        /// A `u8`.
        deserialize_u8();
        /// A `u16`.
        deserialize_u16();
        /// A `u32`.
        deserialize_u32();
        /// A `u64`; also a `usize`.
        deserialize_u64();
        /// A `u128`.
        deserialize_u128();
        /// An `f32`. Float visitors take integers too.
        deserialize_f32();
        /// An `f64`.
        deserialize_f64();
        /// A `char`. Its visitor takes `visit_char` or a string of one
        /// character.
        deserialize_char();
        /// A string that the caller may borrow: a `&str` takes only a string
        /// that lives as long as the input (`visit_borrowed_str`, or
        /// `visit_borrowed_bytes` of UTF-8).
        deserialize_str();
        /// A string that the caller will own, such as a `String`: any string
        /// form will do.
        deserialize_string();
        /// Bytes that the caller may borrow: a `&[u8]` takes
        /// `visit_borrowed_bytes` or `visit_borrowed_str`.
        deserialize_bytes();
        /// Bytes that the caller will own. No standard impl calls it
        /// (`Vec<u8>` is a sequence like any `Vec`).
        deserialize_byte_buf();
        /// An `Option`: the format calls `visit_none` for an absent value,
        /// and `visit_some` with a deserializer of the value for a present
        /// one. The standard visitor takes `visit_unit` as `None` too.
        deserialize_option();
        /// `()`: its visitor takes `visit_unit`.
        deserialize_unit();
        /// A unit struct, `struct Marker;`, or `PhantomData`: its visitor
        /// takes `visit_unit`.
        deserialize_unit_struct(name: &'static str);
        /// A struct with one unnamed field, `struct Id(String)`. Its derived
        /// visitor takes `visit_newtype_struct` with a deserializer of the
        /// field, or a sequence of one element; a format that writes the
        /// field alone must call `visit_newtype_struct`.
        deserialize_newtype_struct(name: &'static str);
        /// A sequence of any length: `Vec` and the sets. Its visitor takes
        /// `visit_seq`.
        deserialize_seq();
        /// A sequence of fixed length: tuples and arrays. `len` is the
        /// number of elements the caller declares, which derived code counts
        /// including fields it does not read.
        deserialize_tuple(len: usize);
        /// A struct with unnamed fields; `len` counts every declared field,
        /// skipped ones included. Its visitor takes `visit_seq`.
        deserialize_tuple_struct(name: &'static str, len: usize);
        /// A map, and a struct with a flattened field. Its visitor takes
        /// `visit_map`.
        deserialize_map();
        /// A struct with named fields, and an adjacently tagged enum (whose
        /// `fields` are the tag and content keys). `fields` lists the keys
        /// that the struct reads, after renaming, in declaration order:
        /// fields skipped when deserializing and aliases are not in it (a
        /// struct with aliases comes through `deserialize_struct_with_aliases`,
        /// whose default forwards here). Its derived visitor takes
        /// `visit_map`, or `visit_seq` with the fields in order. The struct
        /// variants of adjacently tagged and untagged enums are not read
        /// through this method but through `deserialize_any`, and their
        /// visitors take only `visit_map`.
        deserialize_struct(name: &'static str, fields: &'static [&'static str]);
        /// An externally tagged enum (the default representation).
        /// `variants` lists the names of the variants it reads, after
        /// renaming, in declaration order, variants skipped when
        /// deserializing left out. Its derived visitor takes only
        /// `visit_enum`.
        deserialize_enum(name: &'static str, variants: &'static [&'static str]);
        /// A struct's key or a variant's name. Derived identifiers take any
        /// string or bytes form, or an index through `visit_u64`: a field's
        /// position in the `fields` list, a variant's position in the
        /// declaration.
        deserialize_identifier();
        /// A value whose content the caller throws away, such as an unknown
        /// field's. The visitor takes any input; a format that can pass
        /// over a value without decoding it may do so and call
        /// `visit_unit`.
        deserialize_ignored_any();
    }

    /// A struct whose fields also accept other names: `accepted` holds every
    /// name any of them accepts, those in `fields` included. Derived code
    /// calls it in place of `deserialize_struct` for a struct with aliases.
    /// The default forwards to `deserialize_struct`, so a format sees the
    /// same `fields` either way and need not override it; only a reader that
    /// picks a struct's entries out of a larger map (the support for
    /// flattened fields) needs the aliases.
    fn deserialize_struct_with_aliases<V>(
        self,
        name: &'static str,
        fields: &'static [&'static str],
        accepted: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, Self::Error>
    where
        V: Visitor<'de>,
    {
        let _ = accepted;
        self.deserialize_struct(name, fields, visitor)
    }

    /// An enum whose variants also accept other names: `accepted` holds
    /// every name any of them accepts, those in `variants` included. As
    /// with `deserialize_struct_with_aliases`, the default forwards to
    /// `deserialize_enum`.
    fn deserialize_enum_with_aliases<V>(
        self,
        name: &'static str,
        variants: &'static [&'static str],
        accepted: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, Self::Error>
    where
        V: Visitor<'de>,
    {
        let _ = accepted;
        self.deserialize_enum(name, variants, visitor)
    }

    /// How `Option<T>` reads itself: through `deserialize_option`, except
    /// in the flattened-field support, where an option whose keys are all
    /// absent is `None`.
    #[doc(hidden)]
    fn __deserialize_option<T>(self) -> Result<Option<T>, Self::Error>
    where
        T: Deserialize<'de>,
    {
        self.deserialize_option(OptionVisitor(PhantomData))
    }
}
