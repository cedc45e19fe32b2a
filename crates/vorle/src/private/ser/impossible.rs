use crate::ser::{
    Error, Serialize, SerializeSeq, SerializeStructVariant, SerializeTuple, SerializeTupleStruct,
    SerializeTupleVariant,
};
use std::marker::PhantomData;

enum Void {}

/// The compound state of a shape a serializer rejects: it has no values,
/// since the method that would make one always fails.
pub struct Impossible<Ok, E> {
    void: Void,
    marker: PhantomData<(Ok, E)>,
}

macro_rules! impossible {
    ($($trait:ident::$method:ident,)*) => {$(
        impl<Ok, E: Error> $trait for Impossible<Ok, E> {
            type Ok = Ok;
            type Error = E;

            fn $method<T: ?Sized + Serialize>(&mut self, _: &T) -> Result<(), E> {
                match self.void {}
            }

            fn end(self) -> Result<Ok, E> {
                match self.void {}
            }
        }
    )*};
}

impossible! {
    SerializeSeq::serialize_element,
    SerializeTuple::serialize_element,
    SerializeTupleStruct::serialize_field,
    SerializeTupleVariant::serialize_field,
}

impl<Ok, E: Error> SerializeStructVariant for Impossible<Ok, E> {
    type Ok = Ok;
    type Error = E;

    fn serialize_field<T: ?Sized + Serialize>(&mut self, _: &'static str, _: &T) -> Result<(), E> {
        match self.void {}
    }

    fn end(self) -> Result<Ok, E> {
        match self.void {}
    }
}
