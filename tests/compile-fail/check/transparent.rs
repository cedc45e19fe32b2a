use vorle::{Deserialize, Serialize};

#[derive(Deserialize)]
#[vorle(transparent, from = "u8", try_from = "u8", into = "u8")]
struct Conversions(u8);

#[derive(Serialize)]
#[vorle(transparent, from = "u8")]
enum Enum {
    A(u8),
}

#[derive(Serialize)]
#[vorle(transparent)]
struct Unit;

#[derive(Serialize)]
#[vorle(transparent)]
struct Two {
    a: u8,
    b: u8,
    c: u8,
}

#[derive(Serialize)]
#[vorle(transparent)]
struct NothingToSerialize {
    #[vorle(skip_serializing)]
    a: u8,
    b: std::marker::PhantomData<u8>,
}

#[derive(Deserialize)]
#[vorle(transparent)]
struct NothingToDeserialize {
    #[vorle(default)]
    a: u8,
    #[vorle(skip_deserializing)]
    b: u8,
}

#[derive(Deserialize)]
#[vorle(from = "u8", try_from = "u8")]
struct FromAndTryFrom(u8);
