use super::Serializer;
use crate::{Error, Token};
use vorle::ser::{
    Error as _, SerializeMap, SerializeSeq, SerializeStruct, SerializeStructVariant,
    SerializeTuple, SerializeTupleStruct, SerializeTupleVariant,
};
use vorle::Serialize;

/// The state of every compound: it counts what is written and checks the
/// count against the announced length at `end`.
pub struct Compound<'s, 'a> {
    ser: &'s mut Serializer<'a>,
    len: Option<usize>,
    written: usize,
    end: Token<'static>,
}

impl<'s, 'a> Compound<'s, 'a> {
    pub(super) fn new(ser: &'s mut Serializer<'a>, len: Option<usize>, end: Token<'static>) -> Self {
        Compound { ser, len, written: 0, end }
    }

    fn element<T: ?Sized + Serialize>(&mut self, value: &T) -> Result<(), Error> {
        self.written += 1;
        value.serialize(&mut *self.ser)
    }

    fn field<T: ?Sized + Serialize>(&mut self, key: &'static str, value: &T) -> Result<(), Error> {
        self.written += 1;
        self.ser.write_value(Token::Field(key), value)
    }

    fn skip(&mut self, key: &'static str) -> Result<(), Error> {
        self.ser.write(Token::SkipField(key))
    }

    fn finish(self) -> Result<(), Error> {
        match self.len {
            Some(len) if len != self.written => Err(Error::custom(format_args!(
                "length mismatch: announced {}, wrote {}",
                len, self.written
            ))),
            _ => self.ser.write(self.end),
        }
    }
}

macro_rules! elements {
    ($($trait:ident::$method:ident,)*) => {$(
        impl<'s, 'a> $trait for Compound<'s, 'a> {
            type Ok = ();
            type Error = Error;

            fn $method<T: ?Sized + Serialize>(&mut self, value: &T) -> Result<(), Error> {
                self.element(value)
            }

            fn end(self) -> Result<(), Error> {
                self.finish()
            }
        }
    )*};
}

elements! {
    SerializeSeq::serialize_element,
    SerializeTuple::serialize_element,
    SerializeTupleStruct::serialize_field,
    SerializeTupleVariant::serialize_field,
}

macro_rules! fields {
    ($($trait:ident,)*) => {$(
        impl<'s, 'a> $trait for Compound<'s, 'a> {
            type Ok = ();
            type Error = Error;

            fn serialize_field<T: ?Sized + Serialize>(
                &mut self,
                key: &'static str,
                value: &T,
            ) -> Result<(), Error> {
                self.field(key, value)
            }

            fn skip_field(&mut self, key: &'static str) -> Result<(), Error> {
                self.skip(key)
            }

            fn end(self) -> Result<(), Error> {
                self.finish()
            }
        }
    )*};
}

fields! {
    SerializeStruct,
    SerializeStructVariant,
}

impl<'s, 'a> SerializeMap for Compound<'s, 'a> {
    type Ok = ();
    type Error = Error;

    fn serialize_entry<K, V>(&mut self, key: &K, value: &V) -> Result<(), Error>
    where
        K: ?Sized + Serialize,
        V: ?Sized + Serialize,
    {
        self.written += 1;
        key.serialize(&mut *self.ser)?;
        value.serialize(&mut *self.ser)
    }

    fn end(self) -> Result<(), Error> {
        self.finish()
    }
}
