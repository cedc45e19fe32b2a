//! The token serializer: it checks every call against the expected tokens.

mod compound;

use self::compound::Compound;
use crate::{Error, Token};
use vorle::ser::Error as _;
use vorle::Serialize;

/// Compares each call with the next expected token and panics at the first
/// difference. At each compound's `end` it checks that the number of
/// elements, fields or entries written equals the announced length (an
/// error, so that the value's serialize function reports it).
///
/// It can fail at the k-th token, with "injected failure at token {k}", to
/// test that errors are passed on; after that any further call panics.
pub struct Serializer<'a> {
    expected: &'a [Token<'a>],
    pos: usize,
    fail_at: Option<usize>,
    failed: bool,
    /// Whether a difference is kept instead of panicking, and the first one.
    recording: bool,
    problem: Option<String>,
}

impl<'a> Serializer<'a> {
    /// A serializer that expects the calls that write `expected`.
    pub fn new(expected: &'a [Token<'a>]) -> Self {
        Serializer { expected, pos: 0, fail_at: None, failed: false, recording: false, problem: None }
    }

    /// A serializer whose call that writes token `k` (from 0) fails.
    pub fn failing_at(expected: &'a [Token<'a>], k: usize) -> Self {
        Serializer { fail_at: Some(k), ..Serializer::new(expected) }
    }

    /// For the assertions, which panic at their caller's line: a call that
    /// would panic keeps its message, for `problem`, and fails instead.
    pub(crate) fn recording(self) -> Self {
        Serializer { recording: true, ..self }
    }

    /// The first message a recording serializer kept.
    pub(crate) fn problem(&mut self) -> Option<String> {
        self.problem.take()
    }

    /// The expected tokens not written yet.
    pub fn remaining(&self) -> &'a [Token<'a>] {
        &self.expected[self.pos..]
    }

    fn write(&mut self, token: Token<'_>) -> Result<(), Error> {
        if self.failed {
            return self.differ(format!("serializer called again after it failed, with {:?}", token));
        }
        let difference = match self.expected.get(self.pos) {
            Some(expected) if expected.as_written() == token => None,
            Some(expected) => Some(format!("token {}: serialized {:?}, expected {:?}", self.pos, token, expected)),
            None => Some(format!("token {}: serialized {:?} after the last expected token", self.pos, token)),
        };
        if let Some(message) = difference {
            return self.differ(message);
        }
        if self.fail_at == Some(self.pos) {
            self.failed = true;
            return Err(Error::custom(format_args!("injected failure at token {}", self.pos)));
        }
        self.pos += 1;
        Ok(())
    }

    /// Panics with `message`; a recording serializer keeps the first one
    /// and fails the call.
    fn differ(&mut self, message: String) -> Result<(), Error> {
        if !self.recording {
            panic!("{}", message);
        }
        let err = Error::custom(&message);
        self.problem.get_or_insert(message);
        Err(err)
    }

    fn write_value<T: ?Sized + Serialize>(&mut self, token: Token<'_>, value: &T) -> Result<(), Error> {
        self.write(token)?;
        value.serialize(self)
    }

    fn open<'s>(
        &'s mut self,
        token: Token<'_>,
        len: Option<usize>,
        end: Token<'static>,
    ) -> Result<Compound<'s, 'a>, Error> {
        self.write(token)?;
        Ok(Compound::new(self, len, end))
    }
}

impl<'s, 'a> vorle::Serializer for &'s mut Serializer<'a> {
    type Ok = ();
    type Error = Error;
    type SerializeSeq = Compound<'s, 'a>;
    type SerializeTuple = Compound<'s, 'a>;
    type SerializeTupleStruct = Compound<'s, 'a>;
    type SerializeTupleVariant = Compound<'s, 'a>;
    type SerializeMap = Compound<'s, 'a>;
    type SerializeStruct = Compound<'s, 'a>;
    type SerializeStructVariant = Compound<'s, 'a>;

    fn serialize_bool(self, v: bool) -> Result<(), Error> {
        self.write(Token::Bool(v))
    }

    fn serialize_i8(self, v: i8) -> Result<(), Error> {
        self.write(Token::I8(v))
    }

    fn serialize_i16(self, v: i16) -> Result<(), Error> {
        self.write(Token::I16(v))
    }

    fn serialize_i32(self, v: i32) -> Result<(), Error> {
        self.write(Token::I32(v))
    }

