//! The token deserializer: it replays tokens to the visitors.

mod access;
mod call;

use self::access::{Compound, Enum};
pub use self::call::Call;
use crate::{Error, Token};
use vorle::de::{Error as _, Visitor};

/// Hands tokens to visitors, through `deserialize_any` and the hinted
/// methods alike, and records each call with its arguments.
///
/// The hinted methods check the names that the tokens carry and read the
/// token of their own shape; any other token goes through
/// `deserialize_any`, so the visitor decides. After a visitor has read a
/// compound, the compound's end token must follow: elements left unread are
/// an error. The lengths in the tokens are not checked against the elements,
/// and the length a caller passes to `deserialize_tuple` is only recorded.
pub struct Deserializer<'de> {
    tokens: &'de [Token<'de>],
    pos: usize,
    calls: Vec<Call>,
}

impl<'de> Deserializer<'de> {
    /// A deserializer that reads `tokens` from the first.
    pub fn new(tokens: &'de [Token<'de>]) -> Self {
        Deserializer { tokens, pos: 0, calls: Vec::new() }
    }

    /// The tokens not read yet.
    pub fn remaining(&self) -> &'de [Token<'de>] {
        &self.tokens[self.pos..]
    }

    /// The calls made so far, in order.
    pub fn calls(&self) -> &[Call] {
        &self.calls
    }

    fn peek(&self) -> Option<Token<'de>> {
        self.tokens.get(self.pos).copied()
    }

    fn next(&mut self) -> Result<Token<'de>, Error> {
        let token = self.peek().ok_or_else(|| Error::custom("unexpected end of tokens"))?;
        self.pos += 1;
        Ok(token)
    }

    /// Consumes the next token when `accept` takes it.
    fn next_if(&mut self, accept: impl FnOnce(Token<'de>) -> bool) -> Option<Token<'de>> {
        let token = self.peek().filter(|&token| accept(token))?;
        self.pos += 1;
        Some(token)
    }

    fn record(&mut self, call: Call) {
        self.calls.push(call);
    }

    /// `deserialize_any` without recording a call.
    fn read_any<V: Visitor<'de>>(&mut self, visitor: V) -> Result<V::Value, Error> {
        let token = self.next()?;
        self.visit_token(token, visitor)
    }

    fn visit_token<V: Visitor<'de>>(&mut self, token: Token<'de>, visitor: V) -> Result<V::Value, Error> {
        match token {
            Token::Bool(v) => visitor.visit_bool(v),
            Token::I8(v) => visitor.visit_i8(v),
            Token::I16(v) => visitor.visit_i16(v),
            Token::I32(v) => visitor.visit_i32(v),
            Token::I64(v) => visitor.visit_i64(v),
            Token::I128(v) => visitor.visit_i128(v),
            Token::U8(v) => visitor.visit_u8(v),
            Token::U16(v) => visitor.visit_u16(v),
            Token::U32(v) => visitor.visit_u32(v),
            Token::U64(v) => visitor.visit_u64(v),
            Token::U128(v) => visitor.visit_u128(v),
            Token::F32(v) => visitor.visit_f32(v),
            Token::F64(v) => visitor.visit_f64(v),
            Token::Char(v) => visitor.visit_char(v),
            Token::Str(v) => visitor.visit_str(v),
            Token::BorrowedStr(v) | Token::Field(v) => visitor.visit_borrowed_str(v),
            Token::String(v) => visitor.visit_string(v.to_owned()),
            Token::Bytes(v) => visitor.visit_bytes(v),
            Token::BorrowedBytes(v) => visitor.visit_borrowed_bytes(v),
            Token::ByteBuf(v) => visitor.visit_byte_buf(v.to_vec()),
            Token::None => visitor.visit_none(),
            Token::Some => visitor.visit_some(self),
            Token::Unit | Token::UnitStruct { .. } => visitor.visit_unit(),
            Token::NewtypeStruct { .. } => visitor.visit_newtype_struct(self),
            Token::Seq { .. } => self.visit_seq(Token::SeqEnd, visitor),
            Token::Tuple { .. } => self.visit_seq(Token::TupleEnd, visitor),
            Token::TupleStruct { .. } => self.visit_seq(Token::TupleStructEnd, visitor),
            Token::Map { .. } => self.visit_map(Token::MapEnd, visitor),
            Token::Struct { .. } => self.visit_map(Token::StructEnd, visitor),
            Token::UnitVariant { .. }
            | Token::NewtypeVariant { .. }
            | Token::TupleVariant { .. }
            | Token::StructVariant { .. }
            | Token::Enum { .. } => visitor.visit_enum(Enum::new(self, token)),
            Token::SeqEnd
            | Token::TupleEnd
            | Token::TupleStructEnd
            | Token::MapEnd
            | Token::SkipField(_)
            | Token::StructEnd
            | Token::TupleVariantEnd
            | Token::StructVariantEnd => {
                Err(Error::custom(format_args!("unexpected token {:?}", token)))
            }
        }
    }

    fn visit_seq<V: Visitor<'de>>(&mut self, end: Token<'static>, visitor: V) -> Result<V::Value, Error> {
        let value = visitor.visit_seq(Compound::new(self, end))?;
        self.expect_end(end)?;
        Ok(value)
    }

    fn visit_map<V: Visitor<'de>>(&mut self, end: Token<'static>, visitor: V) -> Result<V::Value, Error> {
        let value = visitor.visit_map(Compound::new(self, end))?;
        self.expect_end(end)?;
        Ok(value)
    }

    fn expect_end(&mut self, end: Token<'static>) -> Result<(), Error> {
        match self.next()? {
            token if token == end => Ok(()),
            token => Err(Error::custom(format_args!(
                "trailing tokens: expected {:?}, found {:?}",
                end, token
            ))),
        }
    }

    /// Passes over one whole value.
    fn skip_value(&mut self) -> Result<(), Error> {
        let end = match self.next()? {
            Token::Some | Token::NewtypeStruct { .. } | Token::NewtypeVariant { .. } => {
                return self.skip_value();
            }
            Token::Enum { .. } => {
                self.skip_value()?;
                return self.skip_value();
            }
            Token::Seq { .. } => Token::SeqEnd,
            Token::Tuple { .. } => Token::TupleEnd,
            Token::TupleStruct { .. } => Token::TupleStructEnd,
            Token::Map { .. } => Token::MapEnd,
            Token::Struct { .. } => Token::StructEnd,
            Token::TupleVariant { .. } => Token::TupleVariantEnd,
            Token::StructVariant { .. } => Token::StructVariantEnd,
            token @ (Token::SeqEnd
            | Token::TupleEnd
            | Token::TupleStructEnd
            | Token::MapEnd
            | Token::SkipField(_)
            | Token::StructEnd
            | Token::TupleVariantEnd
            | Token::StructVariantEnd) => {
                return Err(Error::custom(format_args!("unexpected token {:?}", token)));
            }
            _ => return Ok(()),
        };
        while self.next_if(|token| token == end).is_none() {
            if self.next_if(|token| matches!(token, Token::SkipField(_))).is_none() {
                self.skip_value()?;
            }
        }
        Ok(())
    }

    /// Consumes the next token when it is of the shape `is_shape` accepts,
    /// after checking that it carries the name the caller passed.
    fn named(
        &mut self,
        method: &str,
        name: &'static str,
        is_shape: impl Fn(Token<'de>) -> bool,
    ) -> Result<Option<Token<'de>>, Error> {
        let token = match self.peek() {
            Some(token) if is_shape(token) => token,
            _ => return Ok(None),
        };
        match name_of(token) {
            Some(found) if found != name => Err(Error::custom(format_args!(
                "{} was given the name {:?}, but the token is {:?}",
                method, name, token
            ))),
            _ => {
                self.pos += 1;
                Ok(Some(token))
            }
        }
    }
}

