//! The sequence, map, enum and variant accesses of the token deserializer.

use super::{Call, Deserializer};
use crate::{Error, Token};
use vorle::de::{
    DeserializeSeed, EnumAccess, Error as _, MapAccess, SeqAccess, Unexpected, VariantAccess,
    Visitor,
};

/// The elements or entries of a compound, up to its end token (which the
/// deserializer reads after the visitor).
pub(super) struct Compound<'a, 'de> {
    de: &'a mut Deserializer<'de>,
    end: Token<'static>,
}

impl<'a, 'de> Compound<'a, 'de> {
    pub(super) fn new(de: &'a mut Deserializer<'de>, end: Token<'static>) -> Self {
        Compound { de, end }
    }

    fn at_end(&self) -> bool {
        self.de.peek() == Some(self.end)
    }
}

impl<'a, 'de> SeqAccess<'de> for Compound<'a, 'de> {
    type Error = Error;

    fn next_element_seed<T: DeserializeSeed<'de>>(&mut self, seed: T) -> Result<Option<T::Value>, Error> {
        if self.at_end() {
            return Ok(None);
        }
        seed.deserialize(&mut *self.de).map(Some)
    }
}

impl<'a, 'de> MapAccess<'de> for Compound<'a, 'de> {
    type Error = Error;

    fn next_key_seed<K: DeserializeSeed<'de>>(&mut self, seed: K) -> Result<Option<K::Value>, Error> {
        while self.de.next_if(|token| matches!(token, Token::SkipField(_))).is_some() {}
        if self.at_end() {
            return Ok(None);
        }
        seed.deserialize(&mut *self.de).map(Some)
    }

    fn next_value_seed<V: DeserializeSeed<'de>>(&mut self, seed: V) -> Result<V::Value, Error> {
        seed.deserialize(&mut *self.de)
    }
}

/// An enum, from its opening token: a variant token names the variant
/// itself; `Enum` leaves it to the next token.
pub(super) struct Enum<'a, 'de> {
    de: &'a mut Deserializer<'de>,
    token: Token<'de>,
}

impl<'a, 'de> Enum<'a, 'de> {
    pub(super) fn new(de: &'a mut Deserializer<'de>, token: Token<'de>) -> Self {
        Enum { de, token }
    }
}

impl<'a, 'de> EnumAccess<'de> for Enum<'a, 'de> {
    type Error = Error;
    type Variant = Self;

    fn variant_seed<V: DeserializeSeed<'de>>(self, seed: V) -> Result<(V::Value, Self), Error> {
        let variant = match self.token {
            Token::UnitVariant { variant, .. }
            | Token::NewtypeVariant { variant, .. }
            | Token::TupleVariant { variant, .. }
            | Token::StructVariant { variant, .. } => seed.deserialize(VariantName(variant))?,
            _ => seed.deserialize(&mut *self.de)?,
        };
        Ok((variant, self))
    }
}

impl<'a, 'de> VariantAccess<'de> for Enum<'a, 'de> {
    type Error = Error;

    fn unit_variant(self) -> Result<(), Error> {
        match self.token {
            Token::UnitVariant { .. } => Ok(()),
            Token::Enum { .. } => match self.de.next()? {
                Token::Unit => Ok(()),
                token => Err(Error::custom(format_args!("expected Unit, found {:?}", token))),
            },
            token => Err(Error::invalid_type(shape_of(token), &"unit variant")),
        }
    }

    /// Struct and tuple variants are read as one map or sequence value:
    /// a struct variant with flattened fields is read this way.
    fn newtype_variant_seed<T: DeserializeSeed<'de>>(self, seed: T) -> Result<T::Value, Error> {
        match self.token {
            Token::NewtypeVariant { .. } | Token::Enum { .. } => seed.deserialize(self.de),
            Token::TupleVariant { .. } => {
                seed.deserialize(VariantBody { de: self.de, end: Token::TupleVariantEnd })
            }
            Token::StructVariant { .. } => {
                seed.deserialize(VariantBody { de: self.de, end: Token::StructVariantEnd })
            }
            token => Err(Error::invalid_type(shape_of(token), &"newtype variant")),
        }
    }

    fn tuple_variant<V: Visitor<'de>>(self, len: usize, visitor: V) -> Result<V::Value, Error> {
        self.de.record(Call::TupleVariant { len });
        match self.token {
            Token::TupleVariant { .. } => self.de.visit_seq(Token::TupleVariantEnd, visitor),
            Token::Enum { .. } => self.de.read_any(visitor),
            token => Err(Error::invalid_type(shape_of(token), &visitor)),
        }
    }

    fn struct_variant<V: Visitor<'de>>(
        self,
        fields: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, Error> {
        self.de.record(Call::StructVariant { fields });
        match self.token {
            Token::StructVariant { .. } => self.de.visit_map(Token::StructVariantEnd, visitor),
            Token::Enum { .. } => self.de.read_any(visitor),
            token => Err(Error::invalid_type(shape_of(token), &visitor)),
        }
    }
}

/// What a variant token holds, for errors.
fn shape_of(token: Token<'_>) -> Unexpected<'static> {
    match token {
        Token::UnitVariant { .. } => Unexpected::UnitVariant,
        Token::NewtypeVariant { .. } => Unexpected::NewtypeVariant,
        Token::TupleVariant { .. } => Unexpected::TupleVariant,
        _ => Unexpected::StructVariant,
    }
}

/// A variant name, handed over as a borrowed string.
struct VariantName<'de>(&'de str);

impl<'de> vorle::Deserializer<'de> for VariantName<'de> {
    type Error = Error;

    fn deserialize_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
        visitor.visit_borrowed_str(self.0)
    }
}

/// The content of a tuple or struct variant, read as one value: a sequence
/// or a map up to the variant's end token.
struct VariantBody<'a, 'de> {
    de: &'a mut Deserializer<'de>,
    end: Token<'static>,
}

impl<'a, 'de> vorle::Deserializer<'de> for VariantBody<'a, 'de> {
    type Error = Error;

    fn deserialize_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Error> {
        match self.end {
            Token::TupleVariantEnd => self.de.visit_seq(self.end, visitor),
            _ => self.de.visit_map(self.end, visitor),
        }
    }
}
