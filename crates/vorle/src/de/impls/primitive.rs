//! Booleans, numbers, characters and the unit value. Integers accept any
//! integer input whose value fits; floats accept integers too.

use crate::de::{
    unexpected_i128, unexpected_u128, Deserialize, Deserializer, Error, Unexpected, Visitor,
};
use std::fmt;
use std::marker::PhantomData;

struct BoolVisitor;

impl<'de> Visitor<'de> for BoolVisitor {
    type Value = bool;

    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        formatter.write_str("a boolean")
    }

    fn visit_bool<E: Error>(self, v: bool) -> Result<bool, E> {
        Ok(v)
    }
}

impl<'de> Deserialize<'de> for bool {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<bool, D::Error> {
        deserializer.deserialize_bool(BoolVisitor)
    }
}

/// An integer type that every integer input converts into when it fits.
trait Integer: TryFrom<i64> + TryFrom<u64> + TryFrom<i128> + TryFrom<u128> {
    const NAME: &'static str;
}

struct IntegerVisitor<T>(PhantomData<T>);

impl<'de, T: Integer> Visitor<'de> for IntegerVisitor<T> {
    type Value = T;

    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        formatter.write_str(T::NAME)
    }

    fn visit_i64<E: Error>(self, v: i64) -> Result<T, E> {
        T::try_from(v).map_err(|_| E::invalid_value(Unexpected::Signed(v), &self))
    }

    fn visit_i128<E: Error>(self, v: i128) -> Result<T, E> {
        T::try_from(v).map_err(|_| E::invalid_value(unexpected_i128(v), &self))
    }

    fn visit_u64<E: Error>(self, v: u64) -> Result<T, E> {
        T::try_from(v).map_err(|_| E::invalid_value(Unexpected::Unsigned(v), &self))
    }

    fn visit_u128<E: Error>(self, v: u128) -> Result<T, E> {
        T::try_from(v).map_err(|_| E::invalid_value(unexpected_u128(v), &self))
    }
}

macro_rules! integer {
    ($($ty:ident => $method:ident,)*) => {$(
        impl Integer for $ty {
            const NAME: &'static str = stringify!($ty);
        }

        impl<'de> Deserialize<'de> for $ty {
            fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<$ty, D::Error> {
                deserializer.$method(IntegerVisitor(PhantomData))
            }
        }
    )*};
}

integer! {
    i8 => deserialize_i8, i16 => deserialize_i16, i32 => deserialize_i32,
    i64 => deserialize_i64, i128 => deserialize_i128, isize => deserialize_i64,
    u8 => deserialize_u8, u16 => deserialize_u16, u32 => deserialize_u32,
    u64 => deserialize_u64, u128 => deserialize_u128, usize => deserialize_u64,
}

macro_rules! float {
    ($($ty:ident => $method:ident,)*) => {$(
        impl<'de> Deserialize<'de> for $ty {
            fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<$ty, D::Error> {
                struct FloatVisitor;

                impl<'de> Visitor<'de> for FloatVisitor {
                    type Value = $ty;

                    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
                        formatter.write_str(stringify!($ty))
                    }

                    /// Taken as it is, so that an `f32` keeps its bits
                    /// (a signalling NaN would come back quiet through
                    /// `f64`).
                    fn visit_f32<E: Error>(self, v: f32) -> Result<$ty, E> {
                        Ok(v as $ty)
                    }

                    fn visit_f64<E: Error>(self, v: f64) -> Result<$ty, E> {
                        Ok(v as $ty)
                    }

                    fn visit_i64<E: Error>(self, v: i64) -> Result<$ty, E> {
                        Ok(v as $ty)
                    }

                    fn visit_i128<E: Error>(self, v: i128) -> Result<$ty, E> {
                        Ok(v as $ty)
                    }

                    fn visit_u64<E: Error>(self, v: u64) -> Result<$ty, E> {
                        Ok(v as $ty)
                    }

                    fn visit_u128<E: Error>(self, v: u128) -> Result<$ty, E> {
                        Ok(v as $ty)
                    }
                }

                deserializer.$method(FloatVisitor)
            }
        }
    )*};
}

float! {
    f32 => deserialize_f32,
    f64 => deserialize_f64,
}

struct CharVisitor;

impl<'de> Visitor<'de> for CharVisitor {
    type Value = char;

    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        formatter.write_str("a character")
    }

    fn visit_char<E: Error>(self, v: char) -> Result<char, E> {
        Ok(v)
    }

    /// A string of exactly one character.
    fn visit_str<E: Error>(self, v: &str) -> Result<char, E> {
        let mut chars = v.chars();
        match (chars.next(), chars.next()) {
            (Some(c), None) => Ok(c),
            _ => Err(E::invalid_value(Unexpected::Str(v), &self)),
        }
    }
}

impl<'de> Deserialize<'de> for char {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<char, D::Error> {
        deserializer.deserialize_char(CharVisitor)
    }
}

struct UnitVisitor;

impl<'de> Visitor<'de> for UnitVisitor {
    type Value = ();

    fn expecting(&self, formatter: &mut fmt::Formatter<'_>) -> fmt::Result {
        formatter.write_str("unit")
    }

    fn visit_unit<E: Error>(self) -> Result<(), E> {
        Ok(())
    }
}

impl<'de> Deserialize<'de> for () {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<(), D::Error> {
        deserializer.deserialize_unit(UnitVisitor)
    }
}
