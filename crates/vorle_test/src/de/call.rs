/// A `deserialize_*` call (or a variant access call) that a value's
/// deserialize function made, with the arguments it passed.
#[derive(Clone, Debug, PartialEq)]
pub enum Call {
    /// A method without arguments, by its name (`"deserialize_identifier"`).
    Plain(&'static str),
    /// `deserialize_unit_struct`.
    UnitStruct {
        /// The name passed.
        name: &'static str,
    },
    /// `deserialize_newtype_struct`.
    NewtypeStruct {
        /// The name passed.
        name: &'static str,
    },
    /// `deserialize_tuple`.
    Tuple {
        /// The length passed.
        len: usize,
    },
    /// `deserialize_tuple_struct`.
    TupleStruct {
        /// The name passed.
        name: &'static str,
        /// The length passed.
        len: usize,
    },
    /// `deserialize_struct`.
    Struct {
        /// The name passed.
        name: &'static str,
        /// The field names passed.
        fields: &'static [&'static str],
    },
    /// `deserialize_enum`.
    Enum {
        /// The name passed.
        name: &'static str,
        /// The variant names passed.
        variants: &'static [&'static str],
    },
    /// `VariantAccess::tuple_variant`.
    TupleVariant {
        /// The length passed.
        len: usize,
    },
    /// `VariantAccess::struct_variant`.
    StructVariant {
        /// The field names passed.
        fields: &'static [&'static str],
    },
}
