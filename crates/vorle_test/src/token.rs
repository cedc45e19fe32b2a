/// One step of the data model, as a serializer call writes it or as a
/// deserializer hands it to a visitor.
///
/// The serializer writes one token per call (a compound's elements are the
/// tokens of their values; a struct field is `Field` followed by its value)
/// and one `…End` token per compound. Strings and bytes come in three forms
/// that only the deserializer tells apart: lent for one call (`Str`,
/// `Bytes`), borrowed from the input (`BorrowedStr`, `BorrowedBytes`) and
/// handed over by value (`String`, `ByteBuf`); a serializer matches any of
/// the three.
#[derive(Clone, Copy, Debug, PartialEq)]
pub enum Token<'a> {
    /// `serialize_bool`; read back through `visit_bool`.
    Bool(bool),
    /// `serialize_i8`; `visit_i8`.
    I8(i8),
    /// `serialize_i16`; `visit_i16`.
    I16(i16),
    /// `serialize_i32`; `visit_i32`.
    I32(i32),
    /// `serialize_i64`; `visit_i64`.
    I64(i64),
    /// `serialize_i128`; `visit_i128`.
    I128(i128),
    /// `serialize_u8`; `visit_u8`.
    U8(u8),
    /// `serialize_u16`; `visit_u16`.
    U16(u16),
    /// `serialize_u32`; `visit_u32`.
    U32(u32),
    /// `serialize_u64`; `visit_u64`.
    U64(u64),
    /// `serialize_u128`; `visit_u128`.
    U128(u128),
    /// `serialize_f32`; `visit_f32`.
    F32(f32),
    /// `serialize_f64`; `visit_f64`.
    F64(f64),
    /// `serialize_char`; `visit_char`.
    Char(char),
    /// `serialize_str`; read back through `visit_str`.
    Str(&'a str),
    /// Matches `serialize_str`; read back through `visit_borrowed_str`.
    BorrowedStr(&'a str),
    /// Matches `serialize_str`; read back through `visit_string`.
    String(&'a str),
    /// `serialize_bytes`; read back through `visit_bytes`.
    Bytes(&'a [u8]),
    /// Matches `serialize_bytes`; read back through `visit_borrowed_bytes`.
    BorrowedBytes(&'a [u8]),
    /// Matches `serialize_bytes`; read back through `visit_byte_buf`.
    ByteBuf(&'a [u8]),
    /// `serialize_none`; `visit_none`.
    None,
    /// `serialize_some`, followed by the value; `visit_some`.
    Some,
    /// `serialize_unit`; `visit_unit`.
    Unit,
    /// `serialize_unit_struct`; `visit_unit`.
    UnitStruct {
        /// The struct's name.
        name: &'static str,
    },
    /// `serialize_newtype_struct`, followed by the value;
    /// `visit_newtype_struct`.
    NewtypeStruct {
        /// The struct's name.
        name: &'static str,
    },
    /// `serialize_seq`, followed by the elements; `visit_seq`.
    Seq {
        /// The announced length.
        len: Option<usize>,
    },
    /// The end of a `Seq`.
    SeqEnd,
    /// `serialize_tuple`, followed by the elements; `visit_seq`.
    Tuple {
        /// The announced length.
        len: usize,
    },
    /// The end of a `Tuple`.
    TupleEnd,
    /// `serialize_tuple_struct`, followed by the fields; `visit_seq`.
    TupleStruct {
        /// The struct's name.
        name: &'static str,
        /// The announced number of fields.
        len: usize,
    },
    /// The end of a `TupleStruct`.
    TupleStructEnd,
    /// `serialize_map`, followed by keys and values in turn; `visit_map`.
    Map {
        /// The announced number of entries.
        len: Option<usize>,
    },
    /// The end of a `Map`.
    MapEnd,
    /// `serialize_struct`, followed by `Field`s and their values;
    /// `visit_map`.
    Struct {
        /// The struct's name.
        name: &'static str,
        /// The announced number of fields.
        len: usize,
    },
    /// A struct field's key, followed by its value. Read back as a borrowed
    /// string, so it also serves as a key inside `Map`.
    Field(&'static str),
    /// A field the serializer was told was left out. Passed over when read.
    SkipField(&'static str),
    /// The end of a `Struct`.
    StructEnd,
    /// `serialize_unit_variant`; `visit_enum`.
    UnitVariant {
        /// The enum's name.
        name: &'static str,
        /// The variant's index.
        index: u32,
        /// The variant's name.
        variant: &'static str,
    },
    /// `serialize_newtype_variant`, followed by the value; `visit_enum`.
    NewtypeVariant {
        /// The enum's name.
        name: &'static str,
        /// The variant's index.
        index: u32,
        /// The variant's name.
        variant: &'static str,
    },
    /// `serialize_tuple_variant`, followed by the fields; `visit_enum`.
    TupleVariant {
        /// The enum's name.
        name: &'static str,
        /// The variant's index.
        index: u32,
        /// The variant's name.
        variant: &'static str,
        /// The announced number of fields.
        len: usize,
    },
    /// The end of a `TupleVariant`.
    TupleVariantEnd,
    /// `serialize_struct_variant`, followed by `Field`s and their values;
    /// `visit_enum`.
    StructVariant {
        /// The enum's name.
        name: &'static str,
        /// The variant's index.
        index: u32,
        /// The variant's name.
        variant: &'static str,
        /// The announced number of fields.
        len: usize,
    },
    /// The end of a `StructVariant`.
    StructVariantEnd,
    /// Read only: an enum whose variant identifier is the next token (a
    /// string or an index) and whose content follows it (`Unit` for a unit
    /// variant); `visit_enum`.
    Enum {
        /// The enum's name.
        name: &'static str,
    },
}

impl<'a> Token<'a> {
    /// The token as a serializer sees it: the three forms of a string (and
    /// of bytes) are one.
    pub(crate) fn as_written(self) -> Token<'a> {
        match self {
            Token::BorrowedStr(v) | Token::String(v) => Token::Str(v),
            Token::BorrowedBytes(v) | Token::ByteBuf(v) => Token::Bytes(v),
            other => other,
        }
    }
}
