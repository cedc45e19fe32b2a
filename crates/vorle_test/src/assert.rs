//! The assertions tests make with the token format. Each one panics at
//! the line that calls it (`track_caller`, through every call on the way).

use crate::{Call, Deserializer, Error, Serializer, Token};
use std::fmt::Debug;
use vorle::{Deserialize, Serialize};

/// Serializes `value` with `ser`; a difference from the expected tokens
/// panics here rather than in the serializer, which the value's own
/// `serialize` calls and which therefore cannot know the caller.
#[track_caller]
fn serialize<T: ?Sized + Serialize>(value: &T, ser: &mut Serializer<'_>) -> Result<(), Error> {
    let result = value.serialize(&mut *ser);
    if let Some(problem) = ser.problem() {
        panic!("{}", problem);
    }
    result
}

/// Serializing `value` writes exactly `tokens`.
#[track_caller]
pub fn assert_ser_tokens<T: ?Sized + Serialize>(value: &T, tokens: &[Token<'_>]) {
    let mut ser = Serializer::new(tokens).recording();
    if let Err(err) = serialize(value, &mut ser) {
        panic!("serialization failed: {}", err);
    }
    assert_eq!(ser.remaining(), [], "tokens not serialized");
}

/// Serializing `value` writes exactly `tokens` and then fails with `message`.
#[track_caller]
pub fn assert_ser_tokens_error<T: ?Sized + Serialize>(value: &T, tokens: &[Token<'_>], message: &str) {
    let mut ser = Serializer::new(tokens).recording();
    match serialize(value, &mut ser) {
        Ok(()) => panic!("serialization succeeded, expected the error {:?}", message),
        Err(err) => assert_eq!(err.message(), message),
    }
    assert_eq!(ser.remaining(), [], "tokens not serialized before the error");
}

/// Serializing `value` writes `tokens`, and a failure at any one of them
/// is returned unchanged, with no serializer call after it.
#[track_caller]
pub fn assert_ser_errors_propagate<T: ?Sized + Serialize>(value: &T, tokens: &[Token<'_>]) {
    assert_ser_tokens(value, tokens);
    for k in 0..tokens.len() {
        let mut ser = Serializer::failing_at(tokens, k).recording();
        let expected = format!("injected failure at token {}", k);
        match serialize(value, &mut ser) {
            Ok(()) => panic!("failure at token {} was swallowed", k),
            Err(err) => assert_eq!(err.message(), expected),
        }
    }
}

/// Reads a `T` from `tokens`, which must all be read.
pub fn from_tokens<'de, T: Deserialize<'de>>(tokens: &'de [Token<'de>]) -> Result<T, Error> {
    from_tokens_recorded(tokens).0
}

/// As `from_tokens`, with the calls the deserialize function made.
pub fn from_tokens_recorded<'de, T: Deserialize<'de>>(
    tokens: &'de [Token<'de>],
) -> (Result<T, Error>, Vec<Call>) {
    let mut de = Deserializer::new(tokens);
    let result = T::deserialize(&mut de).and_then(|value| match de.remaining() {
        [] => Ok(value),
        rest => Err(vorle::de::Error::custom(format_args!("tokens left unread: {:?}", rest))),
    });
    (result, de.calls().to_vec())
}

/// Reading `tokens` gives `value`.
#[track_caller]
pub fn assert_de_tokens<'de, T>(value: &T, tokens: &'de [Token<'de>])
where
    T: Deserialize<'de> + PartialEq + Debug,
{
    match from_tokens::<T>(tokens) {
        Ok(read) => assert_eq!(&read, value),
        Err(err) => panic!("deserialization failed: {}", err),
    }
}

/// Reading `tokens` fails with `message`.
#[track_caller]
pub fn assert_de_tokens_error<'de, T>(tokens: &'de [Token<'de>], message: &str)
where
    T: Deserialize<'de> + Debug,
{
    match from_tokens::<T>(tokens) {
        Ok(read) => panic!("deserialized {:?}, expected the error {:?}", read, message),
        Err(err) => assert_eq!(err.message(), message),
    }
}

/// `value` serializes to `tokens` and reads back from them.
#[track_caller]
pub fn assert_tokens<'de, T>(value: &T, tokens: &'de [Token<'de>])
where
    T: Serialize + Deserialize<'de> + PartialEq + Debug,
{
    assert_ser_tokens(value, tokens);
    assert_de_tokens(value, tokens);
}
