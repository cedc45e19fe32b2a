use vorle::Serialize;

#[derive(Serialize)]
enum Keys {
    #[vorle(skip = true, default, "lit", rename_all = "kebab")]
    A,
    #[vorle(skip, skip, rename = "x", rename = "y")]
    B,
    #[vorle(serialize_with = "s", with = "m")]
    C(u8),
}

// `borrow` in any form only on newtype variants.
#[derive(Serialize)]
enum Borrow<'a> {
    #[vorle(borrow)]
    Unit,
    #[vorle(borrow = "'a")]
    Pair(&'a str, &'a str),
    #[vorle(borrow(x))]
    Struct { a: &'a str },
}
