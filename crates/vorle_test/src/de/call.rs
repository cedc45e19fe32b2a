/// A `deserialize_*` call (or a variant access call) that a value's
/// deserialize function made, with the arguments it passed.
#[derive(Clone, Debug, PartialEq)]
pub enum Call {
    /// A method without arguments, by its name (`"deserialize_identifier"`).
    Plain(&'static str),
    UnitStruct { name: &'static str },
    NewtypeStruct { name: &'static str },
    Tuple { len: usize },
    TupleStruct { name: &'static str, len: usize },
    Struct { name: &'static str, fields: &'static [&'static str] },
    Enum { name: &'static str, variants: &'static [&'static str] },
    /// `VariantAccess::tuple_variant`.
    TupleVariant { len: usize },
    /// `VariantAccess::struct_variant`.
    StructVariant { fields: &'static [&'static str] },
}