fn name_of(token: Token<'_>) -> Option<&'static str> {
    match token {
        Token::UnitStruct { name }
        | Token::NewtypeStruct { name }
        | Token::TupleStruct { name, .. }
        | Token::Struct { name, .. }
        | Token::UnitVariant { name, .. }
        | Token::NewtypeVariant { name, .. }
        | Token::TupleVariant { name, .. }
        | Token::StructVariant { name, .. }
        | Token::Enum { name } => Some(name),
        _ => None,
    }
}

macro_rules! plain {
    ($($method:ident,)*) => {$(
        fn $method<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
            self.record(Call::Plain(stringify!($method)));
            self.read_any(visitor)
        }
    )*};
}

impl<'de> vorle::Deserializer<'de> for &mut Deserializer<'de> {
    type Error = Error;

    plain! {
        deserialize_any, deserialize_bool,
        deserialize_i8, deserialize_i16, deserialize_i32, deserialize_i64, deserialize_i128,
        deserialize_u8, deserialize_u16, deserialize_u32, deserialize_u64, deserialize_u128,
        deserialize_f32, deserialize_f64, deserialize_char,
        deserialize_str, deserialize_string, deserialize_bytes, deserialize_byte_buf,
        deserialize_unit, deserialize_seq, deserialize_map,
    }

    /// A unit variant token stands for its variant's name here: it is how
    /// an adjacently tagged enum writes its tag.
    fn deserialize_identifier<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
        self.record(Call::Plain("deserialize_identifier"));
        match self.next()? {
            Token::UnitVariant { variant, .. } => visitor.visit_borrowed_str(variant),
            token => self.visit_token(token, visitor),
        }
    }

    fn deserialize_option<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
        self.record(Call::Plain("deserialize_option"));
        match self.next()? {
            Token::None => visitor.visit_none(),
            Token::Some => visitor.visit_some(self),
            token => self.visit_token(token, visitor),
        }
    }

    fn deserialize_unit_struct<V: Visitor<'de>>(
        self,
        name: &'static str,
        visitor: V,
    ) -> Result<V::Value, Error> {
        self.record(Call::UnitStruct { name });
        let shape = |token| matches!(token, Token::UnitStruct { .. });
        match self.named("deserialize_unit_struct", name, shape)? {
            Some(_) => visitor.visit_unit(),
            None => self.read_any(visitor),
        }
    }

    fn deserialize_newtype_struct<V: Visitor<'de>>(
        self,
        name: &'static str,
        visitor: V,
    ) -> Result<V::Value, Error> {
        self.record(Call::NewtypeStruct { name });
        let shape = |token| matches!(token, Token::NewtypeStruct { .. });
        match self.named("deserialize_newtype_struct", name, shape)? {
            Some(_) => visitor.visit_newtype_struct(self),
            None => self.read_any(visitor),
        }
    }

    fn deserialize_tuple<V: Visitor<'de>>(self, len: usize, visitor: V) -> Result<V::Value, Error> {
        self.record(Call::Tuple { len });
        self.read_any(visitor)
    }

    fn deserialize_tuple_struct<V: Visitor<'de>>(
        self,
        name: &'static str,
        len: usize,
        visitor: V,
    ) -> Result<V::Value, Error> {
        self.record(Call::TupleStruct { name, len });
        let shape = |token| matches!(token, Token::TupleStruct { .. });
        match self.named("deserialize_tuple_struct", name, shape)? {
            Some(_) => self.visit_seq(Token::TupleStructEnd, visitor),
            None => self.read_any(visitor),
        }
    }

    fn deserialize_struct<V: Visitor<'de>>(
        self,
        name: &'static str,
        fields: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, Error> {
        self.record(Call::Struct { name, fields });
        let shape = |token| matches!(token, Token::Struct { .. });
        match self.named("deserialize_struct", name, shape)? {
            Some(_) => self.visit_map(Token::StructEnd, visitor),
            None => self.read_any(visitor),
        }
    }

    fn deserialize_enum<V: Visitor<'de>>(
        self,
        name: &'static str,
        variants: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, Error> {
        self.record(Call::Enum { name, variants });
        let shape = |token| {
            matches!(
                token,
                Token::UnitVariant { .. }
                    | Token::NewtypeVariant { .. }
                    | Token::TupleVariant { .. }
                    | Token::StructVariant { .. }
                    | Token::Enum { .. }
            )
        };
        match self.named("deserialize_enum", name, shape)? {
            Some(token) => visitor.visit_enum(Enum::new(self, token)),
            None => self.read_any(visitor),
        }
    }

    fn deserialize_ignored_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
        self.record(Call::Plain("deserialize_ignored_any"));
        self.skip_value()?;
        visitor.visit_unit()
    }
}