    fn serialize_i64(self, v: i64) -> Result<(), Error> {
        self.write(Token::I64(v))
    }

    fn serialize_i128(self, v: i128) -> Result<(), Error> {
        self.write(Token::I128(v))
    }

    fn serialize_u8(self, v: u8) -> Result<(), Error> {
        self.write(Token::U8(v))
    }

    fn serialize_u16(self, v: u16) -> Result<(), Error> {
        self.write(Token::U16(v))
    }

    fn serialize_u32(self, v: u32) -> Result<(), Error> {
        self.write(Token::U32(v))
    }

    fn serialize_u64(self, v: u64) -> Result<(), Error> {
        self.write(Token::U64(v))
    }

    fn serialize_u128(self, v: u128) -> Result<(), Error> {
        self.write(Token::U128(v))
    }

    fn serialize_f32(self, v: f32) -> Result<(), Error> {
        self.write(Token::F32(v))
    }

    fn serialize_f64(self, v: f64) -> Result<(), Error> {
        self.write(Token::F64(v))
    }

    fn serialize_char(self, v: char) -> Result<(), Error> {
        self.write(Token::Char(v))
    }

    fn serialize_str(self, v: &str) -> Result<(), Error> {
        self.write(Token::Str(v))
    }

    fn serialize_bytes(self, v: &[u8]) -> Result<(), Error> {
        self.write(Token::Bytes(v))
    }

    fn serialize_none(self) -> Result<(), Error> {
        self.write(Token::None)
    }

    fn serialize_some<T: ?Sized + Serialize>(self, value: &T) -> Result<(), Error> {
        self.write_value(Token::Some, value)
    }

    fn serialize_unit(self) -> Result<(), Error> {
        self.write(Token::Unit)
    }

    fn serialize_unit_struct(self, name: &'static str) -> Result<(), Error> {
        self.write(Token::UnitStruct { name })
    }

    fn serialize_unit_variant(
        self,
        name: &'static str,
        index: u32,
        variant: &'static str,
    ) -> Result<(), Error> {
        self.write(Token::UnitVariant { name, index, variant })
    }

    fn serialize_newtype_struct<T: ?Sized + Serialize>(
        self,
        name: &'static str,
        value: &T,
    ) -> Result<(), Error> {
        self.write_value(Token::NewtypeStruct { name }, value)
    }

    fn serialize_newtype_variant<T: ?Sized + Serialize>(
        self,
        name: &'static str,
        index: u32,
        variant: &'static str,
        value: &T,
    ) -> Result<(), Error> {
        self.write_value(Token::NewtypeVariant { name, index, variant }, value)
    }

    fn serialize_seq(self, len: Option<usize>) -> Result<Compound<'s, 'a>, Error> {
        self.open(Token::Seq { len }, len, Token::SeqEnd)
    }

    fn serialize_tuple(self, len: usize) -> Result<Compound<'s, 'a>, Error> {
        self.open(Token::Tuple { len }, Some(len), Token::TupleEnd)
    }

    fn serialize_tuple_struct(
        self,
        name: &'static str,
        len: usize,
    ) -> Result<Compound<'s, 'a>, Error> {
        self.open(Token::TupleStruct { name, len }, Some(len), Token::TupleStructEnd)
    }

    fn serialize_tuple_variant(
        self,
        name: &'static str,
        index: u32,
        variant: &'static str,
        len: usize,
    ) -> Result<Compound<'s, 'a>, Error> {
        let token = Token::TupleVariant { name, index, variant, len };
        self.open(token, Some(len), Token::TupleVariantEnd)
    }

    fn serialize_map(self, len: Option<usize>) -> Result<Compound<'s, 'a>, Error> {
        self.open(Token::Map { len }, len, Token::MapEnd)
    }

    fn serialize_struct(self, name: &'static str, len: usize) -> Result<Compound<'s, 'a>, Error> {
        self.open(Token::Struct { name, len }, Some(len), Token::StructEnd)
    }

    fn serialize_struct_variant(
        self,
        name: &'static str,
        index: u32,
        variant: &'static str,
        len: usize,
    ) -> Result<Compound<'s, 'a>, Error> {
        let token = Token::StructVariant { name, index, variant, len };
        self.open(token, Some(len), Token::StructVariantEnd)
    }
}
