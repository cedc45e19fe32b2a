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
/// Every method says which shape the caller expects and hands the visitor
/// what the input holds. Only `deserialize_any` is required: every other
/// method forwards to it by default, which is right for a self-describing
/// format; a format that needs the hint overrides the methods it cares about.
pub trait Deserializer<'de>: Sized {
    type Error: Error;

    /// Reads whatever the input holds next.
    fn deserialize_any<V>(self, visitor: V) -> Result<V::Value, Self::Error>
    where
        V: Visitor<'de>;

    hinted! {
        deserialize_bool();
        deserialize_i8();
        deserialize_i16();
        deserialize_i32();
        deserialize_i64();
        deserialize_i128();
        deserialize_u8();
        deserialize_u16();
        deserialize_u32();
        deserialize_u64();
        deserialize_u128();
        deserialize_f32();
        deserialize_f64();
        deserialize_char();
        /// A string, borrowed from the input where the format can lend one.
        deserialize_str();
        /// A string that the caller will own.
        deserialize_string();
        deserialize_bytes();
        deserialize_byte_buf();
        deserialize_option();
        deserialize_unit();
        deserialize_unit_struct(name: &'static str);
        deserialize_newtype_struct(name: &'static str);
        deserialize_seq();
        /// `len` is the number of elements the caller declares, which
        /// derived code counts including fields it does not read.
        deserialize_tuple(len: usize);
        deserialize_tuple_struct(name: &'static str, len: usize);
        deserialize_map();
        deserialize_struct(name: &'static str, fields: &'static [&'static str]);
        deserialize_enum(name: &'static str, variants: &'static [&'static str]);
        /// A struct key or a variant name.
        deserialize_identifier();
        /// A value whose content the caller throws away.
        deserialize_ignored_any();
    }

    /// A struct whose fields also accept other names: `accepted` holds every
    /// name any of them accepts, those in `fields` included. Derived code
    /// calls it in place of `deserialize_struct` for a struct with aliases.
    /// The default forwards to `deserialize_struct`, so a format sees the
    /// same `fields` either way; only a format that picks a struct's entries
    /// out of a larger map needs the aliases.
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
