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
    Bool(bool),
    I8(i8),
    I16(i16),
    I32(i32),
    I64(i64),
    I128(i128),
    U8(u8),
    U16(u16),
    U32(u32),
    U64(u64),
    U128(u128),
    F32(f32),
    F64(f64),
    Char(char),
    /// Read back through `visit_str`.
    Str(&'a str),
    /// Read back through `visit_borrowed_str`.
    BorrowedStr(&'a str),
    /// Read back through `visit_string`.
    String(&'a str),
    /// Read back through `visit_bytes`.
    Bytes(&'a [u8]),
    /// Read back through `visit_borrowed_bytes`.
    BorrowedBytes(&'a [u8]),
    /// Read back through `visit_byte_buf`.
    ByteBuf(&'a [u8]),
    None,
    /// Followed by the value.
    Some,
    Unit,
    UnitStruct { name: &'static str },
    /// Followed by the value.
    NewtypeStruct { name: &'static str },
    Seq { len: Option<usize> },
    SeqEnd,
    Tuple { len: usize },
    TupleEnd,
    TupleStruct { name: &'static str, len: usize },
    TupleStructEnd,
    Map { len: Option<usize> },
    MapEnd,
    Struct { name: &'static str, len: usize },
    /// A struct field's key, followed by its value. Read back as a borrowed
    /// string, so it also serves as a key inside `Map`.
    Field(&'static str),
    /// A field the serializer was told was left out. Passed over when read.
    SkipField(&'static str),
    StructEnd,
    UnitVariant { name: &'static str, index: u32, variant: &'static str },
    /// Followed by the value.
    NewtypeVariant { name: &'static str, index: u32, variant: &'static str },
    TupleVariant { name: &'static str, index: u32, variant: &'static str, len: usize },
    TupleVariantEnd,
    StructVariant { name: &'static str, index: u32, variant: &'static str, len: usize },
    StructVariantEnd,
    /// Read only: an enum whose variant identifier is the next token (a
    /// string or an index) and whose content follows it (`Unit` for a unit
    /// variant).
    Enum { name: &'static str },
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
